#!/usr/bin/python3
"""Measures what a burst of input reports costs a running sim program, from the outside.

    burst_probe.py --pid PID --server PID --diag FILE --inbox FILE --burst FILE
                   --click X Y --click-after MS --watch X Y W H --final REGEX [--answer REGEX]

It first samples the program's idle CPU for two seconds. It then appends the burst's lines to the
inbox in one write (time zero), clicks at the screen point X, Y (through XTest) CLICK-AFTER ms
later, and polls every 2 ms: the CPU time of every thread of the program and of the wineserver
(the scheduler's nanosecond counts in /proc/<pid>/task/<tid>/schedstat, not the 10 ms ticks of
/proc/<pid>/stat), the screen's rectangle W x H at X, Y (the click is answered when it changes)
and the program's diagnostic lines (each stamped as it appears). The burst has been applied when
a line matches FINAL and 1.5 s have passed with no further line; the CPU is read then.

Prints key=value lines: the CPU of the program over the burst (raw, and net of its idle rate
over the same time), of the wineserver, of each busy thread, the click's delay (screen; and the
diagnostic line matching ANSWER), and when the burst's first and last diagnostic lines came."""
import argparse
import os
import re
import sys
import time

from x_screen import click, move_pointer, open_display, pixels

POLL = 0.002
IDLE_SAMPLE = 2.0
QUIET_AFTER_FINAL = 1.5
TIMEOUT = 60.0


def thread_times(pid):
    """{tid: (name, ns on the CPU)} for every thread of the process."""
    times = {}
    base = f"/proc/{pid}/task"
    for tid in os.listdir(base):
        try:
            with open(f"{base}/{tid}/schedstat") as f:
                ns = int(f.read().split()[0])
            with open(f"{base}/{tid}/comm") as f:
                name = f.read().strip()
        except OSError:
            continue  # a thread that ended while we looked
        times[tid] = (name, ns)
    return times


def total_ns(pid):
    return sum(ns for _, ns in thread_times(pid).values())


class DiagnosticTail:
    """The program's diagnostic lines as they appear in its stderr file, each with its time."""
    MARK = 'OutputDebugStringA "'

    def __init__(self, path):
        self.file = open(path, "rb")
        self.file.seek(0, os.SEEK_END)
        self.partial = b""
        self.lines = []  # (seconds since time zero, text)

    def poll(self, now):
        chunk = self.file.read()
        if not chunk:
            return
        data = self.partial + chunk
        *complete, self.partial = data.split(b"\n")
        for raw in complete:
            text = raw.decode("utf-8", "replace")
            at = text.find(self.MARK)
            if at < 0:
                continue
            line = text[at + len(self.MARK):]
            line = re.sub(r'\\n"$', "", line).replace('\\"', '"')
            self.lines.append((now, line))


def ms(seconds):
    return f"{seconds * 1000:.1f}"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--server", type=int, required=True)
    parser.add_argument("--diag", required=True)
    parser.add_argument("--inbox", required=True)
    parser.add_argument("--burst", required=True)
    parser.add_argument("--click", type=int, nargs=2, required=True)
    parser.add_argument("--click-after", type=float, required=True)
    parser.add_argument("--watch", type=int, nargs=4, required=True)
    parser.add_argument("--final", required=True)
    parser.add_argument("--answer")
    args = parser.parse_args()

    display, root = open_display()
    # The pointer rests on the button first, so that its hover look is not taken for the answer.
    move_pointer(display, *args.click)
    time.sleep(0.5)

    p0, s0 = total_ns(args.pid), total_ns(args.server)
    time.sleep(IDLE_SAMPLE)
    idle_rate = (total_ns(args.pid) - p0) / IDLE_SAMPLE  # ns per second
    idle_server_rate = (total_ns(args.server) - s0) / IDLE_SAMPLE

    watch = tuple(args.watch)
    before_look = pixels(display, root, *watch)
    tail = DiagnosticTail(args.diag)
    with open(args.burst, "rb") as f:
        burst = f.read()
    threads0 = thread_times(args.pid)
    server0 = total_ns(args.server)
    start = time.monotonic()
    with open(args.inbox, "ab") as f:
        f.write(burst)

    clicked_at = answered_at = final_at = None
    timeline = []  # (seconds, program ns) every 100 ms, to see when the CPU went
    while True:
        now = time.monotonic() - start
        if not timeline or now - timeline[-1][0] >= 0.1:
            timeline.append((now, total_ns(args.pid)))
        if clicked_at is None and now >= args.click_after / 1000:
            click(display)
            clicked_at = time.monotonic() - start
        if clicked_at is not None and answered_at is None and pixels(display, root, *watch) != before_look:
            answered_at = time.monotonic() - start
        tail.poll(now)
        if final_at is None and any(re.search(args.final, line) for _, line in tail.lines):
            final_at = now
        last_line_at = tail.lines[-1][0] if tail.lines else 0
        if final_at is not None and answered_at is not None and now - max(final_at, last_line_at) >= QUIET_AFTER_FINAL:
            break
        if now > TIMEOUT:
            break
        time.sleep(POLL)
    window = time.monotonic() - start
    threads1 = thread_times(args.pid)
    server = total_ns(args.server) - server0

    busy = []
    for tid, (name, ns) in threads1.items():
        spent = ns - threads0.get(tid, (name, 0))[1]
        if spent > 1_000_000:
            busy.append((spent, tid, name))
    program = sum(ns for _, ns in threads1.values()) - sum(ns for _, ns in threads0.values())
    print(f"window_ms={ms(window)}")
    print(f"program_cpu_ms={program / 1e6:.1f}")
    print(f"program_idle_ms={idle_rate * window / 1e6:.1f}")
    print(f"program_net_cpu_ms={(program - idle_rate * window) / 1e6:.1f}")
    print(f"wineserver_cpu_ms={server / 1e6:.1f}")
    print(f"wineserver_net_cpu_ms={(server - idle_server_rate * window) / 1e6:.1f}")
    for spent, tid, name in sorted(busy, reverse=True):
        role = " (UI thread)" if int(tid) == args.pid else ""
        print(f"thread_cpu_ms[{tid} {name}{role}]={spent / 1e6:.1f}")
    steps = [f"{(b - a) / 1e6:.0f}" for (_, a), (_, b) in zip(timeline, timeline[1:])]
    print(f"program_cpu_ms_per_100ms={' '.join(steps)}")
    print(f"diagnostic_lines={len(tail.lines)}")
    if tail.lines:
        print(f"first_line_ms={ms(tail.lines[0][0])}")
        print(f"last_line_ms={ms(tail.lines[-1][0])}")
    print(f"final_ms={ms(final_at) if final_at is not None else 'never'}")
    print(f"clicked_ms={ms(clicked_at) if clicked_at is not None else 'never'}")
    if answered_at is not None:
        print(f"click_answer_screen_ms={ms(answered_at - clicked_at)}")
    else:
        print("click_answer_screen_ms=never")
    if args.answer and clicked_at is not None:
        answer = next((t for t, line in tail.lines if re.search(args.answer, line)), None)
        print(f"click_answer_line_ms={ms(answer - clicked_at) if answer is not None else 'never'}")
    # Whether the click was answered while the burst was being applied: after it was written and
    # before the last report showed.
    if answered_at is not None and final_at is not None:
        print(f"click_during_burst={'yes' if answered_at < final_at else 'no'}")
    sys.exit(0 if final_at is not None and answered_at is not None else 1)


if __name__ == "__main__":
    main()
