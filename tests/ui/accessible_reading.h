// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QWidget>

// What a screen reader reads of an object through Qt's accessibility: its name.
inline QString AccessibleName(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// The text of the game window's latest notification, or "" when it has none.
inline QString News(QWidget& window)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* last = accessible->child(accessible->childCount() - 1);
    return last && last->role() == QAccessible::Notification ? last->text(QAccessible::Name) : QString();
}
