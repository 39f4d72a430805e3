#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where dpkg-shlibdeps is missing, cpack builds no .deb (it could not list the libraries the
# program needs) and says to install dpkg-dev. The tool is hidden in a mount namespace of the
# test's own.
# Usage: deb_needs_shlibdeps_test.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

shlibdeps=$(command -v dpkg-shlibdeps) || fail "dpkg-shlibdeps is not installed, so there is nothing to hide"
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --map-root-user --mount)
status=0
log=$(cd "$build" && "${namespace[@]}" bash -c 'mount --bind /dev/null "$1" && exec cpack -G DEB -B "$2"' \
    hide "$shlibdeps" "$out" 2>&1) || status=$?
printf '%s\n' "$log"
[ "$status" -ne 0 ] || fail "cpack exited 0 without dpkg-shlibdeps"
grep -q 'apt-get install dpkg-dev' <<<"$log" || fail "cpack's message does not name dpkg-dev"
[ -z "$(find "$out" -name '*.deb')" ] || fail "cpack wrote a .deb"
echo "ok: without dpkg-shlibdeps cpack builds nothing and names dpkg-dev"
