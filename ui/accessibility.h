// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Teaches Qt's accessibility how the game's windows read: the game and picture windows as
// windows, each cell box as the one object of its cell (its label hidden behind it), the side
// panel's captions folded into the count's and the clock's names, and the clock readable on
// demand without announcing each tick. Safe to call more than once.
void InstallAccessibility();

// How one of the game window's own controls reads, where Qt's own reading does not serve.
enum class Reading {
    CellBox,  // the one object of its cell, its label hidden behind it
    Clock,    // a QLabel named by a pattern ("Time: %1") that the time it shows fills in when read
    Caption,  // left out: the name of the control it labels carries its words
};

// Reads `widget` so from now on. Told before the widget takes a text or the focus, since Qt keeps
// the first accessible object it makes for a widget.
void ReadAs(QWidget& widget, Reading reading);
