// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Teaches Qt's accessibility how the game's windows read: the game and picture windows as
// windows, each cell box as the one object of its cell (its label hidden behind it), the side
// panel's captions folded into the count's and the clock's names, and the clock readable on
// demand without announcing each tick. Safe to call more than once.
void InstallAccessibility();
