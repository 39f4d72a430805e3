#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The AppStream metainfo $1 validates with every pedantic note on and draws not one note. The one
# exception is AppStream before 1.0 (Debian 12), which does not know the <developer> element
# that software centres now read, and says so as an info; 1.0 in turn reports the older
# <developer_name> as deprecated, so the file keeps the element of today.
set -euo pipefail
metainfo=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "$metainfo is not valid:"$'\n'"$report"
notes=$(grep -E '^[EWIP]: ' <<<"$report" || true)
version=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9.]+' | head -n 1)
if dpkg --compare-versions "$version" lt 1.0; then
    notes=$(grep -vE '^I: [^ ]+ unknown-tag developer$' <<<"$notes" || true)
fi
[ -z "$notes" ] || fail "appstreamcli $version notes on $metainfo:"$'\n'"$notes"
echo "ok: $metainfo validates with no note under appstreamcli $version --pedantic"
