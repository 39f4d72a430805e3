// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board_view.h"
#include "puzzle_state.h"
#include "random_source.h"

namespace tilvar {

// The rules of the game, working on the one PuzzleState. The window owns time and input and
// calls in; the puzzle answers only through the BoardView it was given.
class Puzzle {
public:
    Puzzle(BoardView& view, RandomSource& random);

    // Run once when the window loads: fills the block table and leaves the board closed until
    // the first game. Writes nothing to the view.
    void SetUp();

    // The pointer is over `cell` (1..9): selects BlockHolding(cell). Markers are written only
    // when the selection changes.
    void HoverCell(std::int16_t cell);

    // The first block, in the order 1..4, that contains `cell` (1..9): the one the pointer over
    // that cell selects, and so the one a click there turns. Valid once SetUp has run.
    std::int16_t BlockHolding(int cell) const;

    // The four cells of `block` (1..4) in reading order. Valid once SetUp has run.
    std::array<int, 4> CellsOf(int block) const;

    // Turns the selected block a quarter turn clockwise, rescores, and announces a win when all
    // nine cells are in place. Which cell was clicked does not matter.
    void RotateBlock();

    // Clears the board, selects block 1, zeroes the count and the clock, deals, opens the board
    // and starts the clock. Does not write the time: the old text stays until the next tick.
    void NewGame();

    // Advances the game clock by one second and returns the time text "hh:mm:ss"; hours grow
    // past two digits rather than wrap.
    std::string TickClock();

    const PuzzleState& state() const { return state_; }

private:
    void Shuffle();
    void Rescore();
    void EndWonGame();

    PuzzleState state_;
    BoardView& view_;
    RandomSource& random_;
};

// Turns the 2 x 2 block whose top-left cell is `corner` a quarter turn clockwise.
void TurnClockwise(OneBased<std::int16_t, kCells>& board, int corner);

// A value as its decimal digits alone: no padding, no leading blank.
std::string NumberText(std::int64_t value);

// A clock field at least two digits wide: 0..9 become "00".."09"; larger values keep all digits.
std::string TwoDigits(std::int64_t value);

}  // namespace tilvar
