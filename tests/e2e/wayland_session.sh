#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in a Wayland session with no X server at all: a headless sway, only WAYLAND_DISPLAY
# set, Qt's own Wayland platform. The compositor places the windows, and no tool here can move
# a Wayland pointer, so this plays what the keyboard can: Alt+S deals and the clock runs, Alt+A
# opens About, Enter closes it, Alt+E ends the program with status 0.
# Usage: wayland_session.sh TILVAR
set -euo pipefail

# sway will not run as root. As root, run this script again as nobody, on copies of it and of
# the program in a folder nobody may read (the build folder may not be).
if [ "$(id -u)" -eq 0 ]; then
    stage=$(mktemp -d)
    chmod 755 "$stage"
    cp "$0" "$1" "$stage/"
    status=0
    setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
        "$stage/$(basename "$0")" "$stage/$(basename "$1")" || status=$?
    rm -rf "$stage"
    exit "$status"
fi

game=$1
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'output HEADLESS-1 resolution 1024x768\nxwayland disable\n' >"$work/sway.conf"
env -u DISPLAY WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*' | head -n 1)
    [ -n "$socket" ] && [ -S "$XDG_RUNTIME_DIR/wayland-1" ] && break
    sleep 0.1
done
[ -n "$socket" ] || fail "sway did not start: $(tail -n 3 "$work/sway.log")"
export SWAYSOCK=$socket WAYLAND_DISPLAY=wayland-1

# The titles of the windows sway shows, one a line, the focused one marked with a leading "*".
titles() {
    swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        print(("*" if node["focused"] else "") + node["name"])
    for child in node["nodes"] + node["floating_nodes"]:
        walk(child)
walk(json.load(sys.stdin))'
}

# Succeeds once a window titled $1 is shown ($2 = yes) or gone ($2 = no), within 5 s.
wait_title() {
    for _ in $(seq 50); do
        if titles | grep -qx "\*\?$1"; then [ "$2" = yes ] && return 0; else [ "$2" = no ] && return 0; fi
        sleep 0.1
    done
    return 1
}

env -u DISPLAY -u QT_QPA_PLATFORM "$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wait_title "Tilvar 1.0" yes || fail "the game window did not appear"
# Keys go to the focused window: wait until sway has given the game the focus.
wait_title "\*Tilvar 1.0" yes || fail "the game window did not get the focus"
grim "$work/before.png"
echo "ok: the game opened with WAYLAND_DISPLAY alone"

# Qt takes keys from one virtual keyboard only, so one wtype types the whole sequence. Keys that
# come before Qt has taken the new keyboard's keymap are lost, and nothing shows when it has: the
# first Alt+S may be lost, so a second one follows (a second deal does no harm).
wtype -M alt -k s -m alt -s 700 -M alt -k s -m alt -s 1500 -M alt -k a -m alt -s 2000 -k Return -s 2000 \
    -M alt -k e -m alt &
pids+=($!)
sleep 1.6
grim "$work/dealt.png"
# compare ends with status 1 when the pictures differ, and 2 when it cannot compare them.
changed=$(/usr/bin/compare -metric AE "$work/before.png" "$work/dealt.png" null: 2>&1) || [ $? -eq 1 ] ||
    fail "compare could not compare the screenshots: $changed"
[ "${changed%%.*}" -gt 2000 ] || fail "Alt+S dealt no game ($changed pixels changed)"
echo "ok: Alt+S dealt a game"
wait_title "About Tilvar" yes || fail "Alt+A opened no About window"
echo "ok: Alt+A opened the About window"
wait_title "About Tilvar" no || fail "Enter did not close the About window"
echo "ok: Enter closed it"
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "Alt+E did not end the program"
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(tail -n 3 "$work/game.log")"
echo "ok: Alt+E ended the program with status 0"
