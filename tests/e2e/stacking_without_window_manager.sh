#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On an X server with no window manager only the program itself raises its windows: a side window
# that stands behind the game comes above it again, with the keyboard focus, when opened once more.
# Usage: stacking_without_window_manager.sh SCRIPTED_TILVAR
export TILVAR_WM=none
source "$(dirname "$0")/lib/x_session.sh"
start_game "$1"

# Without a window manager a window has the keyboard focus only when given it.
key_in_game() { xdotool windowfocus --sync "$main" key --clearmodifiers "$1"; }
has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

key_in_game alt+a
about=$(wait_window "About Tilvar" 5) || fail "Alt+A opened no About window"
eventually above "$about" "$main" || fail "the About window opened behind the game"
xdotool windowraise "$main"
eventually above "$main" "$about" || fail "the game could not be raised above the About window"

key_in_game alt+a
eventually above "$about" "$main" || fail "About pressed again left the About window behind the game"
eventually has_focus "$about" || fail "About pressed again did not give the About window the focus"
[ "$(wait_window "About Tilvar")" = "$about" ] || fail "About pressed again opened another About window"
echo "ok: with no window manager, About pressed again brings the About window above the game"
