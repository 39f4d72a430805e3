# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the numbers the game's cells show, as a screen reader reads them on the accessibility
bus, row by row: "2 6 3 / 1 4 9 / 7 5 8". Usage: shown_board.py"""

import re
import sys

import pyatspi

CELL = re.compile(r"Row (\d), column (\d): (\d+)")


def board():
    numbers = {}
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Tilvar":
            continue
        for window in app:  # the cells are children of the game window
            for obj in window or []:
                found = CELL.match(obj.name or "") if obj is not None else None
                if found:
                    numbers[int(found[1]), int(found[2])] = found[3]
    if len(numbers) != 9:
        sys.exit(f"found {len(numbers)} cells on the bus, not 9")
    return " / ".join(" ".join(numbers[row, column] for column in (1, 2, 3)) for row in (1, 2, 3))


print(board())
