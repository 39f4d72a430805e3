#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every file of the source $1 states its copyright and licence (reuse lint). In a git checkout
# reuse lints what git tracks; in an unpacked release there is no git to tell the source from
# the build folder $2 beside it, so a copy of the source without that folder is linted.
# Usage: reuse_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
    exec reuse --root "$source" lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
tar -C "$source" --exclude="./$(realpath --relative-to="$source" "$build")" -cf - . | tar -C "$copy" -xf -
reuse --root "$copy" lint
