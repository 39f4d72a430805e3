#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks of lib/common.sh, each made to see a case that must fail as well as one that must
# pass: a helper that cannot fail would let every end-to-end test that leans on it pass blind.
# Needs no display: each row runs in a shell of its own with the library sourced, the screenshot
# backend a stub that succeeds.
set -uo pipefail
export TILVAR_RELEASE=${TILVAR_RELEASE:-1.0}
library=$(dirname "$0")/lib/common.sh
source "$(dirname "$0")/../support/case_table.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two 4x4 pictures that differ in one pixel, for changed_pixels.
/usr/bin/convert -size 4x4 xc:white "$work/plain.png"
/usr/bin/convert "$work/plain.png" -fill black -draw 'point 2,1' "$work/dotted.png"

# A window of 100 x 50 whose centre should stand at 500,400, within 2 px.
centred_at() { expect_centred "the window" "$1 $2 100 50" 500 400 2; }

# what is checked | the status it must end with | the command, run with the library sourced
rows=(
    "fail ends the test with status 1                  | 1 | fail 'a check failed'"
    "expect_centred passes a centred window            | 0 | centred_at 450 375"
    "expect_centred passes a window 2 px off           | 0 | centred_at 452 373"
    "expect_centred fails a window 40 px too high      | 1 | centred_at 450 335"
    "expect_centred fails a window 40 px too low       | 1 | centred_at 450 415"
    "expect_centred fails a window 40 px to the left   | 1 | centred_at 410 375"
    "expect_centred fails a window 40 px to the right  | 1 | centred_at 490 375"
    "eventually passes once the command succeeds       | 0 | eventually true"
    "eventually gives up on a command that never does  | 1 | EVENTUALLY_S=1 eventually false"
    "changed_pixels counts the one pixel that differs  | 0 | [ \"\$(changed_pixels plain dotted 4x4+0+0)\" = 1 ]"
    "changed_pixels counts none between equal pictures | 0 | [ \"\$(changed_pixels plain plain 4x4+0+0)\" = 0 ]"
)

failures=0
for row in "${rows[@]}"; do
    read_row "$row" what expected command
    (
        source "$library"
        shots=$work
        take_shot() { cp "$work/plain.png" "$1"; }
        eval "$command"
    ) >/dev/null 2>&1
    status=$?
    if [ "$status" -eq "$expected" ]; then
        echo "ok: $what"
    else
        echo "FAIL: $what: it ended with status $status, not $expected" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
