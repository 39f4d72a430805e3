# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the name of every object of the game window, one a line, as a screen reader reads them
on the accessibility bus. Usage: accessible_names.py"""

import sys
import time

import pyatspi


def descendants(root):
    for child in root or []:
        if child is not None:
            yield child
            yield from descendants(child)


def names():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tilvar":
                return [obj.name for obj in descendants(app) if obj.name]
        time.sleep(0.1)
    sys.exit("the game never appeared on the accessibility bus")


print("\n".join(names()))
