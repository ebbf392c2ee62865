"""A private desktop for the tests on a real display: Xvfb with the openbox
window manager, real input through XTest (xdotool), and the screen read from
Xvfb's framebuffer, which holds exactly what a monitor would show. (Reading
the screen through the root window, as `xwd -root` does, returns black where
one of the toolkit's windows lies over another on this server, although the
framebuffer holds the painted window.)
"""

import os
import shutil
import subprocess
import tempfile
import time

from Xlib import X, display as xdisplay, protocol


PRIVATE_DISPLAY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                               "private-display")


class Desktop:
    """Xvfb with openbox (scripts/private-display), torn down by close().
    dpi: the resolution the desktop announces to its programs (the Xft.dpi
    resource, which Qt scales by), set before the first program."""

    def __init__(self, width=1280, height=1024, dpi=96):
        self.width, self.height, self.dpi = width, height, dpi
        self.fbdir = tempfile.mkdtemp()
        command = [PRIVATE_DISPLAY, "--screen", f"{width}x{height}x24", "--fbdir", self.fbdir,
                   "--openbox"]
        if dpi != 96:
            command += ["--dpi", str(dpi)]
        # The display is this process's: private-display ends it when this
        # process ends without close().
        self.helper = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                        text=True)
        self.name = self.helper.stdout.readline().strip()
        self.helper.stdout.close()
        if not self.name:
            self.helper.wait()
            shutil.rmtree(self.fbdir, ignore_errors=True)
            raise RuntimeError("Xvfb did not start")
        self.runtime = tempfile.mkdtemp()
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=self.runtime)
        self.env.pop("WAYLAND_DISPLAY", None)

    def close(self):
        self.helper.terminate()
        try:
            self.helper.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.helper.kill()
            self.helper.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)
        shutil.rmtree(self.fbdir, ignore_errors=True)

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=60)

    def run(self, *args, **kwargs):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True,
                              timeout=60, **kwargs)

    def give_keys(self, characters):
        """Gives each character a key of its own on the display's keyboard
        (a keycode that has none), in one change of the keyboard mapping, and
        waits until the window manager works again:
          desk.give_keys("\uff11\uff12\uff13")
        xdotool types a character the keyboard lacks by changing the mapping
        for it and back, and openbox takes seconds over every change: while it
        does, it maps no window, and a program's failure box stays unseen
        while the program waits, modal, for it to be answered."""
        d = xdisplay.Display(self.name)
        try:
            first = d.display.info.min_keycode + 1  # (the lowest is no key's)
            last = d.display.info.max_keycode
            keymap = d.get_keyboard_mapping(first, last - first + 1)
            width = len(keymap[0])
            free = [i for i, syms in enumerate(keymap) if not any(syms)]
            if len(free) < len(characters):
                raise RuntimeError("the keyboard has too few keys without a character")
            chosen = free[:len(characters)]
            for i, c in zip(chosen, characters):
                keymap[i] = [0x1000000 | ord(c)] * 2 + [0] * (width - 2)
            used = keymap[chosen[0]:chosen[-1] + 1]
            d.change_keyboard_mapping(first + chosen[0], used)
            d.sync()
        finally:
            d.close()
        if not self.window_manager_works(timeout=180):
            raise RuntimeError("the window manager did not come back after the keyboard changed")

    def window_manager_works(self, timeout):
        """Whether the window manager takes on a new window within timeout
        seconds (it reparents the window into its frame)."""
        d = xdisplay.Display(self.name)
        try:
            screen = d.screen()
            screen.root.change_attributes(event_mask=X.SubstructureNotifyMask)
            probe = screen.root.create_window(0, 0, 4, 4, 0, screen.root_depth)
            probe.map()
            d.sync()
            deadline = time.time() + timeout
            while time.time() < deadline:
                while d.pending_events():
                    e = d.next_event()
                    if e.type == X.ReparentNotify and e.window.id == probe.id:
                        return True
                time.sleep(0.01)
            return False
        finally:
            d.close()

    def framebuffer(self):
        return os.path.join(self.fbdir, "Xvfb_screen0")

    def pixels(self, x, y, width, height):
        """The screen's pixels in the rectangle (clipped to the screen), as
        rows of bytes, three (r, g, b) a pixel."""
        x, y = max(x, 0), max(y, 0)
        width, height = min(width, self.width - x), min(height, self.height - y)
        data = subprocess.run(["/usr/bin/convert", f"xwd:{self.framebuffer()}", "-crop",
                               f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                              capture_output=True, check=True, timeout=60).stdout
        return [data[r * width * 3:(r + 1) * width * 3] for r in range(height)]

    def screenshot(self, path, rect=None):
        crop = ["-crop", "{2}x{3}+{0}+{1}".format(*rect), "+repage"] if rect else []
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["/usr/bin/convert", f"xwd:{self.framebuffer()}", *crop, path],
                       capture_output=True, check=True, timeout=60)


