#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build folder $1, checks its fields and contents, then plays
# the program it holds in a real X server with the end-to-end script $2.
set -euo pipefail
build_dir=$1
e2e_script=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/tilvar_*.deb) || fail "no package was built"
echo "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tilvar ] || fail "package name: $(field Package)"
[ "$(field Version)" = 1.0.0.0 ] || fail "version: $(field Version)"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt widgets library: $(field Depends)"
field Depends | grep -q 'libc6' || fail "Depends was not worked out from the libraries: $(field Depends)"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in \
    ./usr/bin/tilvar \
    ./usr/share/applications/io.github.tilvar.Tilvar.desktop \
    ./usr/share/metainfo/io.github.tilvar.Tilvar.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/io.github.tilvar.Tilvar.png \
    ./usr/share/icons/hicolor/32x32/apps/io.github.tilvar.Tilvar.png \
    ./usr/share/icons/hicolor/48x48/apps/io.github.tilvar.Tilvar.png \
    ./usr/share/icons/hicolor/scalable/apps/io.github.tilvar.Tilvar.svg; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
echo "ok: fields and contents"

dpkg-deb -x "$deb" "$out/root"
"$e2e_script" "$out/root/usr/bin/tilvar"
