"""What a calculator window's buttons give, with every edit field and memo
holding its start text: the proof that a window still computes as a fresh
one does (monkey.py holds a window that took random input against the end
state that calc-drive gives, tools/end_state.py).

  effects = button_effects(desk, runner, app, window, layout, "Vandrel", end["given"])
  -> [{"button": "Button1", "box": None,
       "memos": {"Memo1": "nC = 1.51385015094625\\nnF = ...\\n"}},
      {"button": "Button2", "box": "a1b2...: 412x146", "memos": {...}}]

layout is calc-drive's "layout" (names, kinds, rectangles in client
coordinates), given the end state's fields and memos with their start
texts. First the program works off the input it was sent and the boxes
left open are closed. The steps are then a person's, with real input
(xdotool): a click into each field, its text selected with the keys that
select all there and deleted, its start text typed (ASCII) or pasted
through the clipboard (any other text); once all are given, all are read
back and the wrong ones given again; then a click on each enabled button in
turn. Each step waits for a state, not for a time: after a click on a
button the program must have worked the click off (its CPU time stands
still) before a box is looked for, and a copy that gives nothing is made
again once the program is idle, so that a loaded machine slows the proof
down but does not change what it reads. A failure box is told by its client area's
pixels (neither toolkit's message box copies its text on this desktop),
taken with the pointer away from it, and is dismissed with Enter. A field
or memo is read by selecting all in it and copying: the clipboard first
holds a mark, so that one that copies nothing reads as empty. Line breaks
read as "\\n".
"""

import hashlib
import subprocess
import time

from desktop import client_origin, client_rect, find_windows, set_clipboard

MARK = "\u2063no copy\u2063"
# How long a box may take to be mapped once the program has worked off the
# click on a button (a box that comes later is found when a memo copies
# nothing).
BOX_WAIT = 0.3
# How long a copy may take to reach the clipboard, and how many times one
# that gives nothing is made again, the program idle, before the field or
# memo counts as empty.
COPY_WAIT = 1.5
COPY_TRIES = 3


class ProofFailed(Exception):
    pass


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(0.02)


