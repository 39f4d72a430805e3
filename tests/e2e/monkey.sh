#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Thousands of random pointer moves, clicks, double-clicks and key presses over the game and its
# side windows, Exit Game never among them. Every so often the screen is checked: the program
# lives, at most one win and one About window stand open, at most one block is marked, and the
# board shows the numbers 1 to 9 once each. At the end Exit Game must still end it cleanly.
# Usage: monkey.sh SCRIPTED_TILVAR [ACTIONS]
source "$(dirname "$0")/x_session.sh"
actions=${2:-3000}
checkpoint_every=150
RANDOM=2002  # the same storm every run

start_game "$1"
read -r main_x main_y _ _ < <(geometry "$main")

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
    shoot "$main" "$1"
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
    local title id
    for title in "You Win !!" "About Tilvar"; do
        [ "$(count_windows "$title")" -le 1 ] || fail "more than one '$title' window"
        for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null || true); do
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

# One random action as xdotool words. Exit Game (32..121, 304..337 in the window) is never clicked.
random_action() {
    local x y roll=$((RANDOM % 100))
    while :; do
        x=$((RANDOM % 421)) y=$((RANDOM % 400))
        { [ $x -ge 28 ] && [ $x -le 125 ] && [ $y -ge 300 ] && [ $y -le 341 ]; } || break
    done
    if [ $roll -lt 35 ]; then
        echo "mousemove --window $main $((152 + RANDOM % 233)) $((112 + RANDOM % 233))"
    elif [ $roll -lt 60 ]; then
        echo "mousemove --window $main $x $y click 1"
    elif [ $roll -lt 66 ]; then
        echo "mousemove --window $main $x $y click --repeat 2 --delay 40 1"
    elif [ $roll -lt 72 ]; then
        # Anywhere on the screen, where the side windows stand, but never on the main window's
        # title bar (its close button) or its Exit button: those clicks go below the window.
        x=$((RANDOM % 1024)) y=$((RANDOM % 768))
        local dx=$((x - main_x)) dy=$((y - main_y))
        if [ $dx -ge -12 ] && [ $dx -le 433 ] && [ $dy -ge -40 ] && [ $dy -lt 0 ]; then
            y=$((main_y + 420))
        elif [ $dx -ge 28 ] && [ $dx -le 125 ] && [ $dy -ge 300 ] && [ $dy -le 341 ]; then
            y=$((main_y + 420))
        fi
        echo "mousemove $x $y click 1"
    else
        local keys=(alt+s alt+a Return KP_Enter Escape a Left F1 shift)
        echo "key ${keys[$((RANDOM % ${#keys[@]}))]}"
    fi
}

for ((done_actions = 0; done_actions < actions; done_actions += 10)); do
    batch=()
    for _ in $(seq 10); do
        read -ra words < <(random_action)
        batch+=("${words[@]}" sleep 0.01)
    done
    xdotool "${batch[@]}"
    if (((done_actions + 10) % checkpoint_every == 0)); then
        check_screen
        echo "ok: $((done_actions + 10)) actions"
    fi
done

check_screen
press "$main" alt+e
expect_clean_exit "$game"
echo "ok: $actions random actions, every check held, and Exit Game ended the program cleanly"
