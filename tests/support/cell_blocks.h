// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

// The block a pointer over each cell selects, the first of the blocks that hold the cell, with
// the sentence a test row is named by.
struct CellSelecting {
    int cell;
    int block;
    std::string_view sentence;
};

inline constexpr std::array<CellSelecting, 9> kBlockEachCellSelects{{
    {1, 1, "cell 1 is only in block 1"},
    {2, 1, "cell 2 picks block 1 over block 2"},
    {3, 2, "cell 3 is only in block 2"},
    {4, 1, "cell 4 picks block 1 over block 3"},
    {5, 1, "cell 5 picks block 1 over the other three"},
    {6, 2, "cell 6 picks block 2 over block 4"},
    {7, 3, "cell 7 is only in block 3"},
    {8, 3, "cell 8 picks block 3 over block 4"},
    {9, 4, "cell 9 is only in block 4"},
}};
