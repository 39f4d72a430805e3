#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as shipped follows the desktop's language. Under LANGUAGE=de and LANGUAGE=zh_CN a
# screen reader finds the buttons, a cell, the count and the clock named in German and in
# Chinese, and the window shows other captions than English's beside the same board; under a
# language the game does not speak (LANGUAGE=xx) the window is English's, pixel for pixel.
# The English run is read too, so that a machine whose own locale the game speaks fails here
# rather than passing on a baseline that is not English.
# Usage: languages.sh TILVAR
if [ -z "${TILVAR_OWN_BUS:-}" ]; then
    TILVAR_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/lib/x_session.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8
start_x
start_accessibility_bus

# Starts the game under LANGUAGE=$1 ("" for none), waits for its first paint, saves its window as
# $2.png, and leaves it by keys that every language shares (Tab to Exit Game, Space).
shoot_in() {
    if [ -n "$1" ]; then export LANGUAGE=$1; else unset LANGUAGE; fi
    launch_game "$program"
    eventually painted "$main" || fail "the window under LANGUAGE=$1 was never painted"
    shoot "$2" "$main"
}

leave() {
    xdotool windowactivate --sync "$main" key --delay 20 shift+Tab space
    expect_clean_exit "$game"
}

# Fails unless the running game has objects with each of the names given.
expect_names() {
    local names name
    names=$(/usr/bin/python3 "$(dirname "$0")/helpers/accessible_names.py") || fail "the game's names cannot be read"
    for name in "$@"; do
        grep -qxF "$name" <<<"$names" || fail "no object named '$name' under LANGUAGE=${LANGUAGE:-}; the names: $names"
    done
}

program=$1
shoot_in "" english
expect_names "Start Game" "About" "Exit Game" "Row 1, column 1: 0" "Correct position: 00" "Time: 00:00:00"
leave
shoot_in xx unknown
leave
[ "$(changed_pixels english unknown 421x400+0+0)" -eq 0 ] || fail "under LANGUAGE=xx the window is not English's"
echo "ok: under LANGUAGE=xx the window is English's, pixel for pixel"

# Under LANGUAGE=$1 (named $2), the window shows other captions beside the same board, and a
# screen reader reads the names given after those.
expect_spoken() {
    local language=$1 name=$2
    shift 2
    shoot_in "$language" "$name"
    [ "$(changed_pixels english "$name" 233x233+152+112)" -eq 0 ] || fail "the board differs in $name"
    [ "$(changed_pixels english "$name" 110x240+20+95)" -gt 200 ] || fail "the side panel shows the English captions under LANGUAGE=$language"
    echo "ok: under LANGUAGE=$language the side panel shows other captions beside the same board"
    expect_names "$@"
    echo "ok: under LANGUAGE=$language a screen reader reads the buttons, the cells, the count and the clock in $name"
    leave
}

expect_spoken de German "Spiel starten" "Über" "Beenden" "Zeile 1, Spalte 1: 0" "Richtige Plätze: 00" "Zeit: 00:00:00"
expect_spoken zh_CN Chinese "开始游戏" "关于" "退出游戏" "第 1 行，第 1 列：0" "位置正确：00" "时间：00:00:00"
