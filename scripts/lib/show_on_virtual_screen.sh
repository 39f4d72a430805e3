#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by scripts/run under xvfb-run where there is no display: starts the game on the virtual
# screen, deals a game as a player would from the keyboard (Tab past the nine cells to Start Game,
# Space), saves a picture of the window and leaves the game (Tab, Tab to Exit Game, Space): keys
# that are the same in every language. Usage: show_on_virtual_screen.sh TILVAR SCREENSHOT
set -euo pipefail
game=$1 shot=$2

export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

"$game" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
xdotool windowfocus --sync "$window" key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab space
sleep 0.5
/usr/bin/import -window "$window" "$shot"
xdotool key --delay 20 Tab Tab space
wait "$pid"
