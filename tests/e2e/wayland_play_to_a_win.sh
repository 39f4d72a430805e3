#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game in a Wayland session with no X server at all: a headless sway in its default
# configuration, only WAYLAND_DISPLAY set, Qt's own Wayland platform, and a real pointer. The
# scripted build is played to a win and to a second one with the pointer; a side window opened
# again after a click on the game comes to the front with the focus; Enter closes About and
# Alt+E ends the program. sway centres every window, frame and all, on the output.
# Usage: wayland_play_to_a_win.sh SCRIPTED_TILVAR VIRTUAL_POINTER
source "$(dirname "$0")/lib/sway_session.sh"
start_sway
start_pointer "${programs[1]}"

env -u DISPLAY -u QT_QPA_PLATFORM "${programs[0]}" >"$game_log" 2>&1 &
game=$!
pids+=("$game")
wait_window "$main_title" >/dev/null || fail "the game window did not appear"
eventually in_front "$main_title" || fail "the game window did not get the focus"
read -r _ x y width height _ frame_y _ _ _ < <(find_window "$main_title")
[ "$width $height" = "421 400" ] || fail "client area is ${width}x$height, not 421x400"
[ $((y - frame_y)) -ge 10 ] || fail "sway drew no title bar above the game window"
expect_centred "'$main_title'" "$(client_area "$main_title")" 512 384 1
echo "ok: the game opened with WAYLAND_DISPLAY alone, with sway's title bar, centred on the output"

main="$x $y"
board=$(board_region "$x" "$y")
start_game() { click_in "$main" 76 204; }
press_about() { click_in "$main" 76 268; }

# Succeeds when the window titled $1 is frameless and shows its picture on screen as in shot $2.
shows_picture() {
    local x y width height frame_x frame_y frame_width frame_height
    read -r _ x y width height frame_x frame_y frame_width frame_height _ < <(find_window "$1")
    [ "$x $y $width $height" = "$frame_x $frame_y $frame_width $frame_height" ] || return 1
    shoot check
    [ "$(changed_pixels "$2" check "${width}x$height+$x+$y")" -eq 0 ]
}

# Checks that side window $1 opened centred, in front, with the focus; keeps a shot as $2.png.
expect_opened() {
    wait_window "$1" >/dev/null || fail "no '$1' window"
    eventually in_front "$1" || fail "'$1' did not open in front with the focus"
    expect_centred "'$1'" "$(client_area "$1")" 512 384 1
    sleep 0.3
    shoot "$2"
}

# Opens side window $1 again with the command $2 after a click on the game; it must come to the
# front with the focus and show its picture as in shot $3 again, one window only.
open_again() {
    click_game_background
    eventually in_front "$main_title" || fail "a click on the game window did not put it in front of '$1'"
    $2
    eventually in_front "$1" || fail "'$1' opened again stays behind the game or without the focus"
    eventually shows_picture "$1" "$3" || fail "'$1' opened again does not show its picture"
    [ "$(windows | grep -c " $1\$")" -eq 1 ] || fail "'$1' opened again made a second window"
}

shoot before-game
start_game
over_cell "$main" 5
shoot dealt
[ "$(changed_pixels before-game dealt "$board")" -gt 2000 ] || fail "Start Game dealt no game"
echo "ok: the pointer presses Start Game and a game is dealt"

# The scripted deal is solved by a turn of block 1 and then one of block 4.
click_cell "$main" 9
shoot turned
[ "$(changed_pixels dealt turned "$board")" -gt 500 ] || fail "a click on cell 9 turned nothing"
for _ in 1 2 3; do click_cell "$main" 9; done
click_cell "$main" 1
click_cell "$main" 9
expect_opened "You Win !!" won
echo "ok: the pointer plays the board to a win; 'You Win !!' opens centred, in front, with the focus"

win_again() {
    start_game
    click_cell "$main" 1
    click_cell "$main" 9
}
open_again "You Win !!" win_again won
echo "ok: the next win, after a click on the game, brings the win window and its picture to the front"
read -r _ wx wy _ < <(find_window "You Win !!")
click_in "$wx $wy" 10 10
wait_gone "You Win !!" || fail "a click did not close the win window"
echo "ok: a click closes the win window"

press_about
expect_opened "About Tilvar" about
open_again "About Tilvar" press_about about
echo "ok: About pressed again after a click on the game comes to the front with the focus"

# Qt takes keys from one virtual keyboard only, so one wtype types the rest. Keys that come
# before Qt has taken the new keyboard's keymap are lost, and nothing shows when it has: Escape,
# which leaves About open, goes first.
wtype -s 800 -k Escape -s 800 -k Return -s 2000 -M alt -k e -m alt &
pids+=($!)
wait_gone "About Tilvar" || fail "Enter did not close the About window"
echo "ok: Enter closes it"
expect_clean_exit "$game"
echo "ok: Alt+E ended the program with status 0"
