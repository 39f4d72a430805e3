# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end scripts: a private X server with a window manager, and helpers that
# act on windows only from outside, as a person would.

set -euo pipefail

shots=${SHOTS_DIR:-$(mktemp -d)}
rm -rf "$shots"
mkdir -p "$shots"
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
pids=()

cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && /usr/bin/import -window root "$shots/failure.png" 2>/dev/null || true
    echo "screen at the failure: $shots/failure.png" >&2
    exit 1
}

# Starts Xvfb on a free display number and openbox on it.
start_x() {
    local fifo=$XDG_RUNTIME_DIR/displayfd
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    pids+=($!)
    local number
    read -r -t 10 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    openbox >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# Starts the program $1 on a fresh X server; sets $game to its process and $main to its window.
start_game() {
    start_x
    "$1" &
    game=$!
    pids+=("$game")
    main=$(wait_window "Tilvar 1.0") || fail "the main window did not appear"
}

# Prints the visible windows whose title is exactly $1, waiting up to $2 seconds for one.
wait_window() {
    local title=$1 seconds=${2:-10} found
    for _ in $(seq $((seconds * 10))); do
        found=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Succeeds once no visible window has the title $1 (waiting up to 5 s).
wait_gone() {
    for _ in $(seq 50); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true)" ] && return 0
        sleep 0.1
    done
    return 1
}

count_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

# Window geometry as "x y width height" of its client area on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /^  Width/{w=$NF} /^  Height/{h=$NF} END{print x, y, w, h}'
}

# Saves the window's picture as $shots/$2.png.
shoot() { /usr/bin/import -window "$1" "$shots/$2.png"; }

# Colour of one pixel of a saved shot, as ImageMagick names it, e.g. srgb(255,255,0).
pixel() { /usr/bin/convert "$shots/$1.png" -format "%[pixel:p{$2,$3}]" info:; }

# Number of pixels that differ between two saved shots within a region "WxH+X+Y".
changed_pixels() {
    /usr/bin/convert "$shots/$1.png" -crop "$3" +repage "$shots/crop-a.png"
    /usr/bin/convert "$shots/$2.png" -crop "$3" +repage "$shots/crop-b.png"
    /usr/bin/compare -metric AE "$shots/crop-a.png" "$shots/crop-b.png" null: 2>&1 || true
}

# Moves the pointer onto cell $2 (1..9) of the main window $1.
over_cell() {
    local cell=$(($2 - 1))
    xdotool mousemove --window "$1" $((152 + 80 * (cell % 3) + 36)) $((112 + 80 * (cell / 3) + 36))
    sleep 0.15
}

click_cell() {
    over_cell "$1" "$2"
    xdotool click 1
    sleep 0.15
}

press() {
    xdotool windowactivate --sync "$1" key --clearmodifiers "$2"
    sleep 0.3
}

# Waits up to 5 s for process $1 to end and checks its status is 0.
expect_clean_exit() {
    local status=0
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "the program is still running after Exit Game"
    wait "$1" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
