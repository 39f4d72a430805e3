// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture_window.h"

// The congratulation window. It handles clicks only: keys do nothing.
class Form2 : public PictureWindow {
    Q_OBJECT

public:
    explicit Form2(const QScreen& screen);
};
