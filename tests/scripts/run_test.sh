#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/run on made-up machines: what it installs, how, and what it does next, by who runs it,
# the displays that are set and whether anything is missing.
# Usage: run_test.sh REPO
repo=$1
source "$(dirname "$0")/lib/fake_machine.sh"

# game: the game alone is built and started; picture: it is built and shown on a virtual screen
# (xvfb-run).
expect_outcome() {
    case $1 in
        game) grep -qx 'tilvar ' "$calls" || fail "did not start the game" ;;
        picture)
            grep -q '^xvfb-run ' "$calls" || fail "did not show the game on a virtual screen"
            ! grep -q '^tilvar ' "$calls" || fail "started the game with no display to show it"
            ;;
    esac
    [ "$status" -eq 0 ] || fail "exited $status"
    grep -q '^cmake .*-DBUILD_TESTING=OFF' "$calls" || fail "did not configure a build without the tests"
    grep -q '^cmake --build .*--target tilvar$' "$calls" || fail "did not build the game alone"
}

run_cases run \
    "root in an X session installs the game's packages and starts it       | root   | :1 | -         | every | run          | game" \
    "root in a Wayland session without X adds Qt's Wayland platform        | root   | -  | wayland-0 | every | run wayland  | game" \
    "root in a Wayland session with Xwayland needs no Wayland platform     | root   | :1 | wayland-0 | every | run          | game" \
    "root with no display adds the virtual screen and leaves a picture     | root   | -  | -         | every | run x_screen | picture" \
    "a user with sudo installs through sudo in an X session                | sudo   | :1 | -         | every | run          | game" \
    "a user with sudo gets the Wayland platform through sudo without X     | sudo   | -  | wayland-0 | every | run wayland  | game" \
    "a user with sudo and nothing missing calls no sudo                    | sudo   | -  | -         | none  | -            | picture" \
    "without root or sudo, under Wayland alone, it prints the command only | nobody | -  | wayland-0 | every | run wayland  | refused" \
    "without root or sudo, with no display, it prints the command only     | nobody | -  | -         | every | run x_screen | refused" \
    "without root or sudo but nothing missing, it builds and starts        | nobody | :1 | -         | none  | -            | game"
