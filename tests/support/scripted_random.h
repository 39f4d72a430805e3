// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <vector>

#include "random_source.h"

// Hands out a fixed list of draws, over and over, so that every deal is known in advance.
class ScriptedRandom final : public tilvar::RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> draws = {0.0}) : draws_(std::move(draws)) {}

    // Draws that make the deal swap position i with picks[i - 1] (each 1..9).
    static std::vector<double> DrawsPicking(const std::vector<int>& picks)
    {
        std::vector<double> draws;
        for (int pick : picks)
            draws.push_back((pick - 0.5) / 9.0);
        return draws;
    }

    void Script(std::vector<double> draws)
    {
        draws_ = std::move(draws);
        next_ = 0;
    }

    void SeedFromClock() override { ++seedings; }
    double Next() override { return draws_[next_++ % draws_.size()]; }

    int seedings = 0;

private:
    std::vector<double> draws_;
    std::size_t next_ = 0;
};
