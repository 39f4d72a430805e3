# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end scripts: a private X server with a window manager, and helpers that
# act on windows only from outside, as a person would.

set -euo pipefail

# A real X run, whatever platform the caller's environment names.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
shots=${SHOTS_DIR:-$(mktemp -d)}
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
rm -rf "$shots"
mkdir -p "$shots"
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
groups=()

# Whatever was started is ended before the runtime folder goes: xfwm4's settings daemon, and the
# accessibility bus the launcher started, write there as they end, and a write under way would
# keep the folder from being removed. Each process and group gets 5 s, then is killed.
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${groups[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
    for pid in "${groups[@]}"; do
        for _ in $(seq 50); do kill -0 -- "-$pid" 2>/dev/null && sleep 0.1 || break; done
        kill -KILL -- "-$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null && sleep 0.1 || break; done
        kill -KILL "$pid" 2>/dev/null || true
    done
    rm -rf "$XDG_RUNTIME_DIR" 2>/dev/null || { sleep 1; rm -rf "$XDG_RUNTIME_DIR"; }
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$shots/game.log" ] && { echo "the game's last messages:"; tail -n 5 "$shots/game.log"; } >&2
    [ -n "${DISPLAY:-}" ] && /usr/bin/import -window root "$shots/failure.png" 2>/dev/null || true
    echo "screen at the failure: $shots/failure.png" >&2
    exit 1
}

# Starts Xvfb on a free display number, XVFB_SCREEN big (1024x768x24 unless set), and the window
# manager TILVAR_WM on it: openbox (the default), xfwm4, kwin, mutter, or none at all.
start_x() {
    local fifo=$XDG_RUNTIME_DIR/displayfd
    mkfifo "$fifo"
    # -noreset: the server keeps its RandR monitors when a short-lived client such as xrandr leaves.
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    pids+=($!)
    local number
    read -r -t 10 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
    start_window_manager "${TILVAR_WM:-openbox}"
}

# Each window manager runs in a session bus of its own (xfwm4 needs one to offer window
# activation) and in a process group of its own, so that the bus goes with it.
start_window_manager() {
    local command
    case $1 in
        openbox) command=(openbox) ;;
        xfwm4) command=(xfwm4) ;;
        kwin) command=(env KWIN_COMPOSE=N kwin_x11) ;;
        mutter) command=(mutter --x11 --replace) ;;
        none) return 0 ;;
        *) fail "unknown window manager '$1'" ;;
    esac
    # Its settings start from the defaults, in a folder of this run.
    XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache \
        setsid dbus-run-session -- "${command[@]}" >"$shots/window-manager.log" 2>&1 &
    groups+=($!)
    for _ in $(seq 150); do
        supports _NET_ACTIVE_WINDOW && return 0
        sleep 0.1
    done
    fail "$1 did not start"
}

# Succeeds when the running window manager announces the EWMH atom $1.
supports() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -qw "$1"; }

# Starts the accessibility bus for this X server and waits until it answers as org.a11y.Bus: a
# call to that name before then would have D-Bus start another bus launcher, one that knows no
# display, whose registry then cannot move the pointer for a screen reader.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    pids+=($!)
    has_bus() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
    }
    eventually has_bus || fail "the accessibility bus did not start"
}

# Starts the program $1 on a fresh X server; sets $game to its process and $main to its window.
start_game() {
    start_x
    launch_game "$1"
}

# Starts the program $1 on the X server already running; sets $game and $main.
# The game's messages go to game.log beside the shots: Qt's accessibility bridge can print
# hundreds of lines under a screen reader, which would bury the reason a test failed.
launch_game() {
    "$1" >>"$shots/game.log" 2>&1 &
    game=$!
    pids+=("$game")
    main=$(wait_window "$main_title") || fail "the main window did not appear"
}


# The stacking order, bottom first, as decimal window ids: the window manager's, or with none the
# X server's own order of the top-level windows (which xwininfo lists top first).
stacking() {
    if [ "${TILVAR_WM:-openbox}" = none ]; then
        xwininfo -root -children | grep -o '^ *0x[0-9a-f]*' | tac
    else
        xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'
    fi | while read -r id; do echo $((id)); done
}

