// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle_state.h"

// Boards in tests are written row by row as text, e.g. "4 1 3 / 5 2 6 / 7 8 9".
using Grid = std::array<int, 9>;

inline Grid ParseGrid(std::string_view rows)
{
    Grid grid{};
    std::size_t filled = 0;
    for (char ch : rows) {
        if (!std::isdigit(static_cast<unsigned char>(ch)))
            continue;
        if (filled == grid.size())
            throw std::invalid_argument("more than nine cells in: " + std::string(rows));
        grid[filled++] = ch - '0';
    }
    if (filled != grid.size())
        throw std::invalid_argument("fewer than nine cells in: " + std::string(rows));
    return grid;
}

inline std::string FormatGrid(const Grid& grid)
{
    std::string text;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        text += std::to_string(grid[i]);
        text += (i == grid.size() - 1) ? "" : (i % 3 == 2 ? " / " : " ");
    }
    return text;
}

inline std::string BoardText(const tilvar::PuzzleState& state)
{
    Grid grid{};
    for (int cell = 1; cell <= 9; ++cell)
        grid[cell - 1] = state.board[cell];
    return FormatGrid(grid);
}

// The picks (1..9, one per position) with which a deal from the solved board ends on `target`:
// position i takes the target's number from wherever it stands now, at i or beyond.
inline std::vector<int> PicksDealing(std::string_view rows)
{
    const Grid target = ParseGrid(rows);
    Grid board{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> picks;
    for (std::size_t i = 0; i < board.size(); ++i) {
        const auto from = std::find(board.begin() + i, board.end(), target[i]);
        if (from == board.end())
            throw std::invalid_argument("not an arrangement of 1 to 9: " + std::string(rows));
        picks.push_back(static_cast<int>(from - board.begin()) + 1);
        std::swap(board[i], *from);
    }
    return picks;
}
