// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tilvar {

// The puzzle's only way to the screen, carried out by the main window on its controls.
// Cells are 1..9 and blocks 1..4, counted from the top left.
class BoardView {
public:
    virtual void SetCellText(int cell, const std::string& text) = 0;
    virtual void SetMarkerVisible(int block, bool visible) = 0;
    virtual void SetCountText(const std::string& text) = 0;
    virtual void SetClockRunning(bool on) = 0;
    // The board has just been solved. By the time this is called the clock has been switched
    // off and the board closed to input; the view only announces the win.
    virtual void GameWon() = 0;

protected:
    ~BoardView() = default;
};

}  // namespace tilvar
