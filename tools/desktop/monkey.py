#!/usr/bin/python3
"""Random input on a real calculator window, as a restless person gives it,
then the proof that the window still computes.

  monkey.py PROGRAM CAPTION CALC_DRIVE [--events N] [--seed S] [--artifacts DIR]
            [--wine PREFIX]

Starts PROGRAM on a private Xvfb display with the openbox window manager,
waits for its window captioned CAPTION, and sends N real input events
through XTest (xdotool): key presses (Tab, Shift+Tab, Enter, Escape, Space,
arrows, Home/End, the page keys, Backspace/Delete, Ctrl+A/C/X/V/Z), typed
hostile texts, left and right clicks anywhere in the window's client area
(context menus included), and Enter to dismiss boxes. It passes when the
program is alive at the end, its window is still on the screen and answers
the window manager's ping (under Wine too: the window's thread answers it, so
a program that hangs does not), the program printed nothing of an exception
that reached the event loop or of a crash, and the window still computes:
with the boxes left open closed and every edit field and memo given its
start text again, each button gives the memos and the failure box, or
none, of the end state that CALC_DRIVE's window gives for the same steps
(tools/end_state.py, which the page monkey holds its pages against too;
still_computes.py). A failing run prints its seed and the last events, so
that
  monkey.py PROGRAM CAPTION CALC_DRIVE [--wine PREFIX] --events N --seed S
replays it: the same events, sent without waiting for the program, which
may meet them in other states. The clipboard starts empty, as after a fresh
login. The characters of the texts that the keyboard lacks get keys of
their own before the program starts (Desktop.give_keys), so that typing them
changes no keyboard mapping. With --wine, PROGRAM and CALC_DRIVE are Windows
programs, run under Wine in the prefix PREFIX (wine.py). The screenshot in
--artifacts shows the window at the end of the proof.
"""

import argparse
import collections
import json
import os
import random
import sys
import tempfile
import time

from desktop import Desktop, answers_ping, find_window, shown
from programs import programs_on, stop
from still_computes import ProofFailed, button_effects
from end_state import differences, end_state

KEYS = ["Tab", "shift+Tab", "Return", "Escape", "space", "Left", "Right", "Up", "Down",
        "Home", "End", "Prior", "Next", "BackSpace", "Delete",
        "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v", "ctrl+z"]
TEXTS = ["1e400", "1e4999", "-0", "3e-320", "\uff11\uff12\uff13", "\t", "12345678901234567890",
         "1.51633", "64,15", "abc", "-", "1e-4950", "9" * 300, "0.1 ", " ", "1,5e3"]
# What tells that an exception crossed the event loop or the program died badly.
FATAL_OUTPUT = ["Qt has caught an exception", "terminate called", "Segmentation fault",
                "AddressSanitizer", "runtime error:"]


def random_event(rng, width, height):
    kind = rng.random()
    if kind < 0.55:
        return ("key", rng.choice(KEYS))
    if kind < 0.70:
        return ("type", rng.choice(TEXTS))
    if kind < 0.85:
        return ("click", 1, rng.randrange(width), rng.randrange(height))
    if kind < 0.93:
        return ("click", 3, rng.randrange(width), rng.randrange(height))
    return ("key", "Return")  # dismisses a box, or presses the focused button


def command(window, event):
    """The xdotool words of one event; several events chain into one call."""
    if event[0] == "key":
        return ["key", "--delay", "1", event[1]]
    if event[0] == "type":
        return ["type", "--delay", "0", "--", event[1]]
    _, button, x, y = event
    # (xdotool waits 100 ms after a click unless told a delay)
    return ["mousemove", "--window", str(window), str(x), str(y), "click", "--delay", "1",
            str(button)]


# Events sent in one xdotool call: the program's life is checked after each.
BATCH = 10


