"""How the tests on a real display start a program and learn its designed
window: a Linux program runs as it is and calc-drive reports its design;
a Windows program runs under Wine (wine.py).
"""

import os
import subprocess
import sys

from desktop import outer_rect

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from end_state import run_calc_drive  # noqa: E402 (tools/, beside this folder)


class Native:
    """A program of this system, on the private desktop."""

    # Keys that select all of an edit field's or a memo's text.
    select_all = ("ctrl+a",)
    # How long the program's clipboard takes to follow the display's.
    clipboard_settle = 0.0
    # What a program prints when it dies badly, beyond the monkey's own list.
    fatal_output = ()

    def __init__(self, desk):
        self.desk = desk

    def drive(self, calc_drive, request):
        """calc-drive's answer to one request, its windows offscreen."""
        return run_calc_drive(calc_drive)(request)

    def layout(self, calc_drive, caption):
        """calc-drive's answer for the program: its window and its controls."""
        return self.drive(calc_drive, {"program": caption})

    def start(self, program, output):
        return subprocess.Popen([program], env=self.desk.env, stdout=output,
                                stderr=subprocess.STDOUT)

    def program_pid(self, app):
        """The process of the program that start() returned."""
        return app.pid

    def placed_rect(self, window):
        """The window's outer rectangle, to hold against the designed one."""
        return outer_rect(self.desk, window)

    def replay_options(self):
        return []

    def close(self):
        pass


def stop(app, timeout=10):
    """Ends a program that a runner started, if it still runs: asked to end,
    then killed when it has not within timeout seconds."""
    if app is not None and app.poll() is None:
        app.terminate()
        try:
            app.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()


def programs_on(desk, wine_prefix=None):
    """The way to run programs on desk: under Wine in wine_prefix if given."""
    if wine_prefix is None:
        return Native(desk)
    from wine import Wine
    return Wine(desk, wine_prefix)
