// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

namespace {

// A cell box stands for its cell: named after it, read as text, and with no children, so the
// number is not read a second time from the label inside. Its description is what the label's
// tool tip tells a pointer user.
class CellBoxAccessible : public QAccessibleWidget {
public:
    explicit CellBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            const auto* label = widget()->findChild<QLabel*>();
            return label ? label->toolTip() : QString();
        }
        return QAccessibleWidget::text(t);
    }
};

// The clock reads as its own name followed by the time it shows, looked up when asked. Qt 6.4
// has no polite live region, so the clock announces nothing: its label carries a fixed
// accessible name, which also keeps QLabel from sending a name change on every tick.
class ClockAccessible : public QAccessibleWidget {
public:
    explicit ClockAccessible(QLabel* clock) : QAccessibleWidget(clock, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName() + QStringLiteral(": ") + static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The controls are told apart by their names in the game's layout.
QAccessibleInterface* GameInterfaces(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Form1") || className == QLatin1String("PictureWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QFrame") && widget->objectName().startsWith(QLatin1String("picture1")))
        return new CellBoxAccessible(widget);
    if (className == QLatin1String("QLabel") && widget->objectName() == QLatin1String("timelbl"))
        return new ClockAccessible(static_cast<QLabel*>(widget));
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(GameInterfaces); }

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
    pending_ = false;
    for (const auto& [widget, name] : names_)
        if (const QString now = name(); now != widget->accessibleName())
            widget->setAccessibleName(now);
}
