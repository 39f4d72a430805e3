// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_focus.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

bool ShowsKeyboardFocus(const QWidget& widget)
{
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void PaintFocusRing(QPainter& painter, const QRect& outer, const QColor& colour)
{
    constexpr int kWidth = 2;
    QPainterPath ring;
    ring.addRect(outer);
    ring.addRect(outer.adjusted(kWidth, kWidth, -kWidth, -kWidth));
    painter.fillPath(ring, colour);
}

// Presses reach the widget under the pointer, which may keep them from the window: the whole
// application's events are watched for those of this window.
FocusShownByKeys::FocusShownByKeys(QWidget& window) : window_(window) { qApp->installEventFilter(this); }

FocusShownByKeys::~FocusShownByKeys() { qApp->removeEventFilter(this); }

void FocusShownByKeys::show()
{
    window_.setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focused = window_.focusWidget())
        focused->update();
}

void FocusShownByKeys::hide()
{
    window_.setAttribute(Qt::WA_KeyboardFocusChange, false);
    if (QWidget* focused = window_.focusWidget())
        focused->update();
}

bool FocusShownByKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_ && window_.testAttribute(Qt::WA_KeyboardFocusChange))
        hide();
    return false;
}