class Hands:
    """A person's hands on one calculator window."""

    def __init__(self, desk, runner, app, window, layout, caption, given):
        self.desk, self.runner, self.app, self.window = desk, runner, app, window
        self.layout, self.caption = layout, caption
        self.texts = {g["name"]: g["text"] for g in given}
        self.origin = client_origin(desk, window)
        self.pid = None  # the window's process, once settle() asked for it

    def alive(self, step):
        if self.app.poll() is not None:
            raise ProofFailed(f"the program ended (exit status {self.app.returncode}) "
                              f"while {step}")

    def click(self, control):
        x, y, w, h = control["rect"]
        self.desk.xdo("mousemove", str(self.origin[0] + x + w // 2),
                      str(self.origin[1] + y + h // 2), "click", "--delay", "1", "1")

    def set_clipboard(self, text):
        set_clipboard(self.desk, text)
        wait_for(lambda: self.clipboard() == text, 2.0)
        # Wine's desktop process takes the new clipboard over into Windows' own
        time.sleep(self.runner.clipboard_settle)

    def clipboard(self):
        """The clipboard's text; None when its owner does not answer within
        ten seconds (Wine's, once, under load)."""
        try:
            return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.desk.env,
                                  capture_output=True, text=True, timeout=10).stdout
        except subprocess.TimeoutExpired:
            return None

    def box(self):
        others = [w for w in find_windows(self.desk, self.caption) if w != self.window]
        return others[0] if others else None

    def take_box(self, box):
        """The box told by its pixels, then dismissed with Enter."""
        self.desk.xdo("mousemove", "0", "0")
        time.sleep(0.3)  # painted without the pointer's hover
        x, y, w, h = client_rect(self.desk, box)
        pixels = b"".join(self.desk.pixels(x, y, w, h))
        self.desk.xdo("windowactivate", "--sync", str(box), "key", "Return")
        if not wait_for(lambda: self.box() is None, 5.0):
            raise ProofFailed("Enter did not dismiss the failure box")
        return f"{hashlib.sha1(pixels).hexdigest()[:16]}: {w}x{h}"

    def put(self, name):
        """Gives the field or memo its start text."""
        control = self.layout[name]
        text = self.texts[name]
        self.click(control)
        self.desk.xdo("key", "--delay", "5", *self.runner.select_all, "Delete")
        if text.isascii() and (control["kind"] == "memo" or "\n" not in text):
            for i, line in enumerate(text.split("\n")):
                if i:  # (xdotool types a line break as Linefeed, which Qt drops)
                    self.desk.xdo("key", "Return")
                if line:  # (xdotool types all the words after "type")
                    self.desk.xdo("type", "--delay", "5", "--", line)
        elif text:
            self.set_clipboard(text)
            time.sleep(2 * self.runner.clipboard_settle)
            self.desk.xdo("key", "ctrl+v")
            # (under Wine the paste fetches the text from the display a
            # moment later: a new clipboard before then spoils it)
            time.sleep(2 * self.runner.clipboard_settle)

    def holds(self, name):
        """Whether the field or memo holds its start text (an empty one is
        read with a letter typed into it, then taken away)."""
        text = self.texts[name]
        settle(self)  # the keys that gave it are worked off
        if text:
            return self.read(name) == text
        self.click(self.layout[name])
        self.desk.xdo("type", "x")
        if self.read(name) != "x":
            return False
        self.desk.xdo("key", "BackSpace")
        return True

    def read(self, name):
        """The field's or memo's text, or None when it copied nothing, also
        when tried again with the program idle."""
        for attempt in range(COPY_TRIES):
            if attempt:
                settle(self)
                if self.box() is not None:
                    return None  # a modal box takes the keys (memos() sees to it)
            self.set_clipboard(MARK)
            self.click(self.layout[name])
            self.desk.xdo("key", "--delay", "5", *self.runner.select_all, "ctrl+c")
            text = wait_for(self.copied, COPY_WAIT)
            if text is not None:
                return text
        return None

    def copied(self):
        text = self.clipboard()
        return None if text in (MARK, None) else text

    def memos(self):
        """Each memo's text by its name; None when a box came up in the way
        (a modal box takes the clicks and keys that would copy)."""
        texts = {}
        for name, control in self.layout.items():
            if control["kind"] == "memo":
                text = self.read(name)
                if text is None and self.box() is not None:
                    return None
                texts[name] = text or ""
        return texts

    def press(self, name):
        """A click on the button: the box it brought up, and the memos."""
        self.click(self.layout[name])
        settle(self)
        box = wait_for(self.box, BOX_WAIT)
        taken = self.take_box(box) if box else None
        texts = self.memos()
        if texts is None:  # the box came up after BOX_WAIT
            if taken is not None:
                raise ProofFailed(f"{name} brought up a second box")
            taken = self.take_box(self.box())
            texts = self.memos()
        if texts is None or self.box() is not None:
            raise ProofFailed(f"a box came up while the memos were read after {name}")
        return {"button": name, "box": taken, "memos": texts}


def cpu_time(pid):
    """The process's CPU time so far, in clock ticks; None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rpartition(")")[2].split()
        return int(fields[11]) + int(fields[12])  # utime, stime
    except (OSError, IndexError, ValueError):
        return None


def settle(hands, seconds=60.0):
    """Waits until the program has worked off the input sent to it: its CPU
    time (the process that owns the window) stands still for half a second,
    a tick or two aside (a caret's blink)."""
    if hands.pid is None:
        hands.pid = hands.desk.run("xdotool", "getwindowpid", str(hands.window)).stdout.strip()
    pid = hands.pid
    if not pid.isdigit():
        time.sleep(1.0)
        return
    deadline = time.monotonic() + seconds
    before = cpu_time(pid)
    while time.monotonic() < deadline:
        time.sleep(0.5)
        now = cpu_time(pid)
        if now is None or before is None or now - before <= 2:
            return
        before = now
    raise ProofFailed(f"the program was still busy {seconds:.0f} s after the last input")


def close_boxes(hands):
    """Dismisses the boxes left open, once the program has worked off its
    input (a box may still be on its way); a box may bring up no other."""
    for _ in range(5):
        settle(hands)
        box = hands.box()
        if box is None:
            return
        hands.desk.xdo("windowactivate", "--sync", str(box), "key", "Return")
        wait_for(lambda: hands.box() != box, 2.0)
    raise ProofFailed("a box left open does not go away with Enter")


def button_effects(desk, runner, app, window, layout, caption, given):
    """What each enabled button gives, in the layout's order, with every
    field and memo of given ({"name", "kind", "text"}) given its text first."""
    hands = Hands(desk, runner, app, window, layout, caption, given)
    close_boxes(hands)
    # Shift and Ctrl pressed and let go once, so that a program that missed a
    # release among the random keys takes them for up again (Wine keeps its
    # own state of them: after 10,000 events a memo's copy once stopped at
    # the click, as with Shift held).
    desk.xdo("key", "shift", "ctrl")
    # All are read back once all are given, and given again where they are not
    # so: a click that went astray leaves its keys to the field before.
    fields = [g["name"] for g in given]
    wrong = fields
    for _ in range(3):
        for name in wrong:
            hands.put(name)
            hands.alive(f"{name} was given its start text")
        wrong = [name for name in fields if not hands.holds(name)]
        if not wrong:
            break
    else:
        raise ProofFailed(f"{', '.join(wrong)} do not take their start texts")
    effects = []
    for name, control in layout.items():
        if control["kind"] == "button" and control["enabled"]:
            effects.append(hands.press(name))
            hands.alive(f"{name} was pressed")
    return effects
