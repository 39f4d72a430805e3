// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "random_source.h"

// Gives the application its name, its version and the desktop id that ties its windows to the
// desktop entry.
void NameApplication();

// Sets what Qt reads from the environment as the application is built: the platform for this
// session and painting on the painting thread alone. Call before the QApplication is made.
void PrepareQtEnvironment();

// Starts the game with its main window and runs it until the player leaves. Returns the
// program's exit status.
int RunGame(int& argc, char** argv, tilvar::RandomSource& random);
