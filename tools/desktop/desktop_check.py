#!/usr/bin/python3
"""A calculator on a real display, checked through the screen's pixels.

  desktop_check.py PROGRAM CAPTION CALC_DRIVE ARTIFACT_DIR [--wine PREFIX]

Runs PROGRAM on a private Xvfb display with the openbox window manager and
drives it with real key and mouse events (xdotool), as a person would:
  - the window appears captioned CAPTION at its designed outer rectangle
    (frame included), which calc-drive reports from the form description
    (under Wine, where the window manager draws the frame: its client area
    within the system's own frame, wine.py), and it has the focus;
  - a text that is no number in the first edit, then a mouse click on the
    first button, shows the failure box captioned CAPTION, painted (icon,
    text, button: light and dark pixels, not a black or empty area, and the
    red of the stop icon); Enter dismisses it; Enter again shows it again,
    since the focus is back on the button; Enter dismisses it;
  - from the keyboard: in the first edit, Tab up to the first button, then
    Enter, shows the box; Enter dismisses it, and Enter shows it once more;
  - with the text put back, a click computes: the first memo shows lines;
  - Ctrl+V, Shift+Insert and the context menu's Paste with an empty
    clipboard change no edit and no memo; with text on the clipboard, each
    of them puts it into the first edit and the first memo;
  - the program lives throughout and still answers the window manager.
With --wine, PROGRAM and CALC_DRIVE are Windows programs, run under Wine in
the prefix PREFIX (wine.py).
Screenshots of the window, of the window with its box and of the window
after the calculation are kept in ARTIFACT_DIR as <CAPTION>-window.png,
<CAPTION>-box.png and <CAPTION>-computed.png, and the screen when a check
fails as <CAPTION>-failed.png.
"""

import argparse
import sys
import tempfile
import time

from desktop import (Desktop, active, answers_ping, client_origin, client_rect, find_window,
                     find_windows, outer_rect, set_clipboard)
from programs import programs_on, stop

# Pixels that may differ between two looks at an unchanged window: a text
# caret blinking in the focused field.
CARET_PIXELS = 120


class Failed(Exception):
    pass


def first_of(layout, kind):
    controls = [(c["tab"], name, c) for name, c in layout.items() if c["kind"] == kind]
    return min(controls)[1:] if controls else (None, None)


def tabs_between(layout, start, end):
    """How many Tab presses take the focus from control start to control
    end: the controls that take the focus, in their tab order."""
    order = [name for _, name in sorted((c["tab"], name) for name, c in layout.items()
                                        if c["kind"] in ("edit", "memo", "button")
                                        and c["enabled"] and c["tab"] is not None)]
    return (order.index(end) - order.index(start)) % len(order)


def wait_for(condition, seconds=5.0):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def each_pixel(rows):
    for row in rows:
        for i in range(0, len(row), 3):
            yield row[i], row[i + 1], row[i + 2]


def difference(a, b):
    """How many pixels differ between two looks at the same rectangle."""
    return sum(sum(1 for i in range(0, len(ra), 3) if ra[i:i + 3] != rb[i:i + 3])
               for ra, rb in zip(a, b) if ra != rb)


def painted(pixels):
    """A painted box: mostly light background with dark text, not one colour."""
    flat = list(each_pixel(pixels))
    light = sum(1 for p in flat if min(p) > 200)
    dark = sum(1 for p in flat if max(p) < 90)
    return light > 0.4 * len(flat) and dark > 0.005 * len(flat)


def stop_red(pixels):
    """The red of the stop icon."""
    return sum(1 for p in each_pixel(pixels) if p[0] > 150 and p[1] < 90 and p[2] < 90) > 30


