#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How well each caption reads on the picture behind it, measured on a screenshot.

Usage: caption_contrast.py SHOT PICTURE NAME=X,Y,WIDTH,HEIGHT ...

SHOT is a screenshot of the game window, PICTURE the background picture it draws unscaled from
its top-left corner. Each NAME names a caption and the area it alone puts ink in. Ink is every
pixel of the area that differs from the picture; the caption's colour is the ink pixel that
stands out most from the picture behind it (a fully covered pixel of a glyph, where smoothed
edges only blend towards the picture). Prints, per caption and first on its line, the WCAG
contrast ratio between that colour and the picture pixel behind the caption's ink (its bounding
box) that is closest to it in luminance. Fails when an area holds no ink.
"""
import re
import subprocess
import sys


def pixels(path):
    """The image as rows of (r, g, b), read through ImageMagick as a binary PPM."""
    ppm = subprocess.run(["/usr/bin/convert", path + "[0]", "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)  # one blank, then the pixels
    width, height, raw = int(header[1]), int(header[2]), ppm[header.end():]
    return [[tuple(raw[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
            for y in range(height)]


def luminance(rgb):
    """WCAG 2 relative luminance of an sRGB colour."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def measure(shot, picture, x, y, width, height):
    ink = [(px, py) for py in range(y, y + height) for px in range(x, x + width)
           if shot[py][px] != picture[py][px]]
    if not ink:
        return None
    colour = max(((shot[py][px], contrast(shot[py][px], picture[py][px])) for px, py in ink),
                 key=lambda pair: pair[1])[0]
    left = min(px for px, _ in ink); right = max(px for px, _ in ink)
    top = min(py for _, py in ink); bottom = max(py for _, py in ink)
    behind = {picture[py][px] for py in range(top, bottom + 1) for px in range(left, right + 1)}
    worst = min(behind, key=lambda p: contrast(colour, p))
    return colour, worst, contrast(colour, worst), (left, top, right, bottom)


def main():
    shot, picture = pixels(sys.argv[1]), pixels(sys.argv[2])
    for argument in sys.argv[3:]:
        name, area = argument.rsplit("=", 1)
        found = measure(shot, picture, *map(int, area.split(",")))
        if found is None:
            sys.exit(f"{name}: no ink in {area}")
        colour, worst, ratio, (left, top, right, bottom) = found
        print(f"{ratio:5.2f} : 1  {name} (caption rgb{colour} on picture rgb{worst}, "
              f"ink x {left}..{right}, y {top}..{bottom})")


if __name__ == "__main__":
    main()
