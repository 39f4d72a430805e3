#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build folder $1, checks its fields and contents against the
# project version $2, has lintian check it, then plays the program it holds in a real X server
# with the end-to-end script $3.
set -euo pipefail
build_dir=$1
version=$2
e2e_script=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/tilvar_*.deb) || fail "no package was built"
echo "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tilvar ] || fail "package name: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version: $(field Version), not $version"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
for dependency in fonts-liberation libqt6widgets6 libc6; do
    field Depends | grep -q "\b$dependency\b" || fail "Depends lacks $dependency: $(field Depends)"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends), not qt6-wayland"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in \
    ./usr/games/tilvar \
    ./usr/share/applications/io.github.tilvar.Tilvar.desktop \
    ./usr/share/metainfo/io.github.tilvar.Tilvar.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/io.github.tilvar.Tilvar.png \
    ./usr/share/icons/hicolor/32x32/apps/io.github.tilvar.Tilvar.png \
    ./usr/share/icons/hicolor/48x48/apps/io.github.tilvar.Tilvar.png \
    ./usr/share/icons/hicolor/scalable/apps/io.github.tilvar.Tilvar.svg \
    ./usr/share/doc/tilvar/copyright \
    ./usr/share/doc/tilvar/changelog.gz \
    ./usr/share/man/man6/tilvar.6.gz; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
! grep -q '^\./usr/bin/' <<<"$contents" || fail "the package puts a program in /usr/bin: Debian keeps games in /usr/games"
echo "ok: fields and contents"

# lintian ends with status 2 when it finds an error or a warning and with others when it cannot
# check at all (missing, or crashed): only 0 passes. Its scratch files go to a folder of this run.
mkdir "$out/lintian-tmp"
status=0
report=$(TMPDIR=$out/lintian-tmp lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) || status=$?
echo "$report"
[ "$status" -ne 2 ] || fail "lintian reports errors or warnings"
[ "$status" -eq 0 ] || fail "lintian could not check the package (status $status)"
echo "ok: lintian reports no error and no warning"

dpkg-deb -x "$deb" "$out/root"
"$e2e_script" "$out/root/usr/games/tilvar"