class Session:
    """The program's window as the scenarios drive it: its layout, its first
    edit, button and memo, and where the screenshots go (none for a check
    that takes no screenshots)."""

    def __init__(self, desk, app, window, caption, layout, select_all, artifacts=None):
        self.desk, self.app, self.window, self.layout = desk, app, window, layout
        self.select_all = select_all
        self.caption = caption
        self.artifacts = artifacts
        self.origin = client_origin(desk, window)
        self.edit_name, self.edit = first_of(layout, "edit")
        self.button_name, self.button = first_of(layout, "button")
        self.memo_name, self.memo = first_of(layout, "memo")

    def artifact(self, what):
        """The path of the screenshot <CAPTION>-<what>.png."""
        if self.artifacts is None:
            raise ValueError("this session keeps no screenshots")
        return f"{self.artifacts}/{self.caption}-{what}.png"

    def alive(self, step):
        if self.app.poll() is not None:
            raise Failed(f"the program ended (exit status {self.app.returncode}) at: {step}")

    def centre(self, control):
        x, y, w, h = control["rect"]
        return self.origin[0] + x + w // 2, self.origin[1] + y + h // 2

    def click(self, control, button=1):
        x, y = self.centre(control)
        self.desk.xdo("mousemove", str(x), str(y), "click", "--delay", "1", str(button))
        time.sleep(0.15)

    def paste(self, control, *ways, close_menu=True):
        """Pastes into control, which has the focus, the ways given (PASTE_WAYS)
        in turn. close_menu: Escape after the context menu's Paste, for a
        menu that is still open (left out where a box answers the paste)."""
        words = []
        for way in ways:
            if PASTE_WAYS[way] is None:  # the context menu at the control's centre
                x, y = self.centre(control)
                words += ["mousemove", str(x), str(y), "click", "--delay", "1", "3",
                          "sleep", "0.25", "key", "p", "sleep", "0.05"]
                words += ["key", "Escape"] if close_menu else []
            else:
                words += PASTE_WAYS[way]
        self.desk.xdo(*words)
        time.sleep(0.2)

    def keys(self, *keys):
        self.desk.xdo("key", "--delay", "20", *keys)
        time.sleep(0.1)

    def replace_text(self, control, text):
        self.click(control)
        self.keys(*self.select_all)
        self.type(text)

    def type(self, text):
        self.desk.xdo("type", "--delay", "20", "--", text)
        time.sleep(0.1)

    def window_pixels(self):
        return self.desk.pixels(*client_rect(self.desk, self.window))

    def box(self):
        others = [w for w in find_windows(self.desk, self.caption)
                  if w != self.window]
        return others[0] if others else None

    def expect_painted_box(self, how, artifact=None):
        if not wait_for(lambda: self.box() is not None):
            raise Failed(f"no failure box after {how}")
        box = self.box()
        time.sleep(0.3)
        pixels = self.desk.pixels(*client_rect(self.desk, box))
        if not painted(pixels):
            raise Failed(f"the failure box after {how} is not painted on the screen")
        if not stop_red(pixels):
            raise Failed(f"the failure box after {how} shows no stop icon")
        if artifact:
            wx, wy, ww, wh = outer_rect(self.desk, self.window)
            bx, by, bw, bh = outer_rect(self.desk, box)
            left, top = min(wx, bx), min(wy, by)
            right, bottom = max(wx + ww, bx + bw), max(wy + wh, by + bh)
            self.desk.screenshot(artifact, (left, top, right - left, bottom - top))
        self.keys("Return")
        if not wait_for(lambda: self.box() is None):
            raise Failed(f"Enter did not dismiss the box after {how}")
        time.sleep(0.5)  # the window manager gives the window back its focus


# The ways of pasting: their keys, or None for the context menu's Paste.
PASTE_WAYS = {"Ctrl+V": ["key", "ctrl+v"], "Shift+Insert": ["key", "shift+Insert"],
              "the context menu's Paste": None}


def end(desk, runner, app):
    """Ends the program, the runner and the desktop, as far as they started."""
    stop(app)
    if runner is not None:
        runner.close()
    desk.close()


def window_as_designed(desk, runner, app, caption, layout, artifacts):
    """The window appears at its designed outer rectangle and gets the focus."""
    window = find_window(desk, caption, app)
    if window is None:
        raise Failed("the window did not appear")
    designed = tuple(layout["window"]["rect"])
    if not wait_for(lambda: runner.placed_rect(window) == designed):
        raise Failed(f"the window stands at {runner.placed_rect(window)}, designed {designed}")
    # Input only once the window manager has activated the window: an
    # activation that comes later may move the focus.
    if not wait_for(lambda: active(desk, window)):
        raise Failed("the window manager did not activate the window")
    s = Session(desk, app, window, caption, layout["layout"], runner.select_all, artifacts)
    time.sleep(0.5)
    desk.screenshot(s.artifact("window"), outer_rect(desk, window))
    return s


def failure_from_the_mouse(s):
    """A failure from the mouse; Enter on the button that keeps the focus
    raises it again."""
    s.replace_text(s.edit, "abc")
    s.click(s.button)
    s.expect_painted_box(f"a click on {s.button_name}", s.artifact("box"))
    s.alive("the box from the mouse")
    s.keys("Return")
    s.expect_painted_box(f"Enter on {s.button_name} after the box from the mouse")
    s.alive("the box from Enter")


def failure_from_the_keyboard(s):
    """A failure from the keyboard alone: Tab from the field to the button."""
    s.click(s.edit)
    s.keys(*["Tab"] * tabs_between(s.layout, s.edit_name, s.button_name), "Return")
    s.expect_painted_box(f"Tab to {s.button_name} and Enter")
    s.keys("Return")
    s.expect_painted_box(f"Enter on {s.button_name} after the box from the keyboard")
    s.alive("the boxes from the keyboard")


def computes_again(s):
    """The window takes input again and computes."""
    x, y, w, h = s.memo["rect"]
    ox, oy = s.origin
    before = s.desk.pixels(ox + x + 4, oy + y + 4, w - 8, h - 8)
    s.replace_text(s.edit, s.edit["text"])
    s.click(s.button)
    time.sleep(0.5)
    if s.box() is not None:
        s.desk.screenshot(s.artifact("unexpected-box"))
        raise Failed("the calculation with the text put back failed")
    after = s.desk.pixels(ox + x + 4, oy + y + 4, w - 8, h - 8)
    if difference(before, after) < 200:
        raise Failed(f"{s.memo_name} shows no computed lines")
    s.desk.xdo("mousemove", "0", "0")  # the pointer out of the picture
    time.sleep(0.2)
    s.desk.screenshot(s.artifact("computed"), outer_rect(s.desk, s.window))


