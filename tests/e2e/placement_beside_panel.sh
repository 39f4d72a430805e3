#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Beside a desktop panel, under a window manager that honours its strut (TILVAR_WM): the game
# window opens centred, frame and all, on the screen's area free of the panel.
# Usage: DOCK_PANEL=dock_panel placement_beside_panel.sh TILVAR  (on a 1024x768 screen)
source "$(dirname "$0")/lib/x_session.sh"
tilvar=$1 dock_panel=$DOCK_PANEL
window_manager=${TILVAR_WM:-openbox} managed=false
# The window manager starts once the first panel is up and manages it with the windows it finds:
# a panel mapped while a window manager is still starting may be missed.
TILVAR_WM=none start_x

# The window manager's work area as "x y width height".
work_area() { xprop -root _NET_WORKAREA | grep -o '= .*' | tr -d '=,' | awk '{print $1, $2, $3, $4}'; }
has_work_area() { [ "$(work_area)" = "$1" ]; }
panel_shown() { xdotool search --onlyvisible --name '^Dock panel$' >/dev/null; }

# panel edge and size | the free area it leaves, "x y width height"
cases=(
    "top 40  | 0 40 1024 728"
    "left 40 | 40 0 984 768"
)
for row in "${cases[@]}"; do
    IFS='|' read -r panel free <<<"$row"
    read -r edge size <<<"$panel"
    read -r x y width height <<<"$free"
    "$dock_panel" "$edge" "$size" &
    panel_pid=$!
    pids+=("$panel_pid")
    if ! $managed; then
        eventually panel_shown || fail "the panel did not show"
        start_window_manager "$window_manager"
        managed=true
    fi
    eventually has_work_area "$x $y $width $height" ||
        fail "with a $size px panel at the $edge the work area is $(work_area), not $x $y $width $height"
    launch_game "$tilvar"
    eventually has_title_bar "$main" || fail "the window manager put no frame with a title bar around the game"
    eventually painted "$main" || fail "the game window never showed its picture"
    expect_centred "beside a $size px panel at the $edge, the game window" "$(framed "$main")" \
        $((x + width / 2)) $((y + height / 2)) 2
    echo "ok: beside a $size px panel at the $edge the game opens centred on the free area, frame and all ($(frame_extents "$main"))"
    kill "$game" "$panel_pid"
    wait "$game" "$panel_pid" || true
done
