# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running scripted game through AT-SPI, as a screen reader would, while driving it
with xdotool. Every Start Game deals 2 6 3 / 1 4 9 / 7 5 8. Usage: accessibility_check.py WINDOW TITLE (the game window's id and title)"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW, TITLE = sys.argv[1:3]
MARKED = ", in the highlighted block"


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, read, expected, seconds=10):
    value = None
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = read()
        if value == expected:
            print("ok:", what)
            return
        pump(0.1)
    fail(f"{what}: expected {expected!r}, found {value!r}")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(keys):
    xdotool("windowactivate", "--sync", WINDOW, "key", "--clearmodifiers", keys)


def over_cell(cell):
    n = cell - 1
    xdotool("mousemove", "--window", WINDOW, str(152 + 80 * (n % 3) + 36), str(112 + 80 * (n // 3) + 36))


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tilvar":
                return app
        time.sleep(0.1)
    fail("the game never appeared on the accessibility bus")


def descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def window(app, name):
    for child in app:
        if child is not None and child.name == name:
            return child
    return None


def cell_names(frame):
    cells = [o for o in descendants(frame) if o.name.startswith("Row ")]
    return [o.name for o in cells]


def expected_cells(numbers, block_cells):
    return [f"Row {(i - 1) // 3 + 1}, column {(i - 1) % 3 + 1}: {n}" + (MARKED if i in block_cells else "")
            for i, n in enumerate(numbers.split(), start=1)]


def watched_objects(frame):
    """The objects whose names follow the game: the nine cells and the count."""
    return [o for o in descendants(frame) if o.name.startswith(("Row ", "Correct position"))]


def name_changes(watched, action, seconds=1.5):
    """Runs `action` and gives the names of the watched objects that sent a name change, once per
    event, sorted. Events from other objects are left out by their source, not by their timing: a
    cell's tool tip, shown once the pointer has rested on the cell for a while, sends one too, and
    may already be gone (its name empty) when the event is read."""
    sources = []
    listener = lambda event: sources.append(event.source)
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    pump(0.5)
    sources.clear()
    action()
    pump(seconds)
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name")
    counted = [source.name for source in sources if any(source == w for w in watched)]
    others = [role_name(source) for source in sources if not any(source == w for w in watched)]
    if others:
        print(f"note: name changes from other objects left out: {others}")
    return sorted(counted)


def role_name(accessible):
    try:
        return accessible.getRoleName()
    except Exception:  # gone already
        return "an object no longer there"


def expect_changes(what, found, expected):
    if found != sorted(expected):
        fail(f"{what} announced {found}, not {sorted(expected)}")
    print(f"ok: {what} sent {len(found)} name changes, each once")


def cell(frame, i):
    return [o for o in descendants(frame) if o.name.startswith("Row ")][i - 1]


def action_names(accessible):
    action = accessible.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def press(accessible):
    """Performs the object's press action, as switch access or voice control would."""
    accessible.queryAction().doAction(action_names(accessible).index("Press"))


def focused_name(frame):
    for obj in descendants(frame):
        if obj.getState().contains(pyatspi.STATE_FOCUSED):
            return obj.name
    return None


def main():
    app = application()
    frame = window(app, TITLE)
    if frame is None or frame.getRole() != pyatspi.ROLE_FRAME:
        fail(f"the game window is not a frame named '{TITLE}': {[(c.name, c.getRoleName()) for c in app]}")
    print(f"ok: the game window is a frame named '{TITLE}'")

    wait_for("the focus starts on cell 1", lambda: focused_name(frame), "Row 1, column 1: 0")

    unnamed = [o.getRoleName() for o in descendants(frame)
               if o.getState().contains(pyatspi.STATE_FOCUSABLE) and not o.name]
    if unnamed:
        fail(f"focusable objects without a name: {unnamed}")
    print("ok: every focusable object has a name")

    names = [o.name for o in descendants(frame) if o.name]
    repeated = sorted({name for name in names if names.count(name) > 1})
    if repeated or any(name.startswith("Cell ") for name in names):
        fail(f"read twice, or a cell label left in the tree: {repeated or names}")
    print("ok: nothing is read twice; the cell labels are hidden behind their boxes")

    watched = watched_objects(frame)
    xdotool("mousemove", "0", "0")  # off the window, which stands in the middle of the screen
    # A deal announces each cell and the count once, as dealt: never the cleared board between.
    dealt = "2 6 3 1 4 9 7 5 8"
    expect_changes("the deal", name_changes(watched, lambda: key("alt+s")),
                   expected_cells(dealt, {1, 2, 4, 5}) + ["Correct position: 2"])
    over_cell(2)
    # From block 1 onto block 2: cells 1 and 4 leave the block, 3 and 6 enter it.
    expect_changes("the move onto block 2", name_changes(watched, lambda: over_cell(3)),
                   [expected_cells(dealt, {2, 3, 5, 6})[i - 1] for i in (1, 3, 4, 6)])
    over_cell(9)
    wait_for("the pointer over cell 9 marks block 4", lambda: cell_names(frame),
             expected_cells(dealt, {5, 6, 8, 9}))
    over_cell(1)
    wait_for("the pointer over cell 1 marks block 1 again", lambda: cell_names(frame),
             expected_cells(dealt, {1, 2, 4, 5}))

    # Block 1 turns 2 6 / 1 4 into 1 2 / 4 6: all four cells change, and the count goes from 2 to
    # 5. The wait covers a clock tick, which announces nothing.
    turned = [expected_cells("1 2 3 4 6 9 7 5 8", {1, 2, 4, 5})[i - 1] for i in (1, 2, 4, 5)]
    expect_changes("one turn", name_changes(watched, lambda: xdotool("click", "1")),
                   turned + ["Correct position: 5"])

    # Each cell's press action does what the pointer over it and a click do: cell 3's highlights
    # block 2 and turns it; four presses bring the board back.
    for i in range(1, 10):
        if "Press" not in action_names(cell(frame, i)):
            fail(f"cell {i} offers no press action, only {action_names(cell(frame, i))}")
    print("ok: every cell offers the press action")
    press(cell(frame, 3))
    wait_for("cell 3's press action turns block 2", lambda: cell_names(frame),
             expected_cells("1 6 2 4 9 3 7 5 8", {2, 3, 5, 6}))
    for _ in range(3):
        press(cell(frame, 3))
    wait_for("four presses bring the board back", lambda: cell_names(frame),
             expected_cells("1 2 3 4 6 9 7 5 8", {2, 3, 5, 6}))

    over_cell(9)
    xdotool("click", "1")
    wait_for("the win window reads its picture", lambda: window_text(app, "You Win !!"),
             ("frame", "Well done"))
    key("alt+a")
    wait_for("the About window reads its picture", lambda: window_text(app, "About Tilvar"),
             ("frame", "Tilvar. Version 1.0. Dorvane 2002"))


def window_text(app, name):
    found = window(app, name)
    return (found.getRoleName(), found.description) if found is not None else None


main()
