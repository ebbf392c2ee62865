#!/usr/bin/python3
"""A calculator keeps the field that had the focus while another window had it.

  focus_return.py PROGRAM CAPTION CALC_DRIVE [--wine PREFIX]

Runs PROGRAM on a private Xvfb display with the openbox window manager, as
desktop_check.py does: a click puts the focus in the first edit field; then
another window takes the focus (the window manager activates it, as a click
on it or Alt+Tab would) and gives it back; typed text must then arrive in
that field, as it does in every desktop program.
"""

import sys
import tempfile
import time

from Xlib import display as xdisplay

from desktop import Desktop, active, find_window
from desktop_check import (CARET_PIXELS, Failed, Session, difference, end, first_of, run_check,
                           wait_for)
from programs import programs_on


def activate(desk, window):
    desk.xdo("windowactivate", "--sync", str(window))
    if not wait_for(lambda: active(desk, window)):
        raise Failed(f"the window manager did not activate window {window}")
    time.sleep(0.5)  # the program hears of it


def check(program, caption, calc_drive, wine_prefix):
    desk = Desktop()
    runner = app = other = None
    output = tempfile.TemporaryFile(mode="w+")
    try:
        runner = programs_on(desk, wine_prefix)
        layout = runner.layout(calc_drive, caption)
        app = runner.start(program, output)
        window = find_window(desk, caption, app)
        if window is None:
            raise Failed("the window did not appear")
        if not wait_for(lambda: active(desk, window)):
            raise Failed("the window manager did not activate the window")
        s = Session(desk, app, window, caption, layout["layout"], runner.select_all)
        time.sleep(0.5)
        name, edit = first_of(s.layout, "edit")
        s.click(edit)
        s.keys("End")

        other = xdisplay.Display(desk.name)
        screen = other.screen()
        elsewhere = screen.root.create_window(20, 20, 200, 100, 0, screen.root_depth)
        elsewhere.set_wm_name("another window")
        elsewhere.map()
        other.sync()
        activate(desk, elsewhere.id)
        activate(desk, window)

        x, y, w, h = edit["rect"]
        rect = (s.origin[0] + x, s.origin[1] + y, w, h)
        look = desk.pixels(*rect)
        s.type("777")
        time.sleep(0.3)
        s.alive("typing")
        if difference(look, desk.pixels(*rect)) <= CARET_PIXELS:
            raise Failed(f"typing after the window came back went nowhere: {name}, "
                         "which had the focus, lost it")
    finally:
        if other is not None:
            other.close()
        end(desk, runner, app)


def main():
    return run_check("focus_return", ("program", "caption", "calc_drive"), check,
                     "the focused field has the focus again")


if __name__ == "__main__":
    sys.exit(main())
