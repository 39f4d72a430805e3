#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole game on a headless Wayland desktop, played with the compositor's own pointer and
# keyboard: placed and framed as docs/desktops.md says, played to a win, About pressed again
# after a click on the game comes to the front with the focus, the next win shows its picture in
# front, and Exit Game ends the program.
# Usage: wayland_desktop.sh DESKTOP SCRIPTED_TILVAR TOOLS_DIR
#   DESKTOP: kwin (native Wayland), mutter (native Wayland, no X), gnome (mutter with Xwayland)
set -euo pipefail
TOOLS=$3
ASSETS=$(cd "$(dirname "$0")/../../assets" && pwd)
source "$(dirname "$0")/lib/desktop_session.sh"
start_desktop "$1"

# Where Qt's Wayland platform draws GNOME's Adwaita title bar (Qt 6.8), the game runs natively
# under GNOME: no X window, GNOME's white title bar of 38 px (GNOME's buttons come from the
# desktop portal, which this session lacks), and the window centred with it.
expect_native_under_gnome() {
    ! xdotool search --all --pid "$game" --name "^$main_title\$" >/dev/null || fail "the game took the X path under GNOME"
    local left top
    read -r left top <<<"$main"
    [ "$(pixel game $((left + 10)) $((top - 2)))" = "srgb(255,255,255)" ] &&
        [ "$(pixel game $((left + 10)) $((top - 36)))" = "srgb(255,255,255)" ] ||
        fail "the game window has no GNOME title bar"
    expect_centred "the game window with its title bar" "$left $((top - 38)) 421 438" 512 384 2
    echo "ok: under GNOME the game runs on Wayland with GNOME's title bar, centred title bar and all"
}

# Elsewhere it takes the X path: mutter frames it as an X window, without maximise. The game's
# own window is read, not the frame around it, which from mutter 44 on is a window of mutter's
# frames client with the same title.
expect_x_under_gnome() {
    local window left top title_bar
    window=$(xdotool search --all --pid "$game" --name "^$main_title\$") ||
        fail "the game window is no X window under GNOME"
    read -r _ _ title_bar _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | grep -o '= .*' | tr -d '=,') || true
    [ "${title_bar:-0}" -gt 0 ] || fail "mutter drew no title bar around the game window"
    xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE ||
        fail "the game window cannot be closed from its frame"
    ! xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || fail "the game window can be maximised"
    read -r left top <<<"$main"
    expect_centred "the game window with its frame" "$left $((top - title_bar)) 421 $((400 + title_bar))" 512 384 2
    echo "ok: under GNOME the game runs on X, framed by mutter with close and no maximise, centred frame and all"
}

spawn game "$2"
game=${groups[-1]}
main=$(wait_placed game 30) || fail "the game window did not appear"
echo "ok: the game window stands at $main on $desktop"

# A title bar above the client area: it differs from the desktop showing above the frame.
read -r left top <<<"$main"
[ "$(pixel game $((left + 200)) $((top - 10)))" != "$(pixel game $((left + 200)) $((top - 60)))" ] ||
    fail "the game window has no title bar"
case $desktop in
    kwin)
        expect_centred "the game window" "$main 421 400" 512 384 4 30
        echo "ok: KWin frames the game window and centres it" ;;
    gnome)
        if gnome_title_bar_on_wayland; then
            expect_native_under_gnome
        else
            expect_x_under_gnome
        fi ;;
    mutter)
        # Qt draws the frame itself; mutter places the window by its own rule.
        echo "ok: the game window has Qt's own title bar" ;;
esac

# Places in the game window's client area: the buttons.
start_button="76 204" about_button="76 268" exit_button="76 320"

# The scripted deal is two turns from solved: block 1, then block 4.
win_game() {
    click_in "$main" $start_button
    click_cell "$main" 1
    click_cell "$main" 9
}

click_in "$main" $start_button
read -r left top <<<"$main"
block_1_marked() { shoot dealt && [ "$(pixel dealt $((left + 147)) $((top + 200)))" = "srgb(255,255,0)" ]; }
eventually block_1_marked || fail "Start Game dealt no game"
echo "ok: a click on Start Game deals and marks block 1"
click_cell "$main" 1
click_cell "$main" 9
win=$(wait_placed win) || fail "no win window after solving the board with the pointer"
echo "ok: played to a win with the pointer; the win window stands at $win"
[ "$desktop" = mutter ] || expect_centred "the win window" "$win 448 268" 512 384 4

# A click on the game window puts it in front of side window $1 (named $2, $3 x $4 px at $5),
# which it hides where they overlap. mutter opens side windows beside the game instead.
click_game_over() {
    local left top x y
    read -r left top <<<"$main"
    read -r x y <<<"$5"
    click_game_background
    if [ "$x" -ge $((left + 421)) ] || [ $((x + $3)) -le "$left" ] || [ "$y" -ge $((top + 400)) ] ||
        [ $((y + $4)) -le "$top" ]; then
        echo "ok: the $2 window stands beside the game window, clear of it"
        return 0
    fi
    wait_gone "$1" 10 || fail "a click on the game left the $2 window in front of it"
    echo "ok: a click on the game puts the game in front of the $2 window"
}

click_game_over win win 448 268 "$win"
win_game
[ "$(wait_window win)" = "$win" ] || fail "the next win did not bring the win window forward where it stood"
echo "ok: after a click on the game, the next win shows the same win window in front"
click_in "$win" 10 10
wait_gone win 10 || fail "a click did not close the win window"

click_in "$main" $about_button
about=$(wait_placed about) || fail "About opened no About window"
[ "$desktop" = mutter ] || expect_centred "the About window" "$about 323 302" 512 384 4
click_game_over about About 323 302 "$about"
click_in "$main" $about_button
[ "$(wait_window about)" = "$about" ] || fail "About pressed again did not bring the About window forward where it stood"
if [ "$desktop" = mutter ]; then
    # mutter gives a Wayland window that asks for the focus none (see docs/desktops.md): the window
    # shows, and a click closes it.
    click_in "$about" 10 10
    wait_gone about 10 || fail "a click did not close the About window"
    echo "ok: About pressed again after a click on the game shows the About window"
else
    drive key $key_enter
    wait_gone about 10 || fail "About pressed again left the keyboard focus elsewhere: Enter did not close it"
    echo "ok: About pressed again after a click on the game comes forward with the focus (Enter closes it)"
fi

click_in "$main" $exit_button
expect_clean_exit "$game"
echo "ok: Exit Game ends the program with status 0"
