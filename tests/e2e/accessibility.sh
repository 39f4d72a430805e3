#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader reads it: a private D-Bus session with the accessibility bus, the
# scripted build on a real X server with Qt's AT-SPI bridge on, and accessibility_check.py
# reading the tree and driving the game from outside.
# Usage: accessibility.sh SCRIPTED_TILVAR
if [ -z "${TILVAR_OWN_BUS:-}" ]; then
    TILVAR_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib/x_session.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
start_x
start_accessibility_bus
launch_game "$1"
# The system's Python: pyatspi is a Debian package, not on another interpreter's path.
/usr/bin/python3 "$(dirname "$0")/helpers/accessibility_check.py" "$main" "$main_title" || fail "the accessible tree is not as expected"
press "$main" alt+e
expect_clean_exit "$game"
