// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace tilvar {

// Fixed-size array indexed from 1, because cells are numbered 1 to 9 and blocks 1 to 4
// everywhere the player or the window sees them.
template <typename T, int N>
class OneBased {
public:
    T& operator[](int index) { return items_.at(index - 1); }
    const T& operator[](int index) const { return items_.at(index - 1); }
    bool operator==(const OneBased&) const = default;

private:
    std::array<T, N> items_{};
};

// A 16-bit flag: true is stored as -1 (all bits set) and false as 0; any nonzero value reads as true.
using Flag = std::int16_t;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

inline constexpr int kCells = 9;
inline constexpr int kBlocks = 4;

// The one game record of the main window, alive as long as the window.
struct PuzzleState {
    Flag stopped = kFalse;           // no game in progress: the board ignores the pointer
    int correct = 0;                 // cells i holding the number i, as of the last rescore
    std::int32_t hours = 0;          // game clock: never wraps
    int minutes = 0;                 // 0..59 after every tick
    int seconds = 0;                 // 0..59 after every tick
    std::int16_t selected = 0;       // highlighted block 1..4; 0 before the first game
    OneBased<std::int8_t, kBlocks> corner;  // top-left cell of each block
    OneBased<std::int16_t, kCells> board;   // the number in each cell; all 0 before the first game

    bool operator==(const PuzzleState&) const = default;
};

}  // namespace tilvar
