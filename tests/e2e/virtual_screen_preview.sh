#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What scripts/run does where there is no display: the game runs on a virtual screen, deals, is
# photographed and ends by itself with status 0.
# Usage: virtual_screen_preview.sh TILVAR
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
shot=$(mktemp -d)/preview.png
trap 'rm -rf "$(dirname "$shot")"' EXIT
repo_root=$(cd "$(dirname "$0")/../.." && pwd)
env -u DISPLAY -u WAYLAND_DISPLAY xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
    "$repo_root/scripts/lib/show_on_virtual_screen.sh" "$1" "$shot" || fail "the run ended with status $?"
size=$(/usr/bin/identify -format '%wx%h' "$shot")
[ "$size" = 421x400 ] || fail "the picture is $size, not the 421x400 window"
# A dealt board shows a yellow marker; the window before a deal has none.
yellow=$(/usr/bin/convert "$shot" -fill black +opaque 'rgb(255,255,0)' -fill white -opaque 'rgb(255,255,0)' -format '%[fx:round(mean*w*h)]' info:)
[ "$yellow" -gt 1000 ] || fail "no game was dealt in the picture"
echo "ok: the game ran on a virtual screen, dealt, and ended with status 0"
