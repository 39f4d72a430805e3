#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The committed pictures must be exactly what the drawing program makes today.
set -euo pipefail
draw_assets=$1
assets=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$draw_assets" "$scratch"
diff -r "$assets" "$scratch"
echo "assets/ matches what draw_assets draws"
