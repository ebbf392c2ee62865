#!/usr/bin/python3
"""How long a program takes to answer a huge paste, and its memory: the
figures of docs/performance.md.

  huge_paste.py PROGRAM CAPTION CALC_DRIVE [--wine PREFIX]

For each case a fresh program on a private display: the clipboard gets the
text, the first edit (or memo) takes it with Ctrl+V, then the first button
is clicked. It prints, per case, the seconds until the program answered the
paste (a box, or the window idle again: two window-manager pings answered, the
first a second after the input)
and the click, and the program's resident memory at the start, after the
paste and after the click. The times include the X clipboard's transfer.
"""

import argparse
import tempfile
import time

from desktop import Desktop, answers_ping, find_window, find_windows, set_clipboard
from desktop_check import Session, first_of
from programs import programs_on

CASES = [("edit", "10 MB on one line", "1" * 10_000_000),
         ("memo", "10 MB on one line", "1" * 10_000_000),
         ("memo", "200,000 lines", "1\n" * 200_000),
         ("edit", "4,096 on one line", "1" * 4096),
         ("memo", "4,096 on one line", "1" * 4096)]


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS"):
                return int(line.split()[1]) // 1024
    return -1


def answer(desk, window, caption, since, limit=300.0):
    """(seconds, 'box' or 'idle') once the program answered."""
    time.sleep(1.0)  # the input reaches the program before the pings do
    while time.time() - since < limit:
        if [w for w in find_windows(desk, caption) if w != window]:
            return time.time() - since, "box"
        if answers_ping(desk, window, 1.0) and answers_ping(desk, window, 1.0):
            return time.time() - since, "idle"
    return limit, "nothing"


def run_case(args, kind, text):
    desk = Desktop()
    runner = programs_on(desk, args.wine)
    app = None
    try:
        layout = runner.layout(args.calc_drive, args.caption)["layout"]
        app = runner.start(args.program, tempfile.TemporaryFile(mode="w+"))
        window = find_window(desk, args.caption, app)
        time.sleep(1)
        s = Session(desk, app, window, args.caption, layout, runner.select_all)
        pid = runner.program_pid(app)
        start = resident_mib(pid)
        set_clipboard(desk, text)
        s.click(first_of(layout, kind)[1])
        s.keys(*runner.select_all)
        begun = time.time()
        desk.xdo("key", "ctrl+v")
        pasted, how = answer(desk, window, args.caption, begun)
        after_paste = resident_mib(pid)
        if how == "box":
            s.keys("Return")
        begun = time.time()
        s.click(first_of(layout, "button")[1])
        clicked, click_how = answer(desk, window, args.caption, begun)
        return (f"{pasted:5.1f} s {how:5} | {clicked:5.1f} s {click_how:5} | "
                f"{start} / {after_paste} / {resident_mib(pid)} MiB")
    finally:
        if app is not None and app.poll() is None:
            app.terminate()
        runner.close()
        desk.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("caption")
    parser.add_argument("calc_drive")
    parser.add_argument("--wine", metavar="PREFIX", default=None)
    args = parser.parse_args()
    print("case | paste | click | memory: start / after paste / after click")
    for kind, name, text in CASES:
        print(f"{kind}, {name} | {run_case(args, kind, text)}", flush=True)


if __name__ == "__main__":
    main()
