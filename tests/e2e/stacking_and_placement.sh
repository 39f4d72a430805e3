#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the windows sit under a real window manager (TILVAR_WM): the game window opens centred
# by its whole frame and stays put; the side windows have no task-bar entry, go behind the game
# when it is clicked, and come forward again when opened once more.
# Usage: stacking_and_placement.sh SCRIPTED_TILVAR
source "$(dirname "$0")/lib/x_session.sh"
start_game "$1"

eventually has_title_bar "$main" || fail "the window manager put no frame with a title bar around the game"
# Where the player first sees it: mutter 48 frames a window only once it is mapped, and the game
# then centres itself by that frame before it paints.
eventually painted "$main" || fail "the game window never showed its picture"
first_place=$(geometry "$main")
expect_centred "the game window" "$(framed "$main")" 512 384 2
sleep 0.5
[ "$(geometry "$main")" = "$first_place" ] || fail "the game window moved after it was shown"
echo "ok: the game window opens centred frame and all ($(frame_extents "$main")), and stays put"

# Every side window: an ordinary window with no task-bar or pager entry.
expect_plain_window_off_the_taskbar() {
    local type state
    type=$(xprop -id "$1" _NET_WM_WINDOW_TYPE)
    state=$(xprop -id "$1" _NET_WM_STATE)
    [[ $type == *_NET_WM_WINDOW_TYPE_NORMAL* && $type != *UTILITY* ]] || fail "$2 is not a normal window: $type"
    [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* && $state == *_NET_WM_STATE_SKIP_PAGER* ]] ||
        fail "$2 shows in the task bar or pager: $state"
}

press "$main" alt+a
about=$(wait_window "About Tilvar" 5) || fail "Alt+A opened no About window"
expect_plain_window_off_the_taskbar "$about" "the About window"
about_place=$(geometry "$about")
click_game_background
eventually above "$main" "$about" || fail "a click on the game window left it behind the About window"
eventually is_active "$main" || fail "a click on the game window did not activate it"
echo "ok: About is a normal window off the task bar, and a click on the game puts the game above it"

xdotool key --clearmodifiers alt+a
eventually above "$about" "$main" || fail "About pressed again left the About window behind the game"
eventually is_active "$about" || fail "About pressed again did not give the About window the focus"
[ "$(wait_window "About Tilvar")" = "$about" ] || fail "About pressed again opened another About window"
[ "$(geometry "$about")" = "$about_place" ] || fail "About pressed again moved the About window"
xdotool key Return
wait_gone "About Tilvar" || fail "Enter did not close the About window brought forward"
echo "ok: About pressed again brings the same window forward with the focus, and Enter closes it"

win_game() {
    press "$main" alt+s
    click_cell "$main" 1
    click_cell "$main" 9
}
win_game
win=$(wait_window "You Win !!" 5) || fail "no win window after solving the board"
expect_plain_window_off_the_taskbar "$win" "the win window"
click_game_background
eventually above "$main" "$win" || fail "a click on the game window left it behind the win window"
echo "ok: the win window is a normal window off the task bar, and a click on the game puts the game above it"

win_game
eventually above "$win" "$main" || fail "the next win left the open win window behind the game"
[ "$(wait_window "You Win !!")" = "$win" ] || fail "the next win opened another win window"
echo "ok: the next win brings the open win window above the game"

click_in "$win" 10 10
wait_gone "You Win !!" || fail "a click did not close the win window"
press "$main" alt+e
expect_clean_exit "$game"
echo "ok: Exit Game ends the program"
