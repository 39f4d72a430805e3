#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game stays sharp on a monitor of scale 2: it draws its twice-size pictures pixel for
# pixel, neither the 1x ones magnified nor scaled ones. Under GNOME (mutter with Xwayland) the
# session tells X clients the scale as GNOME's settings daemon does, through Xft.dpi, for where
# the game runs on X (Qt 6.4); natively, as under mutter alone, the compositor tells it.
# Usage: mutter_scale_2.sh DESKTOP SCRIPTED_TILVAR TOOLS_DIR   (DESKTOP: gnome or mutter)
set -euo pipefail
TOOLS=$3
ASSETS=$(cd "$(dirname "$0")/../../assets" && pwd)
source "$(dirname "$0")/lib/desktop_session.sh"
screen_width=2048 screen_height=1536
start_desktop "$1"
"$(dirname "$0")/wayland/mutter_monitor_scale.py" 2 || fail "mutter would not scale its monitor by 2"
[ "$desktop" = gnome ] && echo "Xft.dpi: 192" | xrdb -merge

spawn game "$2"
# The banner of the twice-size background, unscaled.
twice_size_banner() {
    shoot shown && "$TOOLS/find_picture" "$shots/shown.png" "$ASSETS/background@2x.png" 760x80+40+28
}
EVENTUALLY_S=30 eventually twice_size_banner >/dev/null || fail "the game does not show its twice-size pictures pixel for pixel at scale 2"
echo "ok: at scale 2 on $desktop the game shows its twice-size pictures pixel for pixel"
