#!/usr/bin/python3
"""The calculators on the screens people have, on a real display.

  screens_check.py ARTIFACT_DIR [--wine PREFIX] PROGRAM CAPTION [PROGRAM CAPTION ...]

Starts each program on private Xvfb displays with openbox, as a person's
desktop would show it:
  - a 1366x768 laptop at 100 %;
  - 1920x1200 at 150 % and 3840x2160 at 200 % (Xft.dpi 144 and 192, which
    Qt scales by; under Wine, LogPixels 144 and 192, by which the program
    scales itself);
  - 1920x1080 at 150 %, where a tall window is cut to the screen's 720
    units and its frame, rounded to whole device pixels, must still fit.
On each, the window with its frame lies inside the screen, and the window
is in proportion: its size is that of the window at 100 % (on a 1280x1024
screen, where it stands as designed) times the scale, within 1.5 % or four
pixels, whichever is more (a frame's borders and caption do not all grow by
the scale, and are whole pixels at every one), in each dimension the scaled window fits the screen in. The size held is
the one the program sets: on Linux the outer size, frame included (the
window manager's frame keeps its own size, the client takes the rest); under
Wine the client area, since the system's frame around it, which the window
manager replaces, scales with the resolution. A
screenshot of each is kept in ARTIFACT_DIR as <CAPTION>-<screen>.png.
With --wine, the programs are Windows programs run under
Wine in the prefix PREFIX (wine.py).
"""

import argparse
import sys
import tempfile
import time

from desktop import Desktop, client_rect, find_window, outer_rect
from programs import programs_on, stop

SCREENS = [  # name, width, height, dpi
    ("designed", 1280, 1024, 96),
    ("laptop-1366x768", 1366, 768, 96),
    ("150-percent", 1920, 1200, 144),
    ("150-percent-1080", 1920, 1080, 144),
    ("200-percent", 3840, 2160, 192),
]


class Failed(Exception):
    pass


def settled_rects(desk, window, seconds=3.0):
    """The window's client and outer rectangles once they have stopped
    changing (the window manager frames and places a new window)."""
    last, since = None, time.monotonic()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        now = (client_rect(desk, window), outer_rect(desk, window))
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since > 0.4:
            break
        time.sleep(0.05)
    return last


def look(desk, runner, program, caption, artifacts):
    """Starts program, returns its client and outer rectangles, ends it."""
    with tempfile.TemporaryFile("w+") as output:
        app = runner.start(program, output)
        try:
            window = find_window(desk, caption, app)
            if window is None:
                screen = f"{desk.width}x{desk.height}"
                if app.poll() is None:
                    raise Failed(f"no window captioned {caption} on {screen}")
                output.seek(0)
                raise Failed(f"{caption} ended (exit status {app.returncode}) before its window "
                             f"appeared on {screen}; it printed:\n{output.read()[-3000:]}")
            client, outer = settled_rects(desk, window)
            desk.xdo("mousemove", "0", "0")
            time.sleep(0.3)
            desk.screenshot(f"{artifacts}/{caption}-{desk.name_of_screen}.png", outer)
            return client, outer
        finally:
            stop(app)


def check(artifacts, wine_prefix, programs):
    designed = {}
    for name, width, height, dpi in SCREENS:
        desk = Desktop(width, height, dpi)
        desk.name_of_screen = name
        runner = None
        try:
            runner = programs_on(desk, wine_prefix)
            for program, caption in programs:
                client, outer = look(desk, runner, program, caption, artifacts)
                left, top, w, h = outer
                if left < 0 or top < 0 or left + w > width or top + h > height:
                    raise Failed(f"{caption} on {name}: the window {outer} crosses the screen's edge")
                measured = client if wine_prefix else outer
                if name == "designed":
                    designed[caption] = measured
                    continue
                scale = dpi / 96
                base = designed[caption]
                for i, screen in enumerate((width, height)):
                    wanted = base[2 + i] * scale
                    # a window cut to the screen is no measure of its scale
                    if wanted + (outer[2 + i] - measured[2 + i]) > screen:
                        continue
                    if abs(measured[2 + i] - wanted) > max(4, 0.015 * wanted):
                        raise Failed(f"{caption} on {name}: {measured[2]}x{measured[3]}, at 100 % "
                                     f"{base[2]}x{base[3]}: not {scale} times")
                print(f"{caption} on {name}: client {client}, window {outer}")
        finally:
            if runner is not None:
                runner.close()
            desk.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("artifacts")
    parser.add_argument("--wine", metavar="PREFIX", default=None)
    parser.add_argument("programs", nargs="+", help="PROGRAM CAPTION pairs")
    args = parser.parse_args()
    if len(args.programs) % 2:
        parser.error("programs come as PROGRAM CAPTION pairs")
    programs = list(zip(args.programs[::2], args.programs[1::2]))
    try:
        check(args.artifacts, args.wine, programs)
    except Failed as e:
        print(f"screens_check: FAILED: {e}", file=sys.stderr)
        return 1
    print("screens_check: every window inside its screen, in proportion at 150 % and 200 %")
    return 0


if __name__ == "__main__":
    sys.exit(main())