def empty_clipboard_pastes_nothing(s):
    """An empty clipboard: no way of pasting changes anything.
    (a new display's clipboard holds nothing, and nothing here copied)"""
    for name, control in s.layout.items():
        if control["kind"] not in ("edit", "memo") or not control["enabled"]:
            continue
        s.click(control)
        look = s.window_pixels()
        s.paste(control, *PASTE_WAYS)
        s.alive(f"pasting into {name}")
        changed = difference(look, s.window_pixels())
        # On a loaded machine the context menu may still be closing: a
        # paste would stay, a menu goes.
        deadline = time.monotonic() + 3
        while changed > CARET_PIXELS and time.monotonic() < deadline:
            time.sleep(0.2)
            changed = difference(look, s.window_pixels())
        if changed > CARET_PIXELS:
            raise Failed(f"pasting an empty clipboard into {name} changed {changed} pixels")


def clipboard_text_arrives(s):
    """Text on the clipboard arrives, by each way (a text of its own each
    time: the same text once more can look the same in a scrolled field)."""
    for name, control in ((s.edit_name, s.edit), (s.memo_name, s.memo)):
        s.click(control)
        for way, text in zip(PASTE_WAYS, ("9876543210", "5432109876", "1357924680")):
            set_clipboard(s.desk, text)
            s.keys("End")
            look = s.window_pixels()
            s.paste(control, way)
            if difference(look, s.window_pixels()) <= CARET_PIXELS:
                raise Failed(f"text on the clipboard did not arrive in {name} by {way}")
    s.alive("the pastes")


def overlong_line_refused(s):
    """A clipboard with a line longer than the controls take (a whole
    document pasted by mistake): each way of pasting brings up the box that
    refuses it, and the control keeps its text."""
    set_clipboard(s.desk, "1" * 40000)
    for name, control in ((s.edit_name, s.edit), (s.memo_name, s.memo)):
        s.click(control)
        s.keys("End")
        s.desk.xdo("mousemove", "0", "0")  # the pointer's shape out of the comparison
        look = s.window_pixels()
        for way in PASTE_WAYS:
            s.paste(control, way, close_menu=False)
            s.expect_painted_box(f"a line of 40000 characters pasted into {name} by {way}")
            s.desk.xdo("mousemove", "0", "0")
            if difference(look, s.window_pixels()) > CARET_PIXELS:
                raise Failed(f"a refused paste into {name} by {way} changed the window")
    s.alive("the refused pastes")


# The scenarios in the order they run, each on the window the one before
# left (the first edit's text put back by computes_again).
SCENARIOS = (failure_from_the_mouse, failure_from_the_keyboard, computes_again,
             empty_clipboard_pastes_nothing, clipboard_text_arrives, overlong_line_refused)


def check(program, caption, calc_drive, artifacts, wine_prefix):
    desk = Desktop()
    runner = None
    app = None
    output = tempfile.TemporaryFile(mode="w+")
    try:
        runner = programs_on(desk, wine_prefix)
        layout = runner.layout(calc_drive, caption)
        app = runner.start(program, output)
        s = window_as_designed(desk, runner, app, caption, layout, artifacts)
        for scenario in SCENARIOS:
            scenario(s)
        if not answers_ping(desk, s.window):
            raise Failed("the window does not answer the window manager's ping")
    except Failed:
        desk.screenshot(f"{artifacts}/{caption}-failed.png")
        raise
    finally:
        end(desk, runner, app)
        output.seek(0)
        printed = output.read()
        if printed.strip():
            print(f"{caption} printed:\n{printed[-3000:]}")


def run_check(tool, names, check, passed):
    """The command line of a check on one program: the positional arguments
    names, then --wine PREFIX (None for a Linux program), handed to check in
    that order; prints what passed, or what failed, and gives the exit
    status.
      run_check("focus_return", ("program", "caption", "calc_drive"), check, "...")
      -> 0 after "focus_return: Vandrel: ...", 1 after "... FAILED: <reason>"
    """
    parser = argparse.ArgumentParser(description=sys.modules["__main__"].__doc__.split("\n")[0])
    for name in names:
        parser.add_argument(name)
    parser.add_argument("--wine", metavar="PREFIX", default=None)
    args = parser.parse_args()
    try:
        check(*(getattr(args, name) for name in names), args.wine)
    except Failed as e:
        print(f"{tool}: {args.caption}: FAILED: {e}", file=sys.stderr)
        return 1
    print(f"{tool}: {args.caption}: {passed}")
    return 0


def main():
    return run_check("desktop_check", ("program", "caption", "calc_drive", "artifacts"), check,
                     "window, boxes, memo and pastes as a person sees them")


if __name__ == "__main__":
    sys.exit(main())
