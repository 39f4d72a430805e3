#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game on a Wayland output at scale 2 (headless sway): it keeps its size in logical pixels
# and draws itself at twice the density, the pictures from their twice-size versions, instead
# of being drawn at scale 1 and magnified by the compositor.
# Usage: wayland_scale_2.sh TILVAR
source "$(dirname "$0")/lib/sway_session.sh"
start_sway 2

env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DEBUG=client "${programs[0]}" >"$game_log" 2>&1 &
pids+=($!)
wait_window "$main_title" >/dev/null || fail "the game window did not appear"
eventually in_front "$main_title" || fail "the game window did not get the focus"
read -r _ x y width height _ < <(find_window "$main_title")
[ "$width $height" = "421 400" ] || fail "client area is ${width}x$height logical pixels, not 421x400"
# Qt 6.4 tells the scale of its buffers with wl_surface.set_buffer_scale; Qt 6.8, where the
# compositor offers fractional scales, gives the surface a viewport of the window's size in
# logical pixels instead, onto which sway fits the twice-size buffer. (libwayland 1.23 writes
# an object's number after "#", older ones after "@".)
grep -qE 'set_buffer_scale\(2\)|wp_viewport[@#][0-9]+\.set_destination\(421, 400\)' "$game_log" ||
    fail "the game never tells sway its buffers are at scale 2"
grep -q 'create_buffer(new id wl_buffer[@#][0-9]*, [0-9]*, 842, 800,' "$game_log" ||
    fail "the game draws no 842 x 800 buffer for its window"
echo "ok: 421 x 400 logical pixels, drawn into 842 x 800 buffers at scale 2"

# A picture drawn at scale 1 and doubled shows in the shot as 2 x 2 squares of one colour each.
# The title banner, lettering with a glow, drawn at scale 2 shows far fewer of them.
sleep 0.5
shoot scale-2
banner=$((2 * 396))x$((2 * 46))+$((2 * (x + 13)))+$((2 * (y + 11)))
share=$(/usr/bin/convert "$shots/scale-2.png" -crop "$banner" +repage ppm:- | python3 -c '
import sys
header = sys.stdin.buffer.read()
_, width, height, _, pixels = header.split(maxsplit=4)
width, height = int(width), int(height)
pixels = pixels[-width * height * 3:]
def at(x, y): return pixels[3 * (y * width + x):3 * (y * width + x) + 3]
squares = [at(x, y) == at(x + 1, y) == at(x, y + 1) == at(x + 1, y + 1)
           for y in range(0, height - 1, 2) for x in range(0, width - 1, 2)]
print(round(100 * (1 - sum(squares) / len(squares))))')
[ "$share" -ge 20 ] || fail "only $share % of the banner's 2 x 2 squares hold more than one colour: it is magnified"
echo "ok: the banner is drawn at scale 2 ($share % of its 2 x 2 squares hold detail)"
