// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>
#include <vector>

#include "puzzle.h"

// "cells 2, 3, 5, 6": the cells of a block, as a screen reader hears them.
QString CellsText(const tilvar::Puzzle& game, int block);

// The news a screen reader is told of play: all that happened since it was last told, as one
// piece, with the numbers read from the game when it is told. A player who hears every piece can
// follow the whole board by ear: a deal tells the nine numbers, a turn its block's four.
class PlayNews {
    Q_DECLARE_TR_FUNCTIONS(PlayNews)

public:
    explicit PlayNews(const tilvar::Puzzle& game) : game_(game) {}

    // A new game was dealt: its news tells the whole board, so it starts afresh, dropping what
    // came before it.
    void dealt();
    // The selected block has turned.
    void turned();
    void won();
    // A block newly highlighted. A turn after it names the block anyway, so replaces it.
    void highlighted(int block);

    // "You win. Block 4 turned: 5, 6, 8, 9. Correct position: 9", or "" when nothing happened;
    // then starts afresh.
    QString take();

    // The language's ", " between the numbers of a list and ". " between sentences.
    static QString listSeparator();
    static QString sentenceSeparator();

private:
    void clear();
    QString rowsText() const;
    QString turnsText() const;
    static QString turnText(int times);
    QString numbersText(int block) const;

    const tilvar::Puzzle& game_;
    bool dealt_ = false;
    bool won_ = false;
    std::vector<std::pair<int, int>> turns_;  // block, and how often it turned in a row
    int highlighted_ = 0;
};
