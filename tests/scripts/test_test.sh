#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/test on made-up machines: it installs every package of the build and the tests, how
# depends on who runs it and not on the displays set, and then it builds with the tests and runs
# them through CTest.
# Usage: test_test.sh REPO
repo=$1
source "$(dirname "$0")/lib/fake_machine.sh"

# tests: the build with the tests is configured and CTest runs.
expect_outcome() {
    [ "$status" -eq 0 ] || fail "exited $status"
    grep -q '^cmake .*-DBUILD_TESTING=ON' "$calls" || fail "did not configure a build with the tests"
    grep -q '^ctest ' "$calls" || fail "did not run CTest"
}

all="run wayland x_screen test_build test"
run_cases test \
    "root installs everything the tests need and runs them          | root   | :1 | -         | every | $all | tests" \
    "root with no display installs the same                         | root   | -  | -         | every | $all | tests" \
    "a user with sudo installs it all through sudo                  | sudo   | -  | wayland-0 | every | $all | tests" \
    "without root or sudo it prints the command only                | nobody | :1 | wayland-0 | every | $all | refused" \
    "without root or sudo but nothing missing, it builds and tests  | nobody | -  | -         | none  | -    | tests"
