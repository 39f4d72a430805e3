#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two monitors side by side, LEFT (the primary) and RIGHT, 1280 x 1024 each: the game opens
# centred on LEFT; moved onto RIGHT, its About and win windows open centred on RIGHT.
# Usage: two_monitors.sh SCRIPTED_TILVAR
source "$(dirname "$0")/lib/x_session.sh"
XVFB_SCREEN=2560x1024x24 start_x
xrandr --setmonitor LEFT 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1280/338x1024/270+1280+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "the X server does not show two monitors"
launch_game "$1"

eventually frame_extents "$main" >/dev/null || fail "the window manager put no frame around the game"
expect_centred "the game window" "$(framed "$main")" 640 512 2
echo "ok: the game opens centred on the primary monitor"

xdotool windowmove "$main" 1700 300
on_right() { read -r x _ < <(geometry "$main"); [ "$x" -ge 1280 ]; }
eventually on_right || fail "the game window did not move onto the right monitor"

press "$main" alt+a
about=$(wait_window "About Tilvar" 5) || fail "Alt+A opened no About window"
expect_centred "the About window" "$(framed "$about")" 1920 512 2
click_in "$about" 10 10
wait_gone "About Tilvar" || fail "a click did not close the About window"
echo "ok: About opens centred on the monitor that holds the game"

press "$main" alt+s
click_cell "$main" 1
click_cell "$main" 9
win=$(wait_window "You Win !!" 5) || fail "no win window after solving the board"
expect_centred "the win window" "$(framed "$win")" 1920 512 2
echo "ok: the win window opens centred on the monitor that holds the game"

press "$main" alt+e
expect_clean_exit "$game"