def options():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("caption")
    parser.add_argument("calc_drive")
    parser.add_argument("--events", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--artifacts", default=None)
    parser.add_argument("--wine", metavar="PREFIX", default=None)
    return parser.parse_args()


def window_size(desk, window):
    geometry = desk.xdo("getwindowgeometry", "--shell", str(window)).stdout
    size = dict(line.split("=") for line in geometry.split())
    return int(size["WIDTH"]), int(size["HEIGHT"])


def send_events(desk, app, window, count, rng, last):
    """Sends count random events in batches, each remembered in last; the
    failure when the program ended on the way, else None."""
    width, height = window_size(desk, window)
    for start in range(0, count, BATCH):
        words = []
        for i in range(start, min(start + BATCH, count)):
            event = random_event(rng, width, height)
            last.append((i, event))
            words += command(window, event)
            if event[0] == "type":  # typing takes the rest of a call's words
                desk.xdo(*words)
                words = []
        if words:
            desk.xdo(*words)
        if app.poll() is not None:
            return f"the program ended (exit status {app.returncode}) within events {start} to {i}"
    return None


def still_there(desk, app, window):
    """The failure when the program or its window did not live through the
    events, else None."""
    for _ in range(3):
        desk.xdo("key", "Escape")  # closes a context menu left open
    time.sleep(0.3)
    if app.poll() is not None:
        return f"the program ended (exit status {app.returncode})"
    if not shown(desk, window):
        return "the window is gone from the screen"
    if not answers_ping(desk, window):
        return "the window does not answer the window manager's ping"
    if not desk.window_manager_works(timeout=30):
        return "the window manager stopped taking on windows (the desktop's fault)"
    return None


def still_computes(desk, runner, app, window, layout, end, args):
    """The failure when the window's buttons no longer give the end state,
    else None; the screenshot in --artifacts shows the window at the end."""
    started = time.monotonic()
    try:
        tried = button_effects(desk, runner, app, window, layout, args.caption, end["given"])
    finally:
        if args.artifacts and app.poll() is None:
            os.makedirs(args.artifacts, exist_ok=True)
            desk.screenshot(os.path.join(args.artifacts, f"{args.caption}-monkey.png"))
    print(f"monkey: the proof took {time.monotonic() - started:.1f} s", flush=True)
    # (a box is told by its pixels here: held to there being one or none)
    differ = differences(end["presses"], tried, box_text=False)
    if differ["expected"] or differ["tried"]:
        return ("the window no longer computes as a fresh one:\n"
                + json.dumps(differ, ensure_ascii=False, indent=1))
    return None


def run(args, rng, output, last):
    """Starts the program, sends the events and proves that it still
    computes; the failure, or None. The program's output goes to output."""
    desk = Desktop()
    runner = app = None
    try:
        desk.give_keys(sorted({c for text in TEXTS for c in text if not c.isascii()}))
        runner = programs_on(desk, args.wine)
        layout = runner.layout(args.calc_drive, args.caption)["layout"]
        end = end_state(lambda request: runner.drive(args.calc_drive, request), args.caption,
                        layout)
        app = runner.start(args.program, output)
        window = find_window(desk, args.caption, app)
        if window is None:
            return runner, "the window did not appear"
        failure = (send_events(desk, app, window, args.events, rng, last)
                   or still_there(desk, app, window)
                   or still_computes(desk, runner, app, window, layout, end, args))
        return runner, failure
    except ProofFailed as e:
        return runner, f"the proof that the window still computes failed: {e}"
    finally:
        stop(app)
        if runner is not None:
            runner.close()
        desk.close()


def fatal_printed(printed, runner):
    """The failure when the program printed a mark of an escaped exception
    or a crash, else None."""
    for mark in FATAL_OUTPUT + list(runner.fatal_output):
        if mark in printed:
            return f"the program printed {mark!r}"
    return None


def report_failure(failure, args, seed, runner, last, printed):
    print(f"monkey: FAILED: {failure}", file=sys.stderr)
    replay = " ".join([sys.argv[0], args.program, args.caption, args.calc_drive]
                      + runner.replay_options())
    print(f"monkey: replay with: {replay} --events {args.events} --seed {seed}", file=sys.stderr)
    print("monkey: the last events:", file=sys.stderr)
    for i, event in last:
        print(f"  {i}: {event}", file=sys.stderr)
    if printed.strip():
        print("monkey: the program printed:\n" + printed[-4000:], file=sys.stderr)


def main():
    args = options()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    print(f"monkey: {args.caption}, {args.events} events, seed {seed}", flush=True)
    output = tempfile.TemporaryFile(mode="w+")
    last = collections.deque(maxlen=25)
    runner, failure = run(args, random.Random(seed), output, last)
    output.seek(0)
    printed = output.read()
    failure = failure or fatal_printed(printed, runner)
    if failure is None:
        print(f"monkey: {args.caption} lived through {args.events} events and still computes")
        return 0
    report_failure(failure, args, seed, runner, last, printed)
    return 1


if __name__ == "__main__":
    sys.exit(main())
