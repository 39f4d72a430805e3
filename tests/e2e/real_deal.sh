#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as shipped, in a real X server: it opens, deals a game on Alt+S, repaints without
# the X server's shared memory, and ends on Alt+E.
# Usage: real_deal.sh TILVAR
source "$(dirname "$0")/lib/x_session.sh"
unset QT_XCB_NO_MITSHM  # the program's own choice is checked, not the caller's
start_game "$1"
shoot opened "$main"
press "$main" alt+s
shoot dealt "$main"
[ "$(changed_pixels opened dealt "$(board_region)")" -gt 500 ] || fail "Alt+S dealt no numbers"
sleep 1.2
shoot ticked "$main"
[ "$(changed_pixels dealt ticked 60x16+64+104)" -gt 0 ] || fail "the clock did not move"
echo "ok: Alt+S deals and the clock runs"

# Repaints go over the connection: a shared-memory backing store would map a segment the server
# made (MIT-SHM), and make every clock tick wait on the server. Xvfb offers MIT-SHM, so the
# program has to turn it down.
extensions=$(xdpyinfo -queryExtensions) || fail "xdpyinfo cannot list the X server's extensions"
grep -q '^ *MIT-SHM ' <<<"$extensions" || fail "the X server offers no MIT-SHM: nothing to turn down"
maps=$(cat "/proc/$game/maps") && [ -n "$maps" ] || fail "cannot read the program's memory map"
! grep -q '/memfd:xorg' <<<"$maps" || fail "the program repaints through shared memory: $(grep '/memfd:xorg' <<<"$maps")"
echo "ok: the program repaints without the X server's shared memory"
press "$main" alt+e
expect_clean_exit "$game"
echo "ok: Alt+E ends the program with status 0"
