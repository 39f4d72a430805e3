# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the Wayland end-to-end scripts: a headless sway with no X server, a real pointer
# (wayland_virtual_pointer gives the seat one, swaymsg moves and clicks it), and helpers that read
# places, focus and stacking from sway's tree. Source it with the script's own arguments, every
# one a program the script runs; the script then finds them in "${programs[@]}".

set -euo pipefail

# sway will not run as root. As root, the script runs again as nobody, on copies of itself, of
# this library and of its programs in a folder nobody may read (the build folder may not be);
# the screenshots are copied back afterwards.
if [ "$(id -u)" -eq 0 ]; then
    stage=$(mktemp -d)
    chmod 755 "$stage"
    mkdir "$stage/lib" "$stage/shots"
    cp "$0" "$stage/"
    cp "$(dirname "${BASH_SOURCE[0]}")"/*.sh "$stage/lib/"
    cp "$@" "$stage/"
    staged=()
    for program in "$@"; do staged+=("$stage/$(basename "$program")"); done
    chown nobody "$stage/shots"
    status=0
    setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env env SHOTS_DIR="$stage/shots" TILVAR_RELEASE="$TILVAR_RELEASE" \
        "$stage/$(basename "$0")" "${staged[@]}" || status=$?
    if [ -n "${SHOTS_DIR:-}" ]; then
        rm -rf "$SHOTS_DIR"
        mkdir -p "$SHOTS_DIR"
        cp -r "$stage/shots/." "$SHOTS_DIR/"
    fi
    rm -rf "$stage"
    exit "$status"
fi

programs=("$@")
work=$(mktemp -d)
shots=${SHOTS_DIR:-$work/shots}
mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/game.log" ] && tail -n 5 "$work/game.log" >&2
    if [ -n "${WAYLAND_DISPLAY:-}" ] && grim "$shots/failure.png" 2>/dev/null; then
        echo "screen at the failure: $shots/failure.png" >&2
        swaymsg -t get_tree >"$shots/failure-tree.json" 2>/dev/null || true
    fi
    exit 1
}

# Starts sway headless on one output of 1024 x 768 logical pixels at the whole scale $1 (1 unless
# given), its default configuration otherwise, and no Xwayland.
start_sway() {
    local scale=${1:-1}
    printf 'output HEADLESS-1 resolution %dx%d scale %d\nxwayland disable\n' \
        $((1024 * scale)) $((768 * scale)) "$scale" >"$work/sway.conf"
    env -u DISPLAY WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$work/sway.conf" >"$work/sway.log" 2>&1 &
    pids+=($!)
    local socket=
    for _ in $(seq 100); do
        socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*' | head -n 1)
        [ -n "$socket" ] && [ -S "$XDG_RUNTIME_DIR/wayland-1" ] && break
        sleep 0.1
    done
    [ -n "$socket" ] || fail "sway did not start: $(tail -n 3 "$work/sway.log")"
    export SWAYSOCK=$socket WAYLAND_DISPLAY=wayland-1
}

# Gives the seat a pointer with the client $1 (wayland_virtual_pointer), held until the end.
start_pointer() {
    "$1" >"$work/pointer.out" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do
        grep -qx ready "$work/pointer.out" && return 0
        sleep 0.1
    done
    fail "the virtual pointer did not start: $(cat "$work/pointer.out")"
}

# Moves the pointer to $1,$2 on the output (logical pixels), as a person's mouse would.
point() {
    swaymsg -q seat - cursor set "$1" "$2"
    sleep 0.15
}

# Clicks the left button at $1,$2.
click_at() {
    point "$1" "$2"
    swaymsg -q seat - cursor press button1
    swaymsg -q seat - cursor release button1
    sleep 0.2
}

# The windows sway shows, bottom first as they stack, one a line: "FOCUSED CLIENT FRAME TITLE",
# FOCUSED 1 or 0, CLIENT the client area and FRAME the whole window with what sway draws around
# it (title bar, border), each as "X Y WIDTH HEIGHT" on the output in logical pixels.
windows() {
    swaymsg -t get_tree -r | python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        r, w, title = node["rect"], node["window_rect"], node["deco_rect"]
        print(int(node["focused"]), r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
              r["x"], r["y"] - title["height"], r["width"], r["height"] + title["height"], node["name"])
    for child in node["nodes"] + node["floating_nodes"]:
        walk(child)
walk(json.load(sys.stdin))'
}

# The line of windows() for the window titled $1; fails when there is none.
window() {
    windows | awk -v title="$1" '{ name = $10; for (i = 11; i <= NF; ++i) name = name " " $i }
        name == title { print; found = 1 } END { exit !found }'
}

# Succeeds once a window titled $1 is shown ($2 = yes) or gone ($2 = no), within 5 s.
wait_window() {
    for _ in $(seq 50); do
        if window "$1" >/dev/null; then [ "$2" = yes ] && return 0; else [ "$2" = no ] && return 0; fi
        sleep 0.1
    done
    return 1
}

# Succeeds when the window titled $1 has the focus and stands above every other window.
in_front() {
    local top
    top=$(windows | tail -n 1)
    [ "${top%% *}" = 1 ] && [ "$(cut -d' ' -f10- <<<"$top")" = "$1" ]
}


# Fails unless the client area of the window titled $1 is centred on the point $2,$3 within 1 px.
expect_centred_on() {
    local x y width height
    read -r _ x y width height _ < <(window "$1")
    local dx=$((2 * x + width - 2 * $2)) dy=$((2 * y + height - 2 * $3))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] ||
        fail "'$1' is centred at $(((2 * x + width) / 2)),$(((2 * y + height) / 2)), not $2,$3"
}

# Saves the screen as $shots/$1.png.
shoot() { grim "$shots/$1.png"; }