def find_windows(desk, caption):
    for _ in range(10):
        found = desk.xdo("search", "--onlyvisible", "--name", f"^{caption}$")
        if found.returncode == 0:
            return [int(w) for w in found.stdout.split()]
        if "X Error" not in found.stderr:
            return []
        # A window went away while xdotool looked at it (BadWindow): look again.
    return []


def active(desk, window):
    """Whether the window manager has given the window the focus."""
    return desk.xdo("getactivewindow").stdout.strip() == str(window)


def shown(desk, window):
    """Whether the window exists and is mapped on the screen."""
    info = desk.run("xwininfo", "-id", str(window))
    return info.returncode == 0 and "IsViewable" in info.stdout


def find_window(desk, caption, app, timeout=30.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if app.poll() is not None:
            return None
        windows = find_windows(desk, caption)
        if windows:
            return windows[0]
        time.sleep(0.05)
    return None


def client_rect(desk, window):
    """The client area on the screen: (left, top, width, height)."""
    info = desk.run("xwininfo", "-id", str(window)).stdout
    value = {}
    for line in info.splitlines():
        key, _, v = line.strip().partition(":")
        value[key] = v.strip()
    return (int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"]),
            int(value["Width"]), int(value["Height"]))


def outer_rect(desk, window):
    """The window's rectangle on the screen with the frame the window
    manager gave it: (left, top, width, height)."""
    x, y, w, h = client_rect(desk, window)
    extents = desk.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS").stdout
    left = right = top = bottom = 0
    if "=" in extents:
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    return (x - left, y - top, w + left + right, h + top + bottom)


def client_origin(desk, window):
    return client_rect(desk, window)[:2]


def set_clipboard(desk, text):
    """Gives the display's clipboard text (xclip then holds it until another
    program takes the clipboard)."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=desk.env, timeout=30)


def answers_ping(desk, window, seconds=5.0):
    """Sends _NET_WM_PING to the window; the toolkit answers it on the root
    window with the structure-notify and substructure-redirect masks."""
    d = xdisplay.Display(desk.name)
    root = d.screen().root
    root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
    d.sync()
    protocols, ping = d.intern_atom("WM_PROTOCOLS"), d.intern_atom("_NET_WM_PING")
    stamp = int(time.time()) & 0x7FFFFFFF
    target = d.create_resource_object("window", window)
    event = protocol.event.ClientMessage(window=target, client_type=protocols,
                                         data=(32, [ping, stamp, window, 0, 0]))
    target.send_event(event, event_mask=0)
    d.flush()
    deadline = time.time() + seconds
    try:
        while time.time() < deadline:
            while d.pending_events():
                e = d.next_event()
                if (e.type == X.ClientMessage and e.client_type == protocols
                        and e.data[1][0] == ping and e.data[1][1] == stamp):
                    return True
            time.sleep(0.02)
        return False
    finally:
        d.close()
