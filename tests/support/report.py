# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How a check written in Python ends: every fault it found, then its status."""

import sys


def report(failures):
    """Prints each failure on standard error; gives the exit status, 1 for any failure."""
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0
