// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle.h"

#include <utility>

namespace tilvar {

void Puzzle::NewGame()
{
    for (int cell = 1; cell <= kCells; ++cell) {
        view_.SetCellText(cell, "");
        state_.board[cell] = 0;
    }
    for (int block = 1; block <= kBlocks; ++block)
        view_.SetMarkerVisible(block, false);
    state_.selected = 1;
    view_.SetMarkerVisible(1, true);
    state_.correct = 0;
    state_.hours = 0;
    state_.minutes = 0;
    state_.seconds = 0;
    Shuffle();
    state_.stopped = kFalse;
    view_.SetClockRunning(true);
}

// Each position in turn swaps with any of the nine, itself included. The deals this gives are
// not all equally likely; that is the game's known character, kept on purpose.
void Puzzle::Shuffle()
{
    random_.SeedFromClock();
    for (int cell = 1; cell <= kCells; ++cell)
        state_.board[cell] = static_cast<std::int16_t>(cell);
    random_.SeedFromClock();
    for (int cell = 1; cell <= kCells; ++cell) {
        const int drawn = static_cast<int>(kCells * random_.Next()) + 1;
        std::swap(state_.board[drawn], state_.board[cell]);
    }
    Rescore();
}

}  // namespace tilvar
