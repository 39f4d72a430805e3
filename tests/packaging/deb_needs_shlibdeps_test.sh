#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where dpkg-shlibdeps is missing, cpack builds no .deb (it could not list the libraries the
# program needs) and says to install dpkg-dev. cpack runs with a PATH that holds every dpkg tool
# but dpkg-shlibdeps, so that a check looking for any other of them would find it and let cpack on.
# Usage: deb_needs_shlibdeps_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack=$(command -v cpack)
mkdir "$work/bin" "$work/out"
for tool in /usr/bin/dpkg*; do
    [ "${tool##*/}" = dpkg-shlibdeps ] || ln -s "$tool" "$work/bin/"
done
status=0
log=$(cd "$build" && env PATH="$work/bin" "$cpack" -G DEB -B "$work/out" 2>&1) || status=$?
printf '%s\n' "$log"
[ "$status" -ne 0 ] || fail "cpack exited 0 without dpkg-shlibdeps"
grep -q 'apt-get install dpkg-dev' <<<"$log" || fail "cpack's message does not name dpkg-dev"
[ -z "$(find "$work/out" -name '*.deb')" ] || fail "cpack wrote a .deb"
echo "ok: without dpkg-shlibdeps cpack builds nothing and names dpkg-dev"
