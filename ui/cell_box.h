// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// A cell's box: the sunken frame around its number, and the cell's stop on the keyboard's way
// through the window. It reports what the keyboard asks of its cell and decides nothing: the
// window knows the board around it and the game.
class CellBox : public QFrame {
    Q_OBJECT

public:
    explicit CellBox(QWidget* parent);

signals:
    // Tab or Shift+Tab brought the focus here.
    void focusedByTab();
    // An arrow key asks for the neighbouring cell: `rows` and `columns` are -1, 0 or 1.
    void stepAsked(int rows, int columns);
    // Space was pressed: once for a held key, whatever its repeat rate.
    void spacePressed();
    // An assistive tool pressed the cell: what a click there does, its block highlighted first.
    void pressed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
