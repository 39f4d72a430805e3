#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Thousands of random pointer moves, clicks, double-clicks and key presses over the game and its
# side windows, Exit Game never among them. Every so often the screen is checked: the program
# lives, at most one win and one About window stand open, at most one block is marked, and the
# board shows the numbers 1 to 9 once each. At the end Exit Game must still end it cleanly.
#
# The storm is a pure function of its seed (and of where the game window stands): every number is
# drawn by arithmetic in this shell, never from bash's RANDOM, which bash 5.2 reseeds in every
# subshell. The seed is printed on every run; TILVAR_MONKEY_SEED=N replays that storm, and the
# actions issued are written to $shots/actions.txt. With --dry-run the script prints the actions,
# one batch a line, without any display, for a game window whose client area stands at
# TILVAR_MONKEY_WINDOW_AT (301,193 unless set: where openbox centres it).
# Usage: monkey.sh SCRIPTED_TILVAR [ACTIONS]
#        monkey.sh --dry-run [ACTIONS]
set -euo pipefail
actions=${2:-3000}
checkpoint_every=150
seed=${TILVAR_MONKEY_SEED:-2002}
[[ $seed =~ ^[0-9]+$ && $actions =~ ^[1-9][0-9]*$ ]] || { echo "FAIL: bad seed '$seed' or count '$actions'" >&2; exit 1; }
echo "monkey: seed $seed, $actions actions (replay with TILVAR_MONKEY_SEED=$seed)"

# The generator: a 32-bit linear congruential sequence started from the seed. draw N sets $drawn
# to the next number in 0..N-1, from the state's upper bits (the lower ones repeat quickly).
lcg_state=$((seed & 0xffffffff))
draw() {
    lcg_state=$(((lcg_state * 1103515245 + 12345) & 0xffffffff))
    drawn=$(((lcg_state >> 16) % $1))
}

