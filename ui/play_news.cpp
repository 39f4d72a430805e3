// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play_news.h"

#include <QStringList>

namespace {

QString Times(int times)
{
    if (times == 1)
        return QString();
    return times == 2 ? QStringLiteral(" twice") : QStringLiteral(" %1 times").arg(times);
}

}  // namespace

QString CellsText(const tilvar::Puzzle& game, int block)
{
    QStringList cells;
    for (int cell : game.CellsOf(block))
        cells << QString::number(cell);
    return QStringLiteral("cells ") + cells.join(QStringLiteral(", "));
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
        parts << QStringLiteral("You win");
    if (dealt_)
        parts << QStringLiteral("New game") << rowsText();
    if (!turns_.empty())
        parts << turnsText();
    if (dealt_ || !turns_.empty())
        parts << QStringLiteral("Correct position: %1").arg(game_.state().correct);
    if (highlighted_)
        parts << QStringLiteral("Block %1 highlighted: %2").arg(highlighted_).arg(CellsText(game_, highlighted_));
    clear();
    return parts.join(QStringLiteral(". "));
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
        rows << QStringLiteral("Row %1: %2").arg(row + 1).arg(numbers.join(QStringLiteral(", ")));
    }
    return rows.join(QStringLiteral(". "));
}

// "Block 1 turned twice: 4, 1, 6, 2", each block with its numbers as they stand now.
QString PlayNews::turnsText() const
{
    QStringList turns;
    for (const auto& [block, times] : turns_)
        turns << QStringLiteral("Block %1 turned%2: %3").arg(block).arg(Times(times), numbersText(block));
    return turns.join(QStringLiteral(". "));
}

QString PlayNews::numbersText(int block) const
{
    QStringList numbers;
    for (int cell : game_.CellsOf(block))
        numbers << QString::number(game_.state().board[cell]);
    return numbers.join(QStringLiteral(", "));
}
