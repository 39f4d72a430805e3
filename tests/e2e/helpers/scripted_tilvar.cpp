// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as shipped, except that every Start Game deals the same board: two turns from
// solved, block 1 and then block 4. End-to-end tests play it to a win from outside.

#include "board_grid.h"
#include "game_app.h"
#include "scripted_random.h"

int main(int argc, char* argv[])
{
    ScriptedRandom random(ScriptedRandom::DrawsPicking(PicksDealing("2 6 3 / 1 4 9 / 7 5 8")));
    return RunGame(argc, argv, random);
}
