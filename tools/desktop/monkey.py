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
start text again (calc-drive's layout of the window, from CALC_DRIVE), each
button gives the memos and the failure box, or none, that the same steps
give on a fresh instance of the program, started on the same display once
the first has ended (still_computes.py). A failing run prints its seed and
the last events, so that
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

from desktop import Desktop, active, answers_ping, find_window, shown
from programs import programs_on, stop
from still_computes import ProofFailed, button_effects, wait_for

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


def fresh_effects(desk, runner, app, layout, caption):
    """The buttons' effects on a fresh instance, once its window is up and
    active (input that comes before the activation may go astray)."""
    window = find_window(desk, caption, app)
    if window is None:
        raise ProofFailed("the fresh instance's window did not appear")
    if not wait_for(lambda: active(desk, window), 10.0):
        raise ProofFailed("the window manager did not activate the fresh instance's window")
    return button_effects(desk, runner, app, window, layout, caption)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("caption")
    parser.add_argument("calc_drive")
    parser.add_argument("--events", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--artifacts", default=None)
    parser.add_argument("--wine", metavar="PREFIX", default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    rng = random.Random(seed)
    print(f"monkey: {args.caption}, {args.events} events, seed {seed}", flush=True)

    desk = Desktop()
    output = tempfile.TemporaryFile(mode="w+")
    runner = app = None
    last = collections.deque(maxlen=25)
    failure = None
    try:
        desk.give_keys(sorted({c for text in TEXTS for c in text if not c.isascii()}))
        runner = programs_on(desk, args.wine)
        layout = runner.layout(args.calc_drive, args.caption)["layout"]
        app = runner.start(args.program, output)
        window = find_window(desk, args.caption, app)
        if window is None:
            failure = "the window did not appear"
        else:
            geometry = desk.xdo("getwindowgeometry", "--shell", str(window)).stdout
            size = dict(line.split("=") for line in geometry.split())
            width, height = int(size["WIDTH"]), int(size["HEIGHT"])
            for start in range(0, args.events, BATCH):
                words = []
                for i in range(start, min(start + BATCH, args.events)):
                    event = random_event(rng, width, height)
                    last.append((i, event))
                    words += command(window, event)
                    if event[0] == "type":  # typing takes the rest of a call's words
                        desk.xdo(*words)
                        words = []
                if words:
                    desk.xdo(*words)
                if app.poll() is not None:
                    failure = (f"the program ended (exit status {app.returncode}) "
                               f"within events {start} to {i}")
                    break
            if failure is None:
                for _ in range(3):
                    desk.xdo("key", "Escape")  # closes a context menu left open
                time.sleep(0.3)
                if app.poll() is not None:
                    failure = f"the program ended (exit status {app.returncode})"
                elif not shown(desk, window):
                    failure = "the window is gone from the screen"
                elif not answers_ping(desk, window):
                    failure = "the window does not answer the window manager's ping"
            if failure is None and not desk.window_manager_works(timeout=30):
                failure = "the window manager stopped taking on windows (the desktop's fault)"
            if failure is None:
                started = time.monotonic()
                try:
                    tried = button_effects(desk, runner, app, window, layout, args.caption)
                finally:
                    if args.artifacts and app.poll() is None:
                        os.makedirs(args.artifacts, exist_ok=True)
                        desk.screenshot(os.path.join(args.artifacts,
                                                     f"{args.caption}-monkey.png"))
                stop(app)
                app = runner.start(args.program, output)
                expected = fresh_effects(desk, runner, app, layout, args.caption)
                if tried != expected:
                    failure = ("the window no longer computes as a fresh one:\n"
                               + json.dumps({"expected": expected, "tried": tried},
                                            ensure_ascii=False, indent=1))
                print(f"monkey: the proof took {time.monotonic() - started:.1f} s", flush=True)
    except ProofFailed as e:
        failure = f"the proof that the window still computes failed: {e}"
    finally:
        stop(app)
        if runner is not None:
            runner.close()
        desk.close()
    output.seek(0)
    printed = output.read()
    if failure is None:
        for mark in FATAL_OUTPUT + list(runner.fatal_output):
            if mark in printed:
                failure = f"the program printed {mark!r}"
    if failure is None:
        print(f"monkey: {args.caption} lived through {args.events} events and still computes")
        return 0
    print(f"monkey: FAILED: {failure}", file=sys.stderr)
    replay = " ".join([sys.argv[0], args.program, args.caption, args.calc_drive]
                      + runner.replay_options())
    print(f"monkey: replay with: {replay} --events {args.events} --seed {seed}", file=sys.stderr)
    print("monkey: the last events:", file=sys.stderr)
    for i, event in last:
        print(f"  {i}: {event}", file=sys.stderr)
    if printed.strip():
        print("monkey: the program printed:\n" + printed[-4000:], file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
