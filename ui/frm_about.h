// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture_window.h"

// The About window: closes on a click, or on a key press that yields a carriage return
// (either Enter key). Every other key is ignored.
class frmAbout : public PictureWindow {
    Q_OBJECT

public:
    explicit frmAbout(const QScreen& screen);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
