#!/usr/bin/env python3
"""check_window_icon.py ICON.ico < xprop output of _NET_WM_ICON (32c)

Checks that a window shows the program's own icon: every picture the window
hands the X server (Wine fills _NET_WM_ICON from the window class's large and
small icons, icon 1 of the program) must be, pixel for pixel, the bitmap
picture of that size in ICON.ico. Prints the sizes compared; exits 1 on a
difference, on a size the .ico has no bitmap of, or on no picture at all.
  xprop -notype -id 0x400001 32c _NET_WM_ICON | check_window_icon.py calculator.ico
"""
import struct
import sys


def ico_bitmaps(path):
    """{size: [0xAARRGGBB, ...] rows top down} of the .ico's 32-bit bitmap pictures."""
    data = open(path, "rb").read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    assert kind == 1, f"{path} is no icon file"
    pictures = {}
    for i in range(count):
        _, _, _, _, _, bits, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        image = data[offset:offset + length]
        if image.startswith(b"\x89PNG") or bits != 32:
            continue
        header, width, height = struct.unpack_from("<IiI", image, 0)
        rows = [struct.unpack_from(f"<{width}I", image, header + 4 * width * y)
                for y in range(height // 2)]
        pictures[width] = [p for row in reversed(rows) for p in row]  # stored bottom up
    return pictures


def window_icons(text):
    """[(width, height, pixels)] from `xprop -notype 32c _NET_WM_ICON`."""
    if "=" not in text:
        return []
    values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
    icons, i = [], 0
    while i + 2 <= len(values):
        w, h = values[i], values[i + 1]
        icons.append((w, h, values[i + 2:i + 2 + w * h]))
        i += 2 + w * h
    return icons


def main():
    expected = ico_bitmaps(sys.argv[1])
    icons = window_icons(sys.stdin.read())
    if not icons:
        print("FAIL: the window has no icon (_NET_WM_ICON)", file=sys.stderr)
        return 1
    failed = False
    for w, h, pixels in icons:
        if w != h or w not in expected:
            print(f"FAIL: a {w} x {h} window icon; the .ico has no such bitmap", file=sys.stderr)
            failed = True
        elif pixels != expected[w]:
            wrong = sum(a != b for a, b in zip(pixels, expected[w]))
            print(f"FAIL: the {w} px window icon differs from the .ico's in {wrong} pixels",
                  file=sys.stderr)
            failed = True
    if not failed:
        print("window icon: " + ", ".join(f"{w} px" for w, _, _ in icons) + " as in the .ico")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
