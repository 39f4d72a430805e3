// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "puzzle.h"

#include <algorithm>

namespace tilvar {

namespace {

// Offsets from a block's top-left cell to its four cells on the 3-wide board.
constexpr int kTopRight = 1;
constexpr int kBottomLeft = 3;
constexpr int kBottomRight = 4;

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

// Top-left goes to top-right, top-right to bottom-right, and so on round the block.
void TurnClockwise(OneBased<std::int16_t, kCells>& board, int c)
{
    const auto topLeft = board[c];
    board[c] = board[c + kBottomLeft];
    board[c + kBottomLeft] = board[c + kBottomRight];
    board[c + kBottomRight] = board[c + kTopRight];
    board[c + kTopRight] = topLeft;
}

std::string NumberText(std::int64_t value) { return std::to_string(value); }

}  // namespace tilvar
