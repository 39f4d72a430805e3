// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// Deals that tests of the core, of the windows and the benchmarks share, written row by row.
inline constexpr std::string_view kSolved = "1 2 3 / 4 5 6 / 7 8 9";

// Block 1 marked as dealt, cells 5 and 9 in place.
inline constexpr std::string_view kScrambled = "6 5 1 / 4 7 8 / 3 2 9";

// A win away: one clockwise turn of block 4, which a pointer over cell 9 selects, solves it.
inline constexpr std::string_view kOneTurnOfBlock4FromSolved = "1 2 3 / 4 6 9 / 7 5 8";