# One random action, as xdotool words in $action; the game window is the word MAIN, replaced by
# its id when issued. Exit Game (32..121, 304..337 in the window) is never clicked.
random_action() {
    local x y roll
    draw 100; roll=$drawn
    while :; do
        draw 421; x=$drawn
        draw 400; y=$drawn
        { [ $x -ge 28 ] && [ $x -le 125 ] && [ $y -ge 300 ] && [ $y -le 341 ]; } || break
    done
    if [ $roll -lt 35 ]; then
        draw 233; x=$((152 + drawn))
        draw 233; y=$((112 + drawn))
        action=(mousemove --window MAIN $x $y)
    elif [ $roll -lt 60 ]; then
        action=(mousemove --window MAIN $x $y click 1)
    elif [ $roll -lt 66 ]; then
        action=(mousemove --window MAIN $x $y click --repeat 2 --delay 40 1)
    elif [ $roll -lt 72 ]; then
        # Anywhere on the screen, where the side windows stand, but never on the main window's
        # title bar (its close button) or its Exit button: those clicks go below the window.
        draw 1024; x=$drawn
        draw 768; y=$drawn
        local dx=$((x - main_x)) dy=$((y - main_y))
        if [ $dx -ge -12 ] && [ $dx -le 433 ] && [ $dy -ge -40 ] && [ $dy -lt 0 ]; then
            y=$((main_y + 420))
        elif [ $dx -ge 28 ] && [ $dx -le 125 ] && [ $dy -ge 300 ] && [ $dy -le 341 ]; then
            y=$((main_y + 420))
        fi
        action=(mousemove $x $y click 1)
    else
        local keys=(alt+s alt+a Return KP_Enter Escape a Left F1 shift)
        draw ${#keys[@]}
        action=(key "${keys[$drawn]}")
    fi
}

# Draws the storm ten actions at a time, each followed by a short pause, and hands each batch as
# one xdotool command line in $batch to the command $1, with $done_actions counting those before.
storm() {
    local _
    for ((done_actions = 0; done_actions < actions; done_actions += 10)); do
        batch=()
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            random_action
            batch+=("${action[@]}" sleep 0.01)
        done
        "$1"
    done
}

print_batch() { echo "${batch[*]}"; }

if [ "${1:-}" = --dry-run ]; then
    IFS=, read -r main_x main_y <<<"${TILVAR_MONKEY_WINDOW_AT:-301,193}"
    storm print_batch
    exit 0
fi

source "$(dirname "$0")/lib/x_session.sh"
start_game "$1"
read -r main_x main_y _ _ < <(geometry "$main") || fail "cannot tell where the game window stands"
echo "the game window stands at $main_x,$main_y"

# Reference pictures of each number, taken from the known first deal of the scripted build.
declare -A number_of
cell_hash() {  # shot, cell 1..9: hash of the middle of the cell, where only the number is drawn
    local c=$(($2 - 1))
    /usr/bin/convert "$shots/$1.png" -crop 60x60+$((158 + 80 * (c % 3)))+$((118 + 80 * (c / 3))) +repage \
        -depth 8 rgb:- | md5sum | cut -c1-32
}
quiet_shot() {  # a shot of the main window with the pointer and its tool tip out of the way
    xdotool mousemove 1020 760
    sleep 0.8
    shoot "$1" "$main"
}
press "$main" alt+s
quiet_shot first-deal
deal=(2 6 3 1 4 9 7 5 8)
for cell in $(seq 9); do number_of[$(cell_hash first-deal "$cell")]=${deal[$((cell - 1))]}; done
[ ${#number_of[@]} -eq 9 ] || fail "the nine numbers of the deal do not look different"

# Clicks side window $1 (title $2) away. It may stand behind the main window, so it is raised
# first; the window manager does not always honour the first request, so it is asked again.
close_by_click() {
    local attempt
    for attempt in 1 2 3; do
        xdotool windowraise "$1" 2>/dev/null || true
        xdotool windowactivate --sync "$1" 2>/dev/null || true
        xdotool mousemove --window "$1" 5 5 click 1 2>/dev/null || true
        wait_gone "$2" && return 0
    done
    fail "'$2' did not close on a click"
}

check_screen() {
    kill -0 "$game" 2>/dev/null || fail "the program died"
    local title ids id
    for title in "You Win !!" "About Tilvar"; do
        ids=$(visible_windows "$title") || fail "cannot list the windows"
        [ "$(wc -w <<<"$ids")" -le 1 ] || fail "more than one '$title' window"
        for id in $ids; do
            close_by_click "$id" "$title"
        done
    done
    quiet_shot check
    local marked=0 at
    for at in "147 150" "389 150" "147 300" "389 300"; do
        [ "$(pixel check $at)" = "srgb(255,255,0)" ] && marked=$((marked + 1))
    done
    [ "$marked" -eq 1 ] || fail "$marked block markers are shown"
    local seen="" cell number
    for cell in $(seq 9); do
        number=${number_of[$(cell_hash check "$cell")]:-}
        [ -n "$number" ] || fail "cell $cell shows something that is not one of the numbers"
        seen+=$number
    done
    [ "$(echo "$seen" | fold -w1 | sort | tr -d '\n')" = 123456789 ] || fail "the board shows $seen"
}

play_batch() {
    print_batch >>"$shots/actions.txt"
    xdotool "${batch[@]/#MAIN/$main}"
    if (((done_actions + 10) % checkpoint_every == 0)); then
        check_screen
        echo "ok: $((done_actions + 10)) actions"
    fi
}

echo "monkey: seed $seed, $actions actions (replay with TILVAR_MONKEY_SEED=$seed)" >"$shots/actions.txt"
storm play_batch
# What was issued is what the seed names: the dry run for this window's place draws the same.
TILVAR_MONKEY_SEED=$seed TILVAR_MONKEY_WINDOW_AT=$main_x,$main_y "$0" --dry-run "$actions" |
    cmp -s - "$shots/actions.txt" || fail "the storm issued is not the one its seed names (see $shots/actions.txt)"
echo "ok: the storm issued is the dry run's for seed $seed"

check_screen
press "$main" alt+e
expect_clean_exit "$game"
echo "ok: $actions random actions, every check held, and Exit Game ended the program cleanly"
