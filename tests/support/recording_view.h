// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "board_view.h"

// A BoardView that records every call in order and keeps the picture a screen would show.
class RecordingView final : public tilvar::BoardView {
public:
    void SetCellText(int cell, const std::string& text) override
    {
        Record("cell " + std::to_string(cell) + " '" + text + "'");
        cells.at(cell - 1) = text;
    }
    void SetMarkerVisible(int block, bool visible) override
    {
        Record("marker " + std::to_string(block) + (visible ? " on" : " off"));
        markers.at(block - 1) = visible;
    }
    void SetCountText(const std::string& text) override
    {
        Record("count '" + text + "'");
        count = text;
    }
    void SetClockRunning(bool on) override
    {
        Record(on ? "clock on" : "clock off");
        clockRunning = on;
    }
    void GameWon() override
    {
        Record("won");
        ++wins;
    }

    // The calls recorded since the last TakeCalls, oldest first.
    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

    std::array<std::string, 9> cells{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::array<bool, 4> markers{};
    std::string count = "00";
    bool clockRunning = false;
    int wins = 0;

private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
};
