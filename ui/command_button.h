// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QToolButton>

// One of the game window's three buttons: a tool button that marks the keyboard focus with the
// same ring as the cells, where the style's own mark (a pale tint under Fusion) is hard to see.
class CommandButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};
