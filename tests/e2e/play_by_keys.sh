#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game by keys alone in a real X server, the pointer parked outside the game window
# throughout. First the focus ring: none before the first key, then on a cell and on a button,
# standing out at 3 : 1 or more from the same pixels unfocused. Then the scripted deal
# 2 6 3 / 1 4 9 / 7 5 8 won by the shortest keys, each turn checked against the board the game
# shows on the accessibility bus, each move against the ring and the highlighted block.
# Usage: play_by_keys.sh SCRIPTED_TILVAR
if [ -z "${TILVAR_OWN_BUS:-}" ]; then
    TILVAR_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
here=$(dirname "$0")
source "$here/lib/x_session.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_x
start_accessibility_bus
xdotool mousemove 0 0
launch_game "$1"

# Fails unless the pointer stands outside the game window and its frame.
expect_pointer_outside() {
    local px py x y width height
    read -r px py < <(xdotool getmouselocation | sed -E 's/^x:([0-9]+) y:([0-9]+).*/\1 \2/')
    read -r x y width height < <(framed "$main") || fail "cannot tell where the game window stands"
    [ "$px" -lt "$x" ] || [ "$px" -ge $((x + width)) ] || [ "$py" -lt "$y" ] || [ "$py" -ge $((y + height)) ] ||
        fail "the pointer stands at $px,$py, on the game window (${width}x$height at $x,$y)"
}

# Key $1 in the game window, the pointer still outside it.
key() {
    press "$main" "$1"
    expect_pointer_outside
}

# Prints the measures of focus_ring.py on shot $1 against before-keys, and fails unless each is
# 3 : 1 or more. $2... are NAME=RING.
expect_ring() {
    local shot=$1 ratios
    shift
    ratios=$(/usr/bin/python3 -B "$here/helpers/focus_ring.py" "$shots/$shot.png" --unfocused "$shots/before-keys.png" "$@") ||
        fail "the focus ring could not be measured"
    echo "$ratios"
    awk '$1 + 0 < 3 { bad = 1 } END { exit bad }' <<<"$ratios" || fail "a focus ring stands out at less than 3 : 1"
}

# The highlighted blocks shot $1 shows, by a pixel of each block's yellow that no other block
# covers (between the board's frame and the cells).
marked_blocks() {
    local block marked=()
    for block in 1 2 3 4; do
        [ "$(pixel "$1" $((147 + 241 * ((block - 1) % 2))) $((150 + 150 * ((block - 1) / 2))))" != "srgb(255,255,0)" ] ||
            marked+=("$block")
    done
    echo "${marked[*]}"
}

# Fails unless shot $1 differs from before-keys on the ring $2 ("X,Y,WIDTH,HEIGHT") alone: both
# with the ring's band painted over, nothing else of the window, the inside of the ring included,
# may differ.
expect_only_ring() {
    local x y width height shot
    IFS=, read -r x y width height <<<"$2"
    local right=$((x + width - 1)) bottom=$((y + height - 1))
    for shot in before-keys "$1"; do
        /usr/bin/convert "$shots/$shot.png" -fill magenta -draw "rectangle $x,$y $right,$((y + 1))" \
            -draw "rectangle $x,$((bottom - 1)) $right,$bottom" -draw "rectangle $x,$y $((x + 1)),$bottom" \
            -draw "rectangle $((right - 1)),$y $right,$bottom" "$shots/$shot-ring-masked.png"
    done
    [ "$(changed_pixels before-keys-ring-masked "$1-ring-masked" 421x400+0+0)" -eq 0 ] ||
        fail "$1 differs from the window before the first key elsewhere than on the ring at $2"
}

expect_pointer_outside
eventually painted "$main" || fail "the game window was not painted"
shoot before-keys "$main"
echo "ok: the pointer stands outside the game window, at $(xdotool getmouselocation | cut -d' ' -f1-2)"

# The first arrow shows the ring on the cell it moves to, and changes nothing else: the window
# before any key was the window without the ring.
key Right
shoot ring-on-cell "$main"
expect_ring ring-on-cell "cell 2=$(focus_ring 2)"
expect_only_ring ring-on-cell "$(focus_ring 2)"
echo "ok: no ring before the first key; Right brings it to cell 2 and changes nothing else"

# Shift+Tab twice: cell 1, then Exit Game, the last stop. No ring stays behind on the board.
key shift+Tab
key shift+Tab
shoot ring-on-button "$main"
expect_ring ring-on-button "Exit Game=$(focus_ring exit)"
[ "$(changed_pixels before-keys ring-on-button "$(board_region)")" -eq 0 ] || fail "a ring stayed on the board"
echo "ok: Shift+Tab from cell 1 brings the ring to Exit Game and leaves none on the board"

key Tab
shoot wrapped "$main"
expect_ring wrapped "cell 1=$(focus_ring 1)"
expect_only_ring wrapped "$(focus_ring 1)"
echo "ok: Tab from Exit Game wraps to cell 1"

# The shortest win: seven cells stand out of place, exactly the cells of blocks 1 and 4, so no
# fewer than two turns, block 1 and then block 4. The deal highlights block 1, which Space on
# cell 1 turns; block 4 is highlighted from cell 9 alone, four steps from cell 1 by any keys.
key alt+s
expect_board "Alt+S" "2 6 3 / 1 4 9 / 7 5 8"
key space
expect_board "Space on cell 1" "1 2 3 / 4 6 9 / 7 5 8"
echo "ok: Alt+S deals 2 6 3 / 1 4 9 / 7 5 8; Space on cell 1 turns block 1: 1 2 3 / 4 6 9 / 7 5 8"

# Each step: the key, the cell it brings the ring to, the block that cell highlights.
for step in "Right 2 1" "Down 5 1" "Tab 6 2" "Down 9 4"; do
    read -r name cell block <<<"$step"
    key "$name"
    shoot "to-cell-$cell" "$main"
    IFS=, read -r x y _ < <(focus_ring "$cell")
    [ "$(pixel "to-cell-$cell" "$x" "$y")" = "srgb(0,0,0)" ] || fail "$name did not bring the ring to cell $cell"
    highlighted=$(marked_blocks "to-cell-$cell")
    [ "$highlighted" = "$block" ] || fail "cell $cell, reached by $name, highlights block(s) '$highlighted', not $block"
    echo "ok: $name brings the ring to cell $cell and highlights block $block"
done

[ "$(count_windows "You Win !!")" -eq 0 ] || fail "a win was announced too early"
key space
expect_board "Space on cell 9" "1 2 3 / 4 5 6 / 7 8 9"
wait_window "You Win !!" 5 >/dev/null || fail "no win window after solving the board"
shoot won-screen
expect_pointer_outside
echo "ok: Space on cell 9 turns block 4 and the solved board opens 'You Win !!'; the pointer never moved"

press "$main" alt+e
expect_clean_exit "$game"
