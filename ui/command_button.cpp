// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_button.h"

#include <QPainter>

#include "keyboard_focus.h"

// Inside the button's outline and its rounded corners, where the button face surrounds it, and
// clear of the caption, which may take 74 px of the 89; the picture's top row, 3 px in, meets it.
constexpr int kRingInset = 2;

void CommandButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (!ShowsKeyboardFocus(*this))
        return;
    QPainter painter(this);
    PaintFocusRing(painter, rect().adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset),
        palette().color(QPalette::ButtonText));
}
