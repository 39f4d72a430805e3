#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game in a real X server: the scripted build is started, played to a win by pointer
# moves and clicks, its About window opened and closed, and left through Exit Game.
# Usage: play_to_a_win.sh SCRIPTED_TILVAR
source "$(dirname "$0")/lib/x_session.sh"
start_game "$1"

read -r x y width height < <(geometry "$main") || fail "cannot tell where the game window stands"
[ "$width $height" = "421 400" ] || fail "client area is ${width}x$height, not 421x400"
expect_centred "the client area" "$x $y $width $height" 512 384 4 30
echo "ok: window '$main_title', client 421x400, centred at $((x + width / 2)),$((y + height / 2))"

shoot before-game "$main"
press "$main" alt+s
over_cell "$main" 5
shoot dealt "$main"
[ "$(changed_pixels before-game dealt "$(board_region)")" -gt 500 ] || fail "Alt+S dealt no numbers"
[ "$(pixel dealt 147 200)" = "srgb(255,255,0)" ] || fail "block 1 is not marked after the deal"
echo "ok: Alt+S dealt and marked block 1"

over_cell "$main" 9
shoot over-cell-9 "$main"
[ "$(pixel over-cell-9 388 284)" = "srgb(255,255,0)" ] || fail "moving over cell 9 did not mark block 4"
[ "$(pixel over-cell-9 147 200)" != "srgb(255,255,0)" ] || fail "block 1 is still marked"
echo "ok: the pointer over cell 9 marks block 4 alone"

click_cell "$main" 9
shoot block-4-turned "$main"
[ "$(changed_pixels over-cell-9 block-4-turned "$(board_region)")" -gt 500 ] || fail "the click turned nothing"
echo "ok: a click turns the marked block"

# Three more turns of block 4 bring the deal back; then block 1 and block 4 solve it.
click_cell "$main" 9
click_cell "$main" 9
click_cell "$main" 9
[ "$(count_windows "You Win !!")" -eq 0 ] || fail "a win was announced too early"
click_cell "$main" 1
click_cell "$main" 9
win=$(wait_window "You Win !!" 5) || fail "no win window after solving the board"
[ "$(count_windows "You Win !!")" -eq 1 ] || fail "more than one win window"
sleep 0.3
shoot won-screen
echo "ok: the solved board opens 'You Win !!'"

press "$main" alt+s
click_cell "$main" 1
click_cell "$main" 9
sleep 0.5
[ "$(count_windows "You Win !!")" -eq 1 ] || fail "a second win opened a second window"
echo "ok: a second win keeps exactly one win window"

click_in "$win" 10 10
wait_gone "You Win !!" || fail "a click did not close the win window"
echo "ok: a click closes the win window"

press "$main" alt+a
about=$(wait_window "About Tilvar" 5) || fail "Alt+A opened no About window"
press "$about" Escape
sleep 0.3
[ "$(count_windows "About Tilvar")" -eq 1 ] || fail "Escape closed the About window"
press "$about" Return
wait_gone "About Tilvar" || fail "Enter did not close the About window"
echo "ok: Alt+A opens 'About Tilvar'; Escape leaves it, Enter closes it"

press "$main" alt+a
wait_window "About Tilvar" 5 >/dev/null || fail "Alt+A did not reopen the About window"
press "$main" alt+e
expect_clean_exit "$game"
echo "ok: Alt+E ends the program with status 0, About window open or not"
