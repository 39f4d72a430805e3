#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CTest knows the end-to-end tests this Debian release should have, and none it should not. The
# CMake that makes the tests decides some of them by what it finds (the X11 tests under mutter,
# made only where mutter still runs as an X11 window manager): a slip there drops tests without a
# word, and a test that does not exist cannot fail.
# Usage: expected_tests.sh BUILD_DIR
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

mutter_x11=(e2e.play_to_a_win.mutter e2e.stacking_and_placement.mutter e2e.placement_beside_panel.mutter)
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $release in
bookworm | trixie) present=("${mutter_x11[@]}") absent=() ;;  # mutter 43 and 48 run on X11 too
forky) present=() absent=("${mutter_x11[@]}") ;;                # mutter 49 is a Wayland compositor alone
*) fail "no list of the tests that Debian '$release' should have: add its row here" ;;
esac

known=$(ctest --test-dir "$1" --show-only | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$known" ] || fail "CTest lists no test in $1"
for test in "${present[@]}"; do
    grep -qxF "$test" <<<"$known" || fail "$test should run on Debian $release, but CTest does not know it"
done
for test in "${absent[@]}"; do
    ! grep -qxF "$test" <<<"$known" || fail "$test cannot pass on Debian $release, yet CTest has it"
done
echo "ok: CTest knows the tests Debian $release should have (${present[*]:-none conditional}) and not the ones it should not (${absent[*]:-none})"
