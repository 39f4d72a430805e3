#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A monkey failure can be replayed: two runs with one seed issue the same storm, action for action,
# and another seed a different one. The monkey draws its storm here without a display (--dry-run),
# each run a process of its own, as two real runs would be.
# Usage: monkey_replay_test.sh MONKEY_SCRIPT
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
monkey=$1

storm() { TILVAR_MONKEY_SEED=$1 "$monkey" --dry-run 3000; }
first=$(storm 4711)
again=$(storm 4711)
other=$(storm 4712)

[ "$(head -n 1 <<<"$first")" = "monkey: seed 4711, 3000 actions (replay with TILVAR_MONKEY_SEED=4711)" ] ||
    fail "the run does not state its seed: $(head -n 1 <<<"$first")"
[ "$(grep -o 'sleep 0.01' <<<"$first" | wc -l)" -eq 3000 ] || fail "the storm does not hold 3000 actions"
[ "$first" = "$again" ] || fail "one seed gave two storms:"$'\n'"$(diff <(echo "$first") <(echo "$again") | head -n 4 | cut -c1-160)"
[ "$first" != "$other" ] || fail "seeds 4711 and 4712 gave the same storm"
echo "ok: seed 4711 gave the same 3000 actions twice, and seed 4712 others"
