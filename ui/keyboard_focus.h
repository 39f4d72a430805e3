// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QColor;
class QPainter;
class QRect;
class QWidget;

// Whether `widget` has the keyboard focus and shows it: from a key that moved the focus until the
// next mouse press (see FocusShownByKeys), read from Qt's own flag for it, which the styles read.
bool ShowsKeyboardFocus(const QWidget& widget);

// The mark of the keyboard focus: a ring 2 px wide just inside `outer`, in the widget's text
// colour, which the colour scheme makes stand out from the face the text stands on.
void PaintFocusRing(QPainter& painter, const QRect& outer, const QColor& colour);

// Shows the focus of `window` to a player who moves it by keys, and to no one else: Qt sets its
// flag WA_KeyboardFocusChange on a Tab or Shift+Tab, the game on an arrow (show()), and Qt keeps it
// for the window's life; here a mouse press anywhere in the window clears it, so that a player who
// plays with the pointer sees the game as it always was.
class FocusShownByKeys : public QObject {
public:
    explicit FocusShownByKeys(QWidget& window);
    ~FocusShownByKeys() override;

    // A key other than Tab moved the focus.
    void show();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hide();

    QWidget& window_;
};
