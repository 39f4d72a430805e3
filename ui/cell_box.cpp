// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cell_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

CellBox::CellBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

// The focus mark is painted by the number inside, which covers the box's inner area; the box's
// own repaint on a focus change leaves that opaque child as it was.
void CellBox::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    for (QWidget* number : findChildren<QWidget*>())
        number->update();
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit focusedByTab();
}

void CellBox::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    for (QWidget* number : findChildren<QWidget*>())
        number->update();
}

// Other keys go on to the window, where Alt and a letter press a button; Enter and Esc press
// nothing, since the window has no default and no cancel button.
void CellBox::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            emit spacePressed();
        break;
    case Qt::Key_Up: emit stepAsked(-1, 0); break;
    case Qt::Key_Down: emit stepAsked(1, 0); break;
    case Qt::Key_Left: emit stepAsked(0, -1); break;
    case Qt::Key_Right: emit stepAsked(0, 1); break;
    default: QFrame::keyPressEvent(event); return;
    }
    event->accept();
}
