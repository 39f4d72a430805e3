#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Without root and without sudo, scripts/run and scripts/test install nothing and build nothing:
# each prints the one apt-get command that installs every missing package, and fails.
# Usage: without_root_test.sh REPO
set -euo pipefail
repo=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of the scripts that an unprivileged user can read; their build folder would be
# $work/build.
cp -r "$repo/scripts" "$work/"
chmod -R a+rX "$work/scripts"

# A PATH with the few tools the scripts decide with, no sudo, and a dpkg-query that finds no
# package installed and notes each name it is asked about.
bin=$work/bin
mkdir "$bin"
for tool in bash dirname basename grep id cat; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
cat >"$bin/dpkg-query" <<'FAKE'
#!/bin/bash
echo "${@: -1}" >>"$ASKED"
exit 1
FAKE
chmod 755 "$bin/dpkg-query"

# As root, the checks run as nobody.
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

for script in run test; do
    asked=$work/asked-$script
    install -m 666 /dev/null "$asked"
    status=0
    output=$("${as_user[@]}" env -i PATH="$bin" HOME="$work" ASKED="$asked" \
        "$work/scripts/$script" 2>&1) || status=$?
    printf '%s\n' "$output"
    [ -s "$asked" ] || fail "scripts/$script asked about no package"
    [ "$status" -ne 0 ] || fail "scripts/$script exited 0 with packages missing"
    command="    apt-get update && apt-get install --no-install-recommends $(paste -sd ' ' "$asked")"
    grep -qxF -- "$command" <<<"$output" || fail "scripts/$script did not print: $command"
    ! grep -q '^Installing missing packages' <<<"$output" || fail "scripts/$script said it installs"
    [ ! -e "$work/build" ] || fail "scripts/$script built"
    echo "ok: scripts/$script prints the apt-get command for all $(wc -l <"$asked") packages and stops"
done
