#!/usr/bin/python3
"""Memory after every settings page was opened once, and the time to show a page whose background
was let go, from the outside at a 5 ms poll.

    page_timer.py PERCENT ROUNDS -- COMMAND...

Starts COMMAND (the program on a mouse on its cable), waits for its main window at the display
scale PERCENT, and prints on one line, space-separated: the resident memory in MB once started,
after each page was opened once (key, pointer, macro, system), the median time in seconds from a
click on the pointer page's navigation button (the key page shown before, so the pointer page's
background was let go) to the page area's first complete paint, over ROUNDS rounds, and the pid.
A complete paint is the first look equal to the page area's look 1.5 s after the click."""
import statistics
import subprocess
import sys
import time

from window_timer import find_window, resident_mb
from x_screen import X, click, move_pointer, open_display, pixels

POLL = 0.005
NAV = {"key": (57, 110), "pointer": (57, 170), "macro": (57, 230), "system": (57, 290)}
PAGE = (108, 54, 1091, 625)  # where pages sit on the main window, 100% client pixels
ROWS = 12


def main():
    sep = sys.argv.index("--")
    percent, rounds = int(sys.argv[1]), int(sys.argv[2])
    scaled = lambda v: (v * percent + 50) // 100
    display, root = open_display()
    process = subprocess.Popen(sys.argv[sep + 1:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    start = time.monotonic()
    found = None
    while not found and time.monotonic() - start < 60:
        found = find_window(display, root, "Velmora_driver", (scaled(1200), scaled(728)))
        time.sleep(0.05)
    if not found:
        sys.exit("page_timer: the main window did not appear")
    _, wx, wy = found
    time.sleep(4)
    at_start = resident_mb(process.pid)

    def open_page(name):
        x, y = NAV[name]
        move_pointer(display, wx + scaled(x), wy + scaled(y))
        click(display)

    def page_look():
        px, py, pw, ph = (scaled(v) for v in PAGE)
        return b"".join(pixels(display, root, wx + px, wy + py + (2 * i + 1) * ph // (2 * ROWS), pw, 1) or b""
                        for i in range(ROWS))

    for name in ("key", "pointer", "macro", "system"):
        open_page(name)
        time.sleep(1.5)
    after_pages = resident_mb(process.pid)

    times = []
    for _ in range(rounds):
        open_page("key")
        time.sleep(1.5)
        t0 = time.monotonic()
        open_page("pointer")
        frames = []
        while time.monotonic() - t0 < 1.5:
            frames.append((time.monotonic() - t0, page_look()))
            time.sleep(POLL)
        settled = frames[-1][1]
        times.append(next(t for t, look in frames if look == settled))
    print(f"{at_start:.1f} {after_pages:.1f} {statistics.median(times):.3f} {process.pid}")
    X.XCloseDisplay(display)


if __name__ == "__main__":
    main()
