// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"

int main(int argc, char* argv[])
{
    tilvar::ClockSeededRandom random;
    return RunGame(argc, argv, random);
}
