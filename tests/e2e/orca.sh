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
    printf '== %s (at %s s)\n%s\n' "$what" "$SECONDS" "$heard" >>"$transcript"
}

# What Orca said in the last step as one line, without the echo of the keys pressed.
heard_text() {
    grep -vxE '(tab|left shift|left alt|return|insert) ' <<<"$heard" | tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'
}
show_heard() { printf "'%s'" "$(heard_text)"; }
expect_said() { [ "$(heard_text)" = "$2" ] || fail "$1: Orca said $(show_heard), not '$2'"; }
expect_saying() { grep -qF -- "$2" <<<"$(heard_text)" || fail "$1: Orca did not say '$2' but $(show_heard)"; }
# Orca says $2 exactly $3 times in the step.
expect_times() {
    local found
    found=$( (grep -oF -- "$2" <<<"$(heard_text)" || true) | wc -l)
    [ "$found" -eq "$3" ] || fail "$1: Orca said '$2' $found times, not $3: $(show_heard)"
}

# Qt hands each key to the screen reader first and waits a while for its answer; a key pressed
# hard on the heels of another can time out there and be lost, so chords are pressed slowly.
key() { xdotool key --clearmodifiers "$1"; }
chord() { xdotool keydown "$1" sleep 0.4 key "$2" sleep 0.4 keyup "$1"; }
orca_key() { chord Insert "$1"; }
cell_name() { echo "Row $((($1 - 1) / 3 + 1)), column $((($1 - 1) % 3 + 1)): $2"; }
in_block=", in the highlighted block"

start_x
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
start_speech
start_orca
# The window once, and the focus on cell 1; no "label" after a cell, here or anywhere.
step "the game starts" launch_game "$1"
expect_said "the game starts" "Tilvar 1.0 frame. $(cell_name 1 0). Click me to rotate the number."
xdotool windowactivate --sync "$main"

# The Tab walk: the nine cells, the three buttons with their tool tips, and round to cell 1.
tab_stops=("$(cell_name 2 0)." "$(cell_name 3 0)." "$(cell_name 4 0)." "$(cell_name 5 0)." "$(cell_name 6 0)."
    "$(cell_name 7 0)." "$(cell_name 8 0)." "$(cell_name 9 0)." "Start Game push button." "About push button."
    "Exit Game push button." "$(cell_name 1 0).")
for n in "${!tab_stops[@]}"; do
    step "Tab to stop $((n + 2))" key Tab
    expect_saying "Tab to stop $((n + 2))" "${tab_stops[n]}"
done
step "Shift+Tab" chord shift Tab
expect_saying "Shift+Tab from cell 1" "Exit Game push button."
step "Tab" key Tab
expect_saying "Tab from Exit Game" "$(cell_name 1 0)."

# A deal tells the new game, the count and the focused cell, never the cleared board between.
step "the deal (Alt+S)" chord alt s
expect_said "the deal" "notification New game. Correct position: 2. $(cell_name 1 2)$in_block."

# Each newly highlighted block is told once, with the cells a click turns; within a block, nothing.
hovers=("2:" "3:Block 2 highlighted: cells 2, 3, 5, 6." "6:" "7:Block 3 highlighted: cells 4, 5, 7, 8." "8:"
    "9:Block 4 highlighted: cells 5, 6, 8, 9." "1:Block 1 highlighted: cells 1, 2, 4, 5.")
for hover in "${hovers[@]}"; do
    cell=${hover%%:*} news=${hover#*:}
    step "the pointer over cell $cell" over_cell "$main" "$cell"
    expect_said "the pointer over cell $cell" "${news:+notification $news}"
done

# Block 1 turns 2 6 / 1 4 into 1 2 / 4 6: the count and the focused cell's new number.
step "a turn of block 1" xdotool click 1
expect_said "a turn of block 1" "notification Correct position: 5. $(cell_name 1 1)$in_block."

# Flat review, line by line from the top: the clock and the count once each, with their captions.
flat_review() {
    orca_key KP_Home
    for _ in 2 3 4 5 6 7 8; do
        settle >/dev/null
        key KP_Page_Up
    done
}
step "flat review of the window, top to bottom" flat_review
expect_times "flat review" "Time: 00:00:" 1
expect_times "flat review" "Time :" 0
expect_times "flat review" "Correct position: 5" 1
expect_times "flat review" "Correct position" 1
for row in "$(cell_name 1 1)$in_block $(cell_name 2 2)$in_block $(cell_name 3 3)" \
    "$(cell_name 7 7) $(cell_name 8 5) $(cell_name 9 8)" "Start Game" "About" "Exit Game" "Dorvane 2002"; do
    expect_saying "flat review" "$row"
done

step "About (Alt+A)" chord alt a
expect_said "About" "About Tilvar frame. Tilvar. Version 1.0. Dorvane 2002."
step "About closes (Enter)" key Return
expect_said "back from About" "Tilvar 1.0 frame. $(cell_name 1 1)$in_block. Click me to rotate the number."

# The click moves the focus to cell 9, which is read; then come the news and the win window, whose
# name is said once.
step "the pointer over cell 9" over_cell "$main" 9
step "the winning turn" xdotool click 1
expect_saying "the winning turn" "notification Correct position: 9. $(cell_name 9 9)$in_block. You Win !! frame. Well done."
expect_times "the winning turn" "You Win !!" 1

# The clock never speaks by itself: the time was said only in flat review.
[ "$(grep -c "^Time: " "$transcript")" -eq 1 ] || fail "the clock spoke: $(grep "Time" "$transcript" | tr '\n' '|')"
grep -qw label "$transcript" && fail "Orca said \"label\": $(grep -w label "$transcript" | head -3 | tr '\n' '|')"
echo "ok: Orca said what a blind player needs at each step ($transcript)"
