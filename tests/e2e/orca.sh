#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind player's whole game: Orca alone, driven by its own keys (Tab, Shift+Tab, KP_Divide to
# click, Insert+KP_Divide to route the pointer, KP_Enter for Where Am I, flat review; the laptop
# layout's Caps Lock with 7, 9 and Enter for the last moves), plays the scripted deal
# 2 6 3 / 1 4 9 / 7 5 8 to a win on a real X server. Each step is checked against
# what Orca said, and each turn's news against the board the game then shows. First, a game
# started before Orca shows whether Orca hears a game started before it (Qt 6.8.1 and later) or
# not (Qt 6.4). The whole transcript is kept as orca-transcript.txt beside the shots.
# Usage: TILVAR_QT_VERSION=6.4.2 orca.sh SCRIPTED_TILVAR (the version of Qt the game was built with)
if [ -z "${TILVAR_OWN_BUS:-}" ]; then
    TILVAR_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
here=$(dirname "$0")
source "$here/lib/orca_session.sh"
game_program=$1 qt_version=$TILVAR_QT_VERSION

start_x
start_accessibility_bus
start_speech

# A game started before the screen reader, on a desktop with accessibility off: Qt 6.8.1 and
# later notice Orca starting and are heard; Qt 6.4 looks for a screen reader once, at its start,
# and stays silent.
dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:false >/dev/null
launch_game "$game_program"
early_game=$game
start_orca
board="0 0 0 / 0 0 0 / 0 0 0" highlighted=0 focus=1
step "Tab in a game started before Orca" key Tab
if printf '%s\n' 6.8.1 "$qt_version" | sort -VC; then
    expect_said "Qt $qt_version, a game started before Orca" "$(cell_said 2)"
else
    expect_said "Qt $qt_version, a game started before Orca" ""
fi
kill "$early_game"
wait "$early_game" || true

# The game starts: the window once, and the focus on cell 1.
step "the game starts" launch_game "$game_program"
expect_said "the game starts" "$(window_said) $(cell_said 1)"
xdotool windowactivate --sync "$main"

# The deal tells the whole board and the count, never the cleared board between.
step "the deal (Alt+S)" chord alt s
board="2 6 3 / 1 4 9 / 7 5 8" highlighted=1 focus=1 pointer=0 in_play=yes
leave_cell_reread_aside
expect_said "the deal" "$(news_said "New game. $(rows_text). $(count_text)")"
step "Where Am I on cell 1" "${where_am_i_key[@]}"
expect_said "Where Am I" "$(where_am_i_said 1)"

# One turn by Orca's left click on the focused cell, routed first or not: the news names the block
# with its four numbers as the game now shows them and the count, and the board is as expected.
# The focus brought onto the cell has highlighted its block already, so a route there is no news.
play() {
    local cell=$1 routed=$2 after=$3
    move_focus_to "$cell"
    if [ "$routed" = routed ]; then
        step "route the pointer to cell $cell" "${route_key[@]}"
        expect_pointer_said "route to cell $cell" "$cell" ""
    fi
    step "left click on cell $cell" "${click_key[@]}"
    expect_board "a click on cell $cell" "$after"
    expect_pointer_said "a click on cell $cell" "$cell" "$(news_said "$(turn_text "$highlighted"). $(count_text)")"
}

# Block 2 four times round, from two of its cells; block 3 likewise, its first turn by a click
# with no route; then block 1 once.
play 3 routed "2 4 6 / 1 9 3 / 7 5 8"
play 3 clicked "2 9 4 / 1 3 6 / 7 5 8"
play 6 clicked "2 3 9 / 1 6 4 / 7 5 8"
play 6 clicked "2 6 3 / 1 4 9 / 7 5 8"
play 7 clicked "2 6 3 / 7 1 9 / 5 4 8"
play 8 clicked "2 6 3 / 5 7 9 / 4 1 8"
play 8 clicked "2 6 3 / 4 5 9 / 1 7 8"
play 7 routed "2 6 3 / 1 4 9 / 7 5 8"
play 1 routed "1 2 3 / 4 6 9 / 7 5 8"

# Flat review, line by line from the top: the clock and the count once each, with their captions.
# Orca 51 gives the window nine lines, one more than before: the clock's, the count's with the
# first row, and each button's a line of its own.
flat_review() {
    local line lines=8
    [ "$orca_version" -lt 51 ] || lines=9
    with_orca_key KP_Home
    for ((line = 2; line <= lines; line++)); do
        settle >/dev/null
        orca_press KP_Prior
    done
}
step "flat review of the window, top to bottom" flat_review
expect_times "flat review" "Time: 00:" 1
expect_times "flat review" "Time :" 0
expect_times "flat review" "Correct position: 5" 1
expect_times "flat review" "Correct position" 1
for row in "$(cell_name 1) $(cell_name 2) $(cell_name 3)" "$(cell_name 4) $(cell_name 5) $(cell_name 6)" \
    "$(cell_name 7) $(cell_name 8) $(cell_name 9)" "Start Game" "About" "Exit Game" "Dorvane 2002"; do
    expect_saying "flat review" "$row"
done

step "About (Alt+A)" chord alt a
expect_said "About" "$(about_said)"
step "About closes (Enter)" key Return
# Orca 48 may cut the return short: handling the Enter that closed the window, it finds its active
# window gone and works out the new one itself. It then names the game window with its role, or
# names nothing, and at times takes the focused cell for known already and leaves it unsaid. When
# the cell's focus reaches it first, it names the window only as the cell's context, without the
# role. Which comes first is the desktop's timing. The focus is back on cell 1 all the same: when
# the cell went unsaid, Where Am I must read it; whatever Orca does say must be the whole return.
[ "$orca_version" -lt 45 ] || heard=$(sed "s/^${main_title//./\\.} frame\$/$main_title/" <<<"$heard")
if [ "$orca_version" -ge 45 ] && { [ -z "$(heard_text)" ] || [ "$(heard_text)" = "$(window_said again)" ]; }; then
    step "Where Am I after About (Orca said $(show_heard))" "${where_am_i_key[@]}"
    expect_said "Where Am I after About" "$(where_am_i_said 1)"
else
    expect_said "back from About" "$(window_said again) $(cell_said 1)"
fi

# The last moves with the laptop layout's keys.
step "Orca with the laptop layout" eval 'stop_orca; start_orca laptop'
use_layout laptop
move_focus_to 9
step "Where Am I on cell 9 (Caps Lock+Enter)" "${where_am_i_key[@]}"
expect_said "Where Am I on cell 9" "$(where_am_i_said 9)"
step "route the pointer to cell 9 (Caps Lock+9)" "${route_key[@]}"
expect_pointer_said "route to cell 9" 9 ""
step "the winning click (Caps Lock+7)" "${click_key[@]}"
board="1 2 3 / 4 5 6 / 7 8 9"
expect_win_said "the winning click"

# The clock never speaks by itself.
[ "$(grep -c "Time: " "$transcript")" -eq 1 ] || fail "the clock spoke: $(grep "Time" "$transcript" | tr '\n' '|')"
grep -qw label "$transcript" && fail "Orca said \"label\": $(grep -w label "$transcript" | head -3 | tr '\n' '|')"
echo "ok: Orca $orca_version played the game to a win and said what a blind player needs ($transcript)"
