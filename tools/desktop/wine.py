"""Windows programs on the private desktop, under Wine.

The prefix is made once (scripts/wine-prefix.sh: no crash dialog, the
calculators' face and the message box's font link). Its Wine server, and
with it Wine's desktop process, which carries the clipboard between X and
the programs, belong to one display: a run therefore takes the prefix for
itself (a lock beside it), ends a server that another run left, starts one
on its own display, and ends it again when done.

The window manager draws the frame of a Windows program's window under
Wine, and the program's client area stands where the system's own frame
(its metrics in the prefix) puts it: the designed outer rectangle is held
against that client area with the system's frame around it.
"""

import fcntl
import json
import os
import subprocess
import tempfile

from desktop import client_rect

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
METRICS = r"HKCU\Control Panel\Desktop\WindowMetrics"
# Wine, started once more when it could not map a program's start (a rare
# clash in the new process's address space that Wine reports as an error of
# its channel "virtual").
WINE = [os.path.join(SCRIPTS, "wine-retry"), "wine"]


def quietly(args, env, timeout=120, **kwargs):
    return subprocess.run(args, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=timeout, **kwargs)


def read_output(args, env, text_in="", timeout=60):
    """What a Wine program prints, through files: a pipe would stay open as
    long as any background service of Wine that inherited it."""
    with tempfile.TemporaryFile("w+") as given, tempfile.TemporaryFile("w+") as out:
        given.write(text_in)
        given.seek(0)
        subprocess.run(args, env=env, stdin=given, stdout=out, stderr=subprocess.DEVNULL,
                       timeout=timeout)
        out.seek(0)
        return out.read()


def metric(values, name, default):
    """A window metric in pixels (the registry holds pixels, or twips as a
    negative number)."""
    value = int(values.get(name, default))
    return value if value >= 0 else round(-value / 15)


class Wine:
    """Runs Windows programs in the Wine prefix, on desk's display."""

    # Ctrl+A selects nothing in Wine's edit field or memo.
    select_all = ("ctrl+End", "ctrl+shift+Home")
    # Wine's desktop process takes a new text on the display's clipboard
    # over into the Windows clipboard a moment later.
    clipboard_settle = 0.2
    # A crash with the crash dialog off: winedbg's report on stderr.
    fatal_output = ("Unhandled exception", "wine: Unhandled")

    def __init__(self, desk, prefix):
        """Wine at desk's resolution (its dpi, as LogPixels)."""
        self.desk, self.prefix = desk, os.path.abspath(prefix)
        base = {k: v for k, v in desk.env.items() if not k.startswith("LC_")}
        base.pop("LANGUAGE", None)
        base.update(WINEPREFIX=self.prefix, WINEDEBUG="-all,err+virtual", LANG="C.UTF-8",
                    WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d")
        self.env = base
        os.makedirs(os.path.dirname(self.prefix), exist_ok=True)
        self.lock = open(self.prefix + ".desktop-lock", "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)
        try:
            if not os.path.exists(os.path.join(self.prefix, ".optical-ready")):
                headless = dict(self.env)
                headless.pop("DISPLAY", None)
                quietly([os.path.join(SCRIPTS, "wine-prefix.sh")], headless, timeout=300,
                        check=True)
            self._server("-k")
            self._server("-w")
            # The resolution Windows programs see; set every time, so that a
            # run that ended early leaves nothing to the next.
            quietly(WINE + ["reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                     "/t", "REG_DWORD", "/d", str(desk.dpi), "/f"], self.env)
            self._server("-w")
            self._server("-p")
            quietly(["wineboot"], self.env)  # the services, started with their output nowhere
            self.frame = self._frame()
        except BaseException:
            self.close()
            raise

    def _server(self, option):
        quietly(["wineserver", option], self.env)

    def _frame(self):
        """The system's frame of a sizable window with a caption: (left, top,
        right, bottom) in pixels."""
        values = {}
        for line in read_output(WINE + ["reg", "query", METRICS], self.env).splitlines():
            words = line.split()
            if len(words) == 3 and words[1] == "REG_SZ":
                values[words[0]] = words[2]
        border = (3 + max(metric(values, "BorderWidth", 1), 1)
                  + metric(values, "PaddedBorderWidth", 0))
        caption = metric(values, "CaptionHeight", 18) + 1
        return border, border + caption, border, border

    def drive(self, calc_drive, request):
        """calc-drive.exe's answer to one request, from its window on this
        display (without a display Wine makes no windows to measure)."""
        answer = read_output(WINE + [calc_drive], self.env, json.dumps(request) + "\n")
        return json.loads(answer.splitlines()[0])

    def layout(self, calc_drive, caption):
        """calc-drive.exe's answer for the program: its window and its controls."""
        return self.drive(calc_drive, {"program": caption})

    def start(self, program, output):
        return subprocess.Popen(WINE + [program], env=self.env, stdout=output,
                                stderr=subprocess.STDOUT)

    def program_pid(self, app):
        """The process of the program that start() returned: the start that
        wine-retry made (Wine's loader becomes the program)."""
        with open(f"/proc/{app.pid}/task/{app.pid}/children") as f:
            return int(f.read().split()[0])

    def placed_rect(self, window):
        """The client area with the system's frame around it."""
        x, y, w, h = client_rect(self.desk, window)
        left, top, right, bottom = self.frame
        return (x - left, y - top, w + left + right, h + top + bottom)

    def replay_options(self):
        return ["--wine", self.prefix]

    def close(self):
        if self.lock is None:
            return
        self._server("-k")
        self.lock.close()
        self.lock = None
