#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind player's whole game with the game's own keys alone: under Orca, with no pointer and none
# of Orca's clicks, Tab, Shift+Tab and the arrows walk the scripted deal 2 6 3 / 1 4 9 / 7 5 8 and
# Space turns blocks until the win. At each step Orca must say the cell the focus reached, with the
# news of its block when the cell highlighted another one; an arrow at the board's edge must leave
# the focus where it is, silently; and each turn's news and the win must be said once, matching
# the board the game then shows. The transcript is kept as orca-transcript.txt beside the shots.
# Usage: orca_keys.sh SCRIPTED_TILVAR
if [ -z "${TILVAR_OWN_BUS:-}" ]; then
    TILVAR_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
here=$(dirname "$0")
source "$here/lib/orca_session.sh"

start_x
start_accessibility_bus
start_speech
start_orca

board="0 0 0 / 0 0 0 / 0 0 0" highlighted=0 focus=1
step "the game starts" launch_game "$1"
expect_said "the game starts" "$(window_said) $(cell_said 1)"
xdotool windowactivate --sync "$main"
step "the deal (Alt+S)" chord alt s
board="2 6 3 / 1 4 9 / 7 5 8" highlighted=1 in_play=yes
leave_cell_reread_aside
expect_said "the deal" "$(news_said "New game. $(rows_text). $(count_text)")"

# An arrow key from the focused cell moves the focus one cell its way, as the cells stand; at the
# board's edge the focus stays and Orca says nothing.
arrow() {
    local row=$(((focus - 1) / 3)) column=$(((focus - 1) % 3))
    case $1 in
        Up) row=$((row - 1)) ;;
        Down) row=$((row + 1)) ;;
        Left) column=$((column - 1)) ;;
        Right) column=$((column + 1)) ;;
    esac
    step "$1 from cell $focus" key "$1"
    if [ "$row" -lt 0 ] || [ "$row" -gt 2 ] || [ "$column" -lt 0 ] || [ "$column" -gt 2 ]; then
        expect_said "$1 at the edge, on cell $focus" ""
        return
    fi
    focus_onto $((3 * row + column + 1))
    expect_said "$1 to cell $focus" "$(cell_said "$focus")$highlight_news"
}

# Space on the focused cell turns the highlighted block: the game then shows the board $1, and
# Orca says the turn's news.
space() {
    step "Space on cell $focus" key space
    expect_board "Space on cell $focus" "$1"
    leave_cell_reread_aside
    expect_said "Space on cell $focus" "$(news_said "$(turn_text "$highlighted"). $(count_text)")"
}

# Block 2 four times round, from two of its cells, reached by arrows, then by Shift+Tab and Tab
# by way of block 1's cell 5.
arrow Up
arrow Left
arrow Right
arrow Right
space "2 4 6 / 1 9 3 / 7 5 8"
arrow Down
space "2 9 4 / 1 3 6 / 7 5 8"
move_focus_to 5
move_focus_to 6
space "2 3 9 / 1 6 4 / 7 5 8"
space "2 6 3 / 1 4 9 / 7 5 8"

# Round the board's lower edges to block 1's corner, which a turn puts right but for block 4.
arrow Down
arrow Right
arrow Down
arrow Left
arrow Up
arrow Up
arrow Left
space "1 2 3 / 4 6 9 / 7 5 8"

# Back past the three buttons to cell 9, and the winning turn.
move_focus_to 9
step "Space on cell 9, the winning turn" key space
expect_board "the winning turn" "1 2 3 / 4 5 6 / 7 8 9"
expect_win_said "the winning turn"
echo "ok: Orca $orca_version heard a game won with Tab, the arrows and Space alone ($transcript)"
