// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle.h"

#include <algorithm>
#include <utility>

namespace tilvar {

namespace {

// Offsets from a block's top-left cell to its four cells on the 3-wide board.
constexpr int kTopRight = 1;
constexpr int kBottomLeft = 3;
constexpr int kBottomRight = 4;

constexpr int kSixty = 60;

bool IsTrue(Flag flag) { return flag != 0; }

}  // namespace

Puzzle::Puzzle(BoardView& view, RandomSource& random) : view_(view), random_(random) {}

void Puzzle::SetUp()
{
    state_.corner[1] = 1;
    state_.corner[2] = 2;
    state_.corner[3] = 4;
    state_.corner[4] = 5;
    state_.stopped = kTrue;
}

void Puzzle::HoverCell(std::int16_t cell)
{
    if (IsTrue(state_.stopped))
        return;
    const std::int16_t block = BlockHolding(cell);
    if (block != 0 && block != state_.selected) {
        view_.SetMarkerVisible(state_.selected, false);
        view_.SetMarkerVisible(block, true);
        state_.selected = block;
    }
}

std::int16_t Puzzle::BlockHolding(int cell) const
{
    for (std::int16_t block = 1; block <= kBlocks; ++block) {
        const std::array<int, 4> cells = CellsOf(block);
        if (std::find(cells.begin(), cells.end(), cell) != cells.end())
            return block;
    }
    return 0;
}

std::array<int, 4> Puzzle::CellsOf(int block) const
{
    const int c = state_.corner[block];
    return {c, c + kTopRight, c + kBottomLeft, c + kBottomRight};
}

void Puzzle::RotateBlock()
{
    if (IsTrue(state_.stopped))
        return;
    TurnClockwise(state_.board, state_.corner[state_.selected]);
    state_.correct = 0;
    Rescore();
    if (state_.correct == kCells)
        EndWonGame();
}

// Adds the cells in place to `correct` (callers zero it first) and rewrites every caption.
void Puzzle::Rescore()
{
    for (int cell = 1; cell <= kCells; ++cell) {
        if (state_.board[cell] == cell)
            ++state_.correct;
        view_.SetCellText(cell, NumberText(state_.board[cell]));
    }
    view_.SetCountText(NumberText(state_.correct));
}

// The clock goes off before the board closes, so no tick can come while the game is over.
void Puzzle::EndWonGame()
{
    view_.SetClockRunning(false);
    state_.stopped = kTrue;
    view_.GameWon();
}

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

// The clock counts ticks, not elapsed time: a late tick is not made up.
std::string Puzzle::TickClock()
{
    ++state_.seconds;
    if (state_.seconds == kSixty) {
        ++state_.minutes;
        state_.seconds = 0;
    }
    if (state_.minutes == kSixty) {
        state_.minutes = 0;
        ++state_.hours;
    }
    return TwoDigits(state_.hours) + ":" + TwoDigits(state_.minutes) + ":" + TwoDigits(state_.seconds);
}

// Top-left goes to top-right, top-right to bottom-right, and so on round the block.
void TurnClockwise(OneBased<std::int16_t, kCells>& board, int c)
{
    const auto topLeft = board[c];
    board[c] = board[c + kBottomLeft];
    board[c + kBottomLeft] = board[c + kBottomRight];
    board[c + kBottomRight] = board[c + kTopRight];
    board[c + kTopRight] = topLeft;
}

}  // namespace tilvar
