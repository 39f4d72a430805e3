// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_names.h"

#include <QTimer>
#include <QWidget>

// Keeps a naming function for each widget and, however often refreshSoon() is called meanwhile,
// asks them all again in one queued refresh(). Widgets are held as bare pointers and must outlive
// that.
void AccessibleNames::add(QWidget* widget, std::function<QString()> name)
{
    widget->setAccessibleName(name());
    names_.emplace_back(widget, std::move(name));
}

void AccessibleNames::refreshSoon()
{
    if (!std::exchange(pending_, true))
        QTimer::singleShot(0, this, &AccessibleNames::refresh);
}

void AccessibleNames::refresh()
{
    // Cleared first, so a change reported during this pass queues another.
    pending_ = false;
    for (const auto& [widget, name] : names_)
        if (const QString now = name(); now != widget->accessibleName())
            widget->setAccessibleName(now);
}
