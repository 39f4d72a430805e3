#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How well the keyboard focus ring stands out, measured on two screenshots.

Usage: focus_ring.py SHOT [--unfocused UNFOCUSED] [--inside] NAME=X,Y,WIDTH,HEIGHT ...

SHOT shows the focus ring on a widget of the game window, UNFOCUSED where given the same window
with no focus shown. Each NAME names a ring by its outer edge; a ring is 2 px wide. Prints per
ring a line, or two with UNFOCUSED, each first with a WCAG contrast ratio:
  - the ring against what surrounds it: the least ratio between a pixel of the ring and a pixel
    of the 1-px band around its outer edge, in SHOT (inside the ring stands the widget's own
    content, drawn in the ring's colour); with --inside, of the 1-px band along its inner edge
    instead, for a ring that a style's own focus outline surrounds;
  - the ring against the same pixels unfocused: the least ratio between a pixel of the ring in
    SHOT and that pixel in UNFOCUSED.
"""
import argparse

from caption_contrast import contrast, pixels


def outline(x, y, width, height, thickness):
    """The pixels of a band `thickness` wide just inside the rectangle's edge."""
    return [(px, py) for py in range(y, y + height) for px in range(x, x + width)
            if min(px - x, py - y, x + width - 1 - px, y + height - 1 - py) < thickness]


def least(pairs):
    """The pair of colours of least contrast, with that ratio."""
    return min(((a, b, contrast(a, b)) for a, b in pairs), key=lambda found: found[2])


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("shot")
    arguments.add_argument("--unfocused")
    arguments.add_argument("--inside", action="store_true")
    arguments.add_argument("rings", nargs="+", metavar="NAME=X,Y,WIDTH,HEIGHT")
    arguments = arguments.parse_args()
    shot = pixels(arguments.shot)
    unfocused = pixels(arguments.unfocused) if arguments.unfocused else None
    for argument in arguments.rings:
        name, area = argument.rsplit("=", 1)
        x, y, width, height = map(int, area.split(","))
        ring = outline(x, y, width, height, 2)
        colours = {shot[py][px] for px, py in ring}
        band = (x + 2, y + 2, width - 4, height - 4) if arguments.inside else (x - 1, y - 1, width + 2, height + 2)
        around = {shot[py][px] for px, py in outline(*band, 1)}
        colour, neighbour, ratio = least((a, b) for a in colours for b in around)
        side = "what it surrounds" if arguments.inside else "what surrounds it"
        print(f"{ratio:5.2f} : 1  {name}: the ring against {side} "
              f"(ring rgb{colour} beside rgb{neighbour}; {len(colours)} ring colour(s))")
        if unfocused is None:
            continue
        colour, before, ratio = least({(shot[py][px], unfocused[py][px]) for px, py in ring})
        print(f"{ratio:5.2f} : 1  {name}: the ring against the same pixels unfocused "
              f"(rgb{colour} where rgb{before} stood)")


if __name__ == "__main__":
    main()
