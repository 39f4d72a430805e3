#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind player hears: Orca reads the scripted game on a real X server, and each step of
# one game is checked against what Orca said. Every Start Game deals 2 6 3 / 1 4 9 / 7 5 8.
# The whole transcript is kept as orca-transcript.txt beside the screenshots.
# Usage: orca.sh SCRIPTED_TILVAR
if [ -z "${TILVAR_OWN_BUS:-}" ]; then
    TILVAR_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
here=$(dirname "$0")
source "$here/x_session.sh"
source "$here/orca_session.sh"

transcript=$shots/orca-transcript.txt
: >"$transcript"

# Runs the command given as one step of the game and keeps what Orca said in $heard.
step() {
    local what=$1
    shift
    mark
    "$@"
    heard=$(settle)
    printf '== %s\n%s\n' "$what" "$heard" >>"$transcript"
}

heard_line() { grep -qxF -- "$1" <<<"$heard"; }
heard_text() { grep -qF -- "$1" <<<"$heard"; }
expect_heard() { heard_text "$1" || fail "$2: Orca did not say '$1'; it said: $(tr '\n' '|' <<<"$heard")"; }
expect_not_heard() { heard_text "$1" && fail "$2: Orca said '$1': $(tr '\n' '|' <<<"$heard")" || true; }
expect_silence() { [ -z "$heard" ] || fail "$1: Orca said $(tr '\n' '|' <<<"$heard")"; }
times_heard() { grep -cF -- "$1" <<<"$heard" || true; }

key() { xdotool key --clearmodifiers "$1"; }
orca_key() { xdotool keydown Insert key "$1" keyup Insert; }

start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
start_speech
start_orca
step "the game starts" launch_game "$1"
xdotool windowactivate --sync "$main"
sleep 1

# The Tab walk: the nine cells, the three buttons, and round to cell 1; then back and forth once.
for n in 2 3 4 5 6 7 8 9 10 11 12 13; do
    step "Tab to stop $n" key Tab
done
step "Shift+Tab" key shift+Tab
step "Tab" key Tab

step "the deal (Alt+S)" key alt+s
for cell in 2 3 6 7 8 9 1; do
    step "the pointer over cell $cell" over_cell "$main" "$cell"
done
step "a turn of block 1" xdotool click 1

step "flat review: top of the window" orca_key KP_Home
for n in 2 3 4 5 6 7 8; do
    step "flat review: line $n" key KP_Page_Up
done

step "About (Alt+A)" key alt+a
step "About closes (Enter)" key Return
step "the pointer over cell 9" over_cell "$main" 9
step "the winning turn" xdotool click 1
cat "$transcript"
