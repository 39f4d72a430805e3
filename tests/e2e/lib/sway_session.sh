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
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
start_run

# The backends of common.sh: a window is where its client area stands on the output, "X Y", in
# logical pixels, and is found by its title. Each shot keeps sway's tree beside it, which tells
# where every window stood.
take_shot() {
    [ -n "${WAYLAND_DISPLAY:-}" ] && grim "$1" && { swaymsg -t get_tree >"${1%.png}-tree.json" || true; }
}
move_pointer() {
    local left top
    read -r left top <<<"$1"
    swaymsg -q seat - cursor set $((left + $2)) $((top + $3))
}
click_button() {
    swaymsg -q seat - cursor press button1
    swaymsg -q seat - cursor release button1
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
    EVENTUALLY_S=10 eventually sway_listens || fail "sway did not start: $(tail -n 3 "$work/sway.log")"
    export SWAYSOCK=$socket WAYLAND_DISPLAY=wayland-1
}
sway_listens() {
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'sway-ipc.*' | head -n 1)
    [ -n "$socket" ] && [ -S "$XDG_RUNTIME_DIR/wayland-1" ]
}

# Gives the seat a pointer with the client $1 (wayland_virtual_pointer), held until the end.
start_pointer() {
    "$1" >"$work/pointer.out" 2>&1 &
    pids+=($!)
    eventually grep -qx ready "$work/pointer.out" || fail "the virtual pointer did not start: $(cat "$work/pointer.out")"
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
find_window() {
    windows | awk -v title="$1" '{ name = $10; for (i = 11; i <= NF; ++i) name = name " " $i }
        name == title { print; found = 1 } END { exit !found }'
}

# The client area of the window titled $1, "X Y WIDTH HEIGHT".
client_area() { find_window "$1" | cut -d' ' -f2-5; }

# Succeeds when the window titled $1 has the focus and stands above every other window.
in_front() {
    local top
    top=$(windows | tail -n 1)
    [ "${top%% *}" = 1 ] && [ "$(cut -d' ' -f10- <<<"$top")" = "$1" ]
}
