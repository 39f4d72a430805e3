# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the tests that play the game on a headless Wayland desktop with a real pointer:
# a private session bus, the compositor (KWin, or mutter with PipeWire for its screen cast), a
# pointer and keyboard that act through the compositor's own input path, and screenshots. No
# tool can ask these compositors where a window stands, so windows are found on the
# screenshots by the pictures they show (find_picture).
#
# The caller sets TOOLS (the folder holding find_picture, and wayland/kwin_fake_input below it)
# and ASSETS (the pictures), and calls start_desktop.

set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
start_run
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state
# A session bus, PipeWire and Xwayland take longer to come up than a window does.
EVENTUALLY_S=${EVENTUALLY_S:-10}
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP XAUTHORITY

# The backends of common.sh: a window is where its client area stands on the screen, "X Y", and
# is found on a screenshot by what it shows (game, about or win), named after it.
take_shot() {
    case ${desktop:-} in
        "") return 1 ;;
        kwin) DISPLAY=":$kwin_x_display" /usr/bin/import -window root "$1" ;;
        *) drive shot "$1" ;;
    esac
}
move_pointer() {
    local left top
    read -r left top <<<"$1"
    drive move $((left + $2)) $((top + $3))
}
click_button() { drive click; }
find_window() {
    local picture part
    read -r picture part < <(picture_of "$1")
    shoot "$1" && "$TOOLS/find_picture" "$shots/$1.png" "$picture" "$part"
}

# Runs a command in the background in a process group of its own, which cleanup ends whole; its
# output goes to $1.log beside the shots.
spawn() {
    local log=$1
    shift
    setsid "$@" >"$shots/$log.log" 2>&1 &
    groups+=($!)
}


# Succeeds where Qt's Wayland platform draws GNOME's (Adwaita) title bar, as the game asks Qt
# (QT_PLUGINS_DIR: Qt's plugin folder).
gnome_title_bar_on_wayland() {
    compgen -G "${QT_PLUGINS_DIR:?}/wayland-decoration-client/*adwaita*" >/dev/null
}

# The screen is 1024 x 768 on every desktop.
screen_width=1024 screen_height=768

# Starts desktop $1 on a private session bus:
#   kwin    KWin, Wayland only
#   mutter  mutter, Wayland only (no Xwayland)
#   gnome   mutter with Xwayland, in a session that calls itself GNOME
start_desktop() {
    desktop=$1
    spawn bus dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    eventually test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start"
    export WAYLAND_DISPLAY=tilvar-$desktop-$$
    case $desktop in
        kwin) start_kwin ;;
        mutter) start_mutter --no-x11 ;;
        gnome) start_mutter && export XDG_CURRENT_DESKTOP=GNOME ;;
        *) fail "unknown desktop '$desktop'" ;;
    esac
}

# KWin draws its screen into a window on an X server of its own, where the screenshots are
# taken: headless (--virtual) and without a GPU, KWin 6 draws with QPainter, under which its
# own screenshot interface is not offered. Debian's kwin_wayland carries a file capability that
# a container may refuse to grant; a plain copy of it runs. Its pointer and keyboard are a
# fake-input client.
start_kwin() {
    mkfifo "$work/displayfd"
    setsid Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
        3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
    groups+=($!)
    read -r -t 10 kwin_x_display <"$work/displayfd" || fail "Xvfb did not start"
    cp /usr/bin/kwin_wayland "$work/kwin_wayland"
    spawn kwin env KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$work/kwin_wayland" --x11-display ":$kwin_x_display" \
        --width "$screen_width" --height "$screen_height" --socket "$WAYLAND_DISPLAY" --no-lockscreen
    eventually test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "KWin did not start: $(tail -n 3 "$shots/kwin.log")"
    start_driver "$TOOLS/wayland/kwin_fake_input"
}

# mutter records its monitor into PipeWire for the screen cast its remote-desktop input needs.
# Xwayland wants /tmp/.X11-unix as X servers make it; mutter tells the X display and its
# authority to the command it starts.
start_mutter() {
    spawn pipewire pipewire
    eventually test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start"
    spawn wireplumber wireplumber
    if [ "${1:-}" != --no-x11 ]; then
        [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
    fi
    spawn mutter mutter --wayland --headless --virtual-monitor "${screen_width}x$screen_height" \
        --wayland-display "$WAYLAND_DISPLAY" "$@" -- \
        sh -c 'echo "${DISPLAY:-} ${XAUTHORITY:-}" >"$XDG_RUNTIME_DIR/x-display"; exec sleep infinity'
    eventually test -s "$XDG_RUNTIME_DIR/x-display" || fail "mutter did not start: $(tail -n 3 "$shots/mutter.log")"
    read -r x_display x_authority <"$XDG_RUNTIME_DIR/x-display" || true
    if [ "${1:-}" != --no-x11 ]; then
        [ -n "$x_display" ] || fail "mutter started no Xwayland"
        export DISPLAY=$x_display XAUTHORITY=$x_authority
    fi
    start_driver "$(dirname "${BASH_SOURCE[0]}")/../wayland/mutter_remote_desktop.py" Meta-0
}

# The pointer and keyboard: a program that reads lines of words and answers each with "ok".
start_driver() {
    mkfifo "$work/to-driver" "$work/from-driver"
    spawn driver sh -c 'in=$0 out=$1; shift; exec "$@" <"$in" >"$out"' "$work/to-driver" "$work/from-driver" "$@"
    exec {to_driver}>"$work/to-driver" {from_driver}<"$work/from-driver"
}

# Acts out one line of words (move X Y, click, key CODE...), once the compositor took it.
drive() {
    local answer=
    echo "$*" >&"$to_driver"
    read -r -t 30 answer <&"$from_driver" || true
    [ "$answer" = ok ] || fail "the pointer and keyboard did not do '$*': ${answer:-no answer} $(tail -n 2 "$shots/driver.log")"
}

# The evdev code of the Enter key.
key_enter=28

# What each window shows unscaled and uncovered when it stands in front: the game window its
# title banner, the side windows their whole pictures. As "PICTURE WxH+X+Y".
picture_of() {
    case $1 in
        game) echo "$ASSETS/background.gif 380x40+20+14" ;;
        about) echo "$ASSETS/about.gif 320x300+0+0" ;;
        win) echo "$ASSETS/win.gif 448x268+0+0" ;;
    esac
}

# As wait_window (within $2 seconds, 10 unless given), once window $1 stands still: a new window
# may first show where the compositor maps it and then move where it places it.
wait_placed() {
    local place settled
    place=$(wait_window "$1" "${2:-10}") || return 1
    for _ in $(seq 20); do
        sleep 0.3
        settled=$(wait_window "$1") || return 1
        [ "$settled" = "$place" ] && { echo "$place"; return 0; }
        place=$settled
    done
    return 1
}
