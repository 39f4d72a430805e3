#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a player starts it, on an X server with no window manager:
# - one second after its window shows, it runs no more threads than the text floor, a Qt window
#   of its size with one caption counted by the benchmarks' launch probe, but for Qt's own idle
#   painting pool below Qt 6.8, which has no switch to keep it idle (docs/benchmarks.md);
# - under QT_STYLE_OVERRIDE naming a style other than Fusion (Windows, built into Qt, and Breeze
#   where its Qt 6 plugin is installed) its buttons are not painted as Fusion paints them.
# Usage: real_program.sh TILVAR LAUNCH_PROBE TEXT_WINDOW  (QT_PLUGINS_DIR: Qt's plugin folder, TILVAR_QT_VERSION: its version)
source "$(dirname "$0")/lib/x_session.sh"
tilvar=$1 probe=$2 text_window=$3
export TILVAR_WM=none
unset QT_STYLE_OVERRIDE
start_x
# The probe waits for the window's first pixel to turn from a black background.
xsetroot -solid black

# Threads of program $1, one second after its window's first pixel, as the probe counts them.
threads_of() {
    local threads
    threads=$("$probe" "$1" | awk '{print $5}')
    [ -n "$threads" ] || fail "the launch probe counted no threads of $1"
    echo "$threads"
}
floor=$(threads_of "$text_window")
# The game's threads by name, one second after its first frame: Qt names its pooled threads
# "Thread (pooled)".
launch_game "$tilvar"
eventually painted "$main" || fail "the game never showed its picture"
sleep 1
names=$(cat /proc/"$game"/task/*/comm)
kill "$game"
wait "$game" || true
threads=$(wc -l <<<"$names")
pooled=$(grep -cx 'Thread (pooled)' <<<"$names" || true)
if [ "$(printf '%s\n' 6.8 "$TILVAR_QT_VERSION" | sort -V | head -n 1)" = 6.8 ]; then
    [ "$threads" -eq "$floor" ] ||
        fail "one second after its window showed the game ran $threads threads, the text floor $floor"
    echo "ok: one second after its window showed the game runs $threads threads, as the text floor does"
else
    [ "$((threads - pooled))" -le "$floor" ] ||
        fail "one second after its window showed the game ran $threads threads, $pooled of them Qt's pool, the text floor $floor"
    echo "ok: the game runs $threads threads, the text floor's $floor and $pooled of Qt's idle painting pool"
fi

# The game's three buttons, one above the other.
buttons=89x161+32+176

# Shoots the buttons of the game started under the style $1 as $shots/$1.png.
shoot_buttons_under() {
    QT_STYLE_OVERRIDE=$1 launch_game "$tilvar"
    eventually painted "$main" || fail "the game under the style $1 never showed its picture"
    shoot "$1" "$main"
    kill "$game"
    wait "$game" || true
}

styles=(Windows)
ls "${QT_PLUGINS_DIR:-/nonexistent}"/styles/*breeze* >/dev/null 2>&1 && styles+=(Breeze)
shoot_buttons_under Fusion
for style in "${styles[@]}"; do
    shoot_buttons_under "$style"
    differing=$(changed_pixels Fusion "$style" "$buttons")
    [ "$differing" -gt 0 ] || fail "under QT_STYLE_OVERRIDE=$style the game's buttons look as Fusion paints them"
    echo "ok: under QT_STYLE_OVERRIDE=$style the game's buttons are not Fusion's ($differing pixels differ)"
done