# Succeeds when window $1 stands above window $2 in the stacking order.
above() {
    local order
    order=$(stacking)
    local upper lower
    upper=$(grep -nx "$1" <<<"$order" | cut -d: -f1)
    lower=$(grep -nx "$2" <<<"$order" | cut -d: -f1)
    [ -n "$upper" ] && [ -n "$lower" ] && [ "$upper" -gt "$lower" ]
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# The window manager's frame around window $1 as "left right top bottom", once it has one.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '= .*' | tr -d '=,'
}

# Succeeds once window $1 has a frame with a title bar: window managers announce a frame of
# nothing (0 0 0 0) for a window they leave bare.
has_title_bar() {
    local top
    read -r _ _ top _ < <(frame_extents "$1") && [ "$top" -gt 0 ]
}

# Succeeds once the game window $1 shows its background picture, as a player first sees it.
painted() {
    shoot "$1" first-paint && [ "$(pixel first-paint 10 10)" = "srgb(227,227,227)" ]
}

# Centre of window $1 with its frame, as "x y" doubled (to keep the half pixels).
doubled_frame_centre() {
    local x y width height left right top bottom
    read -r x y width height < <(geometry "$1") || return 1
    read -r left right top bottom < <(frame_extents "$1") || true  # none: no frame
    echo $((2 * (x - left) + width + left + right)) $((2 * (y - top) + height + top + bottom))
}

# Fails unless window $1, frame included, is centred on the point $2,$3 within 2 px.
expect_centred_on() {
    local what=$4 centre_x centre_y
    read -r centre_x centre_y < <(doubled_frame_centre "$1") || fail "cannot tell where $what stands"
    local dx=$((centre_x - 2 * $2)) dy=$((centre_y - 2 * $3))
    [ ${dx#-} -le 4 ] && [ ${dy#-} -le 4 ] ||
        fail "$what is centred at $((centre_x / 2)),$((centre_y / 2)), not $2,$3"
}

# Clicks a bare spot of the game window's background, away from every control.
click_game_background() { xdotool mousemove --window "$main" 10 10 click 1; }

# Prints the visible windows of the game ($game) whose title is exactly $1, one id a line, and
# nothing when there are none. The game's own only: from mutter 44 on, the window that frames
# one is a window of mutter's frames client with the same title. xdotool ends with status 1 both
# when nothing matches and when it cannot reach the X server; only the second prints an error,
# and fails here.
visible_windows() {
    local errors=$XDG_RUNTIME_DIR/xdotool-search.err status=0
    xdotool search --all --onlyvisible --pid "$game" --name "^$1\$" 2>"$errors" || status=$?
    if [ "$status" -gt 1 ] || [ -s "$errors" ]; then
        echo "xdotool search failed with status $status: $(cat "$errors")" >&2
        return 2
    fi
}

# Prints the visible windows whose title is exactly $1, waiting up to $2 seconds for one.
wait_window() {
    local title=$1 seconds=${2:-10} found
    for _ in $(seq $((seconds * 10))); do
        found=$(visible_windows "$title") || return 2
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}

# Succeeds once no visible window has the title $1 (waiting up to 5 s).
wait_gone() {
    local found
    for _ in $(seq 50); do
        found=$(visible_windows "$1") || return 2
        [ -z "$found" ] && return 0
        sleep 0.1
    done
    return 1
}

# The number of visible windows titled $1; prints nothing when they cannot be counted.
count_windows() {
    local found
    found=$(visible_windows "$1") || return 2
    wc -w <<<"$found"
}

# Window geometry as "x y width height" of its client area on the screen; nothing (so that a
# read of it fails) when xwininfo cannot tell.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /^  Width/{w=$NF} /^  Height/{h=$NF} END{if (h == "") exit 1; print x, y, w, h}'
}

# Saves the window's picture as $shots/$2.png.
shoot() { /usr/bin/import -window "$1" "$shots/$2.png"; }

# Colour of one pixel of a saved shot, as ImageMagick names it, e.g. srgb(255,255,0).
pixel() { /usr/bin/convert "$shots/$1.png" -format "%[pixel:p{$2,$3}]" info:; }

# Moves the pointer onto cell $2 (1..9) of the main window $1.
over_cell() {
    xdotool mousemove --window "$1" $(cell_centre "$2")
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
