#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on an X server with no window manager, under a desktop colour scheme. With no frame
# around it, the game centres its window's client area on the screen itself. The scheme reaches
# the game (its cells show the scheme's button face), and every caption that stands on the
# background picture reads on it at 4.5 : 1 or more, measured on a screenshot; the keyboard
# focus ring, on a cell and on a button, stands out at 3 : 1 or more from what surrounds it.
# Usage: colour_scheme.sh TILVAR [SCHEME]
# SCHEME is a KDE colour scheme file, put in place as the kdeglobals of a KDE Plasma session;
# without one the game runs outside any desktop, with Qt's own palette.
if [ -z "${TILVAR_OWN_BUS:-}" ]; then
    TILVAR_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"  # Qt looks for KDE's settings service on it
fi
export TILVAR_WM=none
source "$(dirname "$0")/lib/x_session.sh"
scheme=${2:-}
picture=$(dirname "$0")/../../assets/background.gif

# The value of KEY in the [SECTION] of a colour scheme file, e.g. 49,54,59.
scheme_colour() {
    awk -F= -v section="[$2]" -v key="$3" '$0 == section { inside = 1; next } /^\[/ { inside = 0 }
        inside && $1 == key { print $2; exit }' "$1"
}

# Only the chosen scheme, whatever the caller's desktop and settings.
unset XDG_CURRENT_DESKTOP KDE_FULL_SESSION KDE_SESSION_VERSION DESKTOP_SESSION
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config
mkdir -p "$XDG_CONFIG_HOME"
face=239,239,239  # Qt's own button face
if [ -n "$scheme" ]; then
    export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    cp "$scheme" "$XDG_CONFIG_HOME/kdeglobals"
    face=$(scheme_colour "$scheme" Colors:Button BackgroundNormal)
fi

start_game "$1"
expect_centred "the game window's client area" "$(framed "$main")" 512 384 2
echo "ok: with no window manager the client area opens centred, at $(geometry "$main")"

# Cell 1's face, below its digit: once it shows, the window is painted.
painted() { shoot window "$main" && [ "$(pixel window 160 176)" = "srgb($face)" ]; }
eventually painted || fail "the cells do not show the scheme's button face $face, but $(pixel window 160 176)"
echo "ok: the cells show the scheme's button face $face"

# Each caption on the picture, with an area where it alone puts ink: from its place in the
# layout to the room the next caption leaves it. The clock is no caption: its red is the
# layout's own, the same under every scheme.
contrasts=$(/usr/bin/python3 "$(dirname "$0")/helpers/caption_contrast.py" "$shots/window.png" "$picture" \
    "Time :=18,100,43,19" "Correct position=18,120,118,15" \
    "Dorvane 2002=300,356,107,22") || fail "the captions could not be measured"
echo "$contrasts"
awk '$1 + 0 < 4.5 { bad = 1 } END { exit bad }' <<<"$contrasts" ||
    fail "a caption reads at less than 4.5 : 1 on the picture behind it"
echo "ok: every caption reads at 4.5 : 1 or more on the picture behind it"

# The ring on a cell, reached by an arrow, against what surrounds it; and on Exit Game, reached by
# Shift+Tab from cell 1, against the button's face inside it: in a KDE session of Debian 13 and 14
# the style is KDE's Breeze, whose own focus outline surrounds the ring.
press "$main" Right
shoot ring-on-cell "$main"
for _ in 1 2; do press "$main" shift+Tab; done
shoot ring-on-button "$main"
rings=$(/usr/bin/python3 -B "$(dirname "$0")/helpers/focus_ring.py" "$shots/ring-on-cell.png" "cell 2=$(focus_ring 2)" &&
    /usr/bin/python3 -B "$(dirname "$0")/helpers/focus_ring.py" "$shots/ring-on-button.png" --inside \
        "Exit Game=$(focus_ring exit)") ||
    fail "the focus rings could not be measured"
echo "$rings"
awk '$1 + 0 < 3 { bad = 1 } END { exit bad }' <<<"$rings" ||
    fail "a focus ring stands out at less than 3 : 1"
echo "ok: the focus ring stands out at 3 : 1 or more on a cell and on a button"
