#!/usr/bin/python3
"""Times a Windows program's start under Wine from the outside, at a 5 ms poll.

    window_timer.py TITLE WINDOW_WIDTH WINDOW_HEIGHT -- COMMAND...

Starts COMMAND, then polls the X server directly (Xlib through ctypes: one round trip per look,
well under a millisecond) for a viewable top-level window named TITLE of the given size. It
prints three figures in seconds: when the window was shown, when its pixels first matched what
it shows once it has settled (the first complete paint), and the process's resident memory in
MB once settled. The settled look is read 3 s after the window appeared, on twelve rows across it.
The program is left running; its pid is printed last."""
import ctypes
import os
import subprocess
import sys
import time

from x_screen import ERROR_HANDLER, IS_VIEWABLE, X, WindowAttributes, pixels

POLL = 0.005
ROWS = 12


def find_window(display, root, title, size):
    root_out, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not X.XQueryTree(display, root, ctypes.byref(root_out), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        return None
    found = None
    for i in range(count.value):
        window = children[i]
        attributes = WindowAttributes()
        if not X.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
            continue
        if attributes.map_state != IS_VIEWABLE or (attributes.width, attributes.height) != size:
            continue
        name = ctypes.c_char_p()
        if X.XFetchName(display, window, ctypes.byref(name)) and name.value is not None:
            matches = name.value.decode("utf-8", "replace") == title
            X.XFree(name)
            if matches:
                found = (window, attributes.x, attributes.y)
                break
    if children:
        X.XFree(children)
    return found


def grab(display, root, x, y, width, height):
    """The window's look: twelve full-width rows spread over it, as the X server's pixel bytes.
    Rows keep each look to about a millisecond, so the poll stays at its 5 ms."""
    rows = []
    for i in range(ROWS):
        row = pixels(display, root, x, y + (2 * i + 1) * height // (2 * ROWS), width, 1)
        if row is None:
            return None
        rows.append(row)
    return b"".join(rows)


def resident_mb(pid):
    # Wine's process is the preloader that exec'd under this pid, or a child of it.
    try:
        for line in open(f"/proc/{pid}/status"):
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def main():
    X.XSetErrorHandler(ERROR_HANDLER)
    sep = sys.argv.index("--")
    title, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    command = sys.argv[sep + 1:]
    display = X.XOpenDisplay(None)
    if not display:
        sys.exit("window_timer: no display")
    root = X.XDefaultRootWindow(display)
    start = time.monotonic()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    shown = None
    frames = []  # (time, pixels) from the first look on
    while time.monotonic() - start < 60:
        found = find_window(display, root, title, (width, height))
        if found:
            shown = time.monotonic() - start
            place = found
            break
        time.sleep(POLL)
    if shown is None:
        sys.exit("window_timer: the window did not appear")
    _, x, y = place
    settle_until = time.monotonic() + 3
    while time.monotonic() < settle_until:
        frames.append((time.monotonic() - start, grab(display, root, x, y, width, height)))
        time.sleep(POLL)
    settled = frames[-1][1]
    painted = next(t for t, pixels in frames if pixels == settled)
    memory = resident_mb(process.pid)
    print(f"{shown:.3f} {painted:.3f} {memory:.1f} {process.pid}")


if __name__ == "__main__":
    main()
