#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as shipped, in a real X server: it opens, deals a game on Alt+S, and ends on Alt+E.
# Usage: real_deal.sh TILVAR
source "$(dirname "$0")/lib/x_session.sh"
start_game "$1"
shoot opened "$main"
press "$main" alt+s
shoot dealt "$main"
[ "$(changed_pixels opened dealt "$(board_region)")" -gt 500 ] || fail "Alt+S dealt no numbers"
sleep 1.2
shoot ticked "$main"
[ "$(changed_pixels dealt ticked 60x16+64+104)" -gt 0 ] || fail "the clock did not move"
echo "ok: Alt+S deals and the clock runs"

press "$main" alt+e
expect_clean_exit "$game"
echo "ok: Alt+E ends the program with status 0"
