// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

#include <optional>

#include "cell_box.h"
#include "news_announcer.h"

namespace {

// How a control reads, where it reads otherwise than Qt reads it: a property of the control.
constexpr char kReading[] = "tilvarReading";

std::optional<Reading> ReadingOf(const QObject& object)
{
    const QVariant reading = object.property(kReading);
    return reading.isValid() ? std::optional(static_cast<Reading>(reading.toInt())) : std::nullopt;
}

// A cell box stands for its cell: named after it, read as text, and with no children, so the
// number is not read a second time from the label inside. Its description (set by the window)
// tells what a click there does, while the label's tool tip keeps its words for pointer users.
// Its role is a plain filler: a screen reader would say "label" after every cell, and some drop
// a label's name changes, so the focused cell could not tell its new number. Its press action
// does what a click there does, so that switch access, voice control and any other assistive
// tool can play.
class CellBoxAccessible : public QAccessibleWidget {
public:
    explicit CellBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Client) {}

    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<CellBox*>(widget())->pressed();
        else
            QAccessibleWidget::doAction(action);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Orca clicks and routes the pointer to the centre of an object's extents, and then takes a
    // pointer that stands exactly there already for one that failed to move: "Could not find
    // current location." The box is 73 px, whose centre falls on a half pixel that the pointer
    // never matches; it reports an even size, leaving out its last row and column (the outer line
    // of its sunken edge), so that its centre is a whole pixel inside the cell's number.
    QRect rect() const override
    {
        QRect extents = QAccessibleWidget::rect();
        extents.setSize(QSize(extents.width() & ~1, extents.height() & ~1));
        return extents;
    }
};

// The clock reads as its name with the time it shows filled in, looked up when asked. It announces
// nothing (Qt has no polite live region on every release the game runs on): its label carries as
// its fixed accessible name the translated pattern, "Time: %1", which also keeps QLabel from
// sending a name change every tick.
class ClockAccessible : public QAccessibleWidget {
public:
    explicit ClockAccessible(QLabel* clock) : QAccessibleWidget(clock, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName().arg(static_cast<QLabel*>(widget())->text());
        return QAccessibleWidget::text(t);
    }
};

// The game window without the side panel's captions "Time :" and "Correct position": the clock
// and the count carry them in their names, so that each is read once, with its caption, and
// even where a screen reader reads an object alone. The latest news is its last child.
class GameWindowAccessible : public QAccessibleWidget {
public:
    explicit GameWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QObject*> shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(children().indexOf(child->object())) : -1;
    }

private:
    QList<QObject*> children() const
    {
        QList<QObject*> shown = widget()->children();
        shown.removeIf([](const QObject* child) { return !Shown(*child); });
        return shown;
    }

    static bool Shown(const QObject& child)
    {
        if (!child.isWidgetType())
            return IsNews(child);
        return !static_cast<const QWidget&>(child).isWindow() && ReadingOf(child) != Reading::Caption;
    }
};

QAccessibleInterface* GameInterfaces(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Form1"))
        return new GameWindowAccessible(widget);
    if (className == QLatin1String("PictureWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    const std::optional<Reading> reading = ReadingOf(*widget);
    if (reading == Reading::CellBox)
        return new CellBoxAccessible(widget);
    if (reading == Reading::Clock)
        return new ClockAccessible(static_cast<QLabel*>(widget));
    return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(GameInterfaces); }

void ReadAs(QWidget& widget, Reading reading) { widget.setProperty(kReading, int(reading)); }
