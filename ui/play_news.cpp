// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play_news.h"

#include <QStringList>

QString CellsText(const tilvar::Puzzle& game, int block)
{
    QStringList cells;
    for (int cell : game.CellsOf(block))
        cells << QString::number(cell);
    //: The cells of a block, read after a colon: "cells 2, 3, 5, 6".
    return PlayNews::tr("cells %1").arg(cells.join(PlayNews::listSeparator()));
}

QString PlayNews::listSeparator()
{
    //: Between the numbers of a list, as in "cells 2, 3, 5, 6" or "Row 1: 2, 6, 3"; the blank
    //: after it is part of the text. A screen reader reads it, and braille shows it as written.
    return tr(", ");
}

QString PlayNews::sentenceSeparator()
{
    //: Between two sentences of the news, as in "You win. Block 4 turned: 5, 6, 8, 9"; the blank
    //: after it is part of the text. A screen reader reads it, and braille shows it as written.
    return tr(". ");
}

void PlayNews::dealt()
{
    clear();
    dealt_ = true;
}

void PlayNews::turned()
{
    const int block = game_.state().selected;
    if (!turns_.empty() && turns_.back().first == block)
        ++turns_.back().second;
    else
        turns_.emplace_back(block, 1);
    highlighted_ = 0;
}

void PlayNews::won() { won_ = true; }

void PlayNews::highlighted(int block) { highlighted_ = block; }

QString PlayNews::take()
{
    QStringList parts;
    if (won_)
        parts << tr("You win");
    if (dealt_)
        parts << tr("New game") << rowsText();
    if (!turns_.empty())
        parts << turnsText();
    if (dealt_ || !turns_.empty())
        //: How many numbers stand in their place, 0 to 9.
        parts << tr("Correct position: %1").arg(game_.state().correct);
    if (highlighted_)
        //: %2: the block's cells, e.g. "cells 1, 2, 4, 5".
        parts << tr("Block %1 highlighted: %2").arg(highlighted_).arg(CellsText(game_, highlighted_));
    clear();
    return parts.join(sentenceSeparator());
}

void PlayNews::clear()
{
    dealt_ = false;
    won_ = false;
    turns_.clear();
    highlighted_ = 0;
}

// "Row 1: 2, 6, 3. Row 2: 1, 4, 9. Row 3: 7, 5, 8"
QString PlayNews::rowsText() const
{
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList numbers;
        for (int cell = 3 * row + 1; cell <= 3 * row + 3; ++cell)
            numbers << QString::number(game_.state().board[cell]);
        //: %1: the row, 1 to 3 from the top; %2: its three numbers, e.g. "2, 6, 3".
        rows << tr("Row %1: %2").arg(row + 1).arg(numbers.join(listSeparator()));
    }
    return rows.join(sentenceSeparator());
}

// "Block 1 turned twice: 4, 1, 6, 2", each block with its numbers as they stand now.
QString PlayNews::turnsText() const
{
    QStringList turns;
    for (const auto& [block, times] : turns_)
        turns << turnText(times).arg(block).arg(numbersText(block));
    return turns.join(sentenceSeparator());
}

// A block turned once, twice or more often in a row, with %1 for the block and %2 for its numbers.
QString PlayNews::turnText(int times)
{
    if (times == 1)
        //: %1: the block, 1 to 4; %2: its four numbers after the turn, e.g. "4, 1, 6, 2".
        return tr("Block %1 turned: %2");
    if (times == 2)
        //: The same block turned twice in a row; %1: the block; %2: its four numbers.
        return tr("Block %1 turned twice: %2");
    //: The same block turned %n times in a row (3 or more); %1: the block; %2: its four numbers.
    return tr("Block %1 turned %n times: %2", nullptr, times);
}

QString PlayNews::numbersText(int block) const
{
    QStringList numbers;
    for (int cell : game_.CellsOf(block))
        numbers << QString::number(game_.state().board[cell]);
    return numbers.join(listSeparator());
}
