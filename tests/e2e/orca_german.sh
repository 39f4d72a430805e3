#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Orca tells a German player's game in German: the scripted game under LANGUAGE=de, with
# speech-dispatcher's language German, deals 2 6 3 / 1 4 9 / 7 5 8 on Alt+S and turns block 1 on a
# click of cell 1; Orca says the deal's and the turn's news as the game words them in German. The
# transcript is kept as orca-transcript.txt beside the shots.
# Usage: orca_german.sh SCRIPTED_TILVAR
if [ -z "${TILVAR_OWN_BUS:-}" ]; then
    TILVAR_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
here=$(dirname "$0")
source "$here/lib/orca_session.sh"

# The game in German; what Orca says is read here as UTF-8.
export LANGUAGE=de LC_ALL=C.UTF-8
start_x
start_accessibility_bus
start_speech de
# Orca asks speech-dispatcher for the language of its locale, which it reads from LC_ALL; the
# locale need not be installed for that.
LC_ALL=de_DE.UTF-8 start_orca
step "the game starts" launch_game "$1"
xdotool windowactivate --sync "$main"

step "the deal (Alt+S)" chord alt s
expect_saying "the deal" "Neues Spiel. Zeile 1: 2, 6, 3. Zeile 2: 1, 4, 9. Zeile 3: 7, 5, 8. Richtige Plätze: 2"
step "a click on cell 1" click_cell "$main" 1
expect_saying "the turn" "Block 1 gedreht: 1, 2, 4, 6. Richtige Plätze: 5"
echo "ok: Orca says the deal and the turn in German"
stop_orca
