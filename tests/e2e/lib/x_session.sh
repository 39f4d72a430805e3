# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end scripts: a private X server with a window manager, and helpers that
# act on windows only from outside, as a person would.

set -euo pipefail

# A real X run, whatever platform the caller's environment names.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
start_run

# The backends of common.sh: a window is an X window id.
take_shot() { [ -n "${DISPLAY:-}" ] && /usr/bin/import -window "${2:-root}" "$1"; }
move_pointer() { xdotool mousemove --window "$@"; }
click_button() { xdotool click 1; }
find_window() {
    local found
    found=$(visible_windows "$1") || return 2
    [ -n "$found" ] && echo "$found"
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
    EVENTUALLY_S=15 eventually supports _NET_ACTIVE_WINDOW || fail "$1 did not start"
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
    "$1" >>"$game_log" 2>&1 &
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
    shoot first-paint "$1" && [ "$(pixel first-paint 10 10)" = "srgb(227,227,227)" ]
}

# Window $1 with its frame as "x y width height" on the screen; nothing when it cannot be told.
framed() {
    local x y width height left right top bottom
    read -r x y width height < <(geometry "$1") || return 1
    read -r left right top bottom < <(frame_extents "$1") || true  # none: no frame
    echo $((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))
}

# Prints the visible windows of the game ($game) whose title is exactly $1, one id a line, and
# nothing when there are none. The game's own only: from mutter 44 on, the window that frames
# one is a window of mutter's frames client with the same title. xdotool ends with status 1 both
# when nothing matches and when it cannot reach the X server; only the second prints an error,
# and fails here. A window that went while xdotool walked the tree (BadWindow) is no error: the
# search is made again, once.
visible_windows() {
    local errors=$XDG_RUNTIME_DIR/xdotool-search.err status found _
    for _ in 1 2; do
        status=0
        found=$(xdotool search --all --onlyvisible --pid "$game" --name "^$1\$" 2>"$errors") || status=$?
        grep -q BadWindow "$errors" || break
    done
    [ -z "$found" ] || echo "$found"
    if [ "$status" -gt 1 ] || [ -s "$errors" ]; then
        echo "xdotool search failed with status $status: $(cat "$errors")" >&2
        return 2
    fi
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

# Presses key $2 in window $1 once it has the keyboard focus: activated through the window
# manager, or, with none, focused directly (activation needs one).
press() {
    local focus=windowactivate
    [ "${TILVAR_WM:-openbox}" != none ] || focus=windowfocus
    xdotool "$focus" --sync "$1" key --clearmodifiers "$2"
    sleep 0.3
}
