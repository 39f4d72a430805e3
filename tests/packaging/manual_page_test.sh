#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page $1 renders without a single warning: from groff with every warning on, and from
# man the way lintian reads it.
set -euo pipefail
page=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

warnings=$(groff -ww -z -man "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about $page:"$'\n'"$warnings"

whatis=$(lexgrog "$page")
grep -q ': "tilvar - ' <<<"$whatis" || fail "no whatis entry for tilvar: $whatis"
echo "ok: $page renders cleanly; $whatis"
