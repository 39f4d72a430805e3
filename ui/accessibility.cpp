// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

// A cell box stands for its cell: named after it, read as text, and with no children, so the
// number is not read a second time from the label inside. Its description is what the label's
// tool tip tells a pointer user.
// Its role is a plain filler: Orca 43 would say "label" after every cell, and would drop its
// name changes, so the focused cell could not tell its new number.
class CellBoxAccessible : public QAccessibleWidget {
public:
    explicit CellBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::Client) {}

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

const QString kNewsName = QStringLiteral("news");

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
        const QString name = child.objectName();
        if (!child.isWidgetType())
            return name == kNewsName;
        return !static_cast<const QWidget&>(child).isWindow() && name != QLatin1String("Label10")
            && name != QLatin1String("Label21");
    }
};

// One piece of news, as a notification that is never on screen: Orca speaks it as it is shown,
// and flat review passes it by.
class NewsAccessible : public QAccessibleObject {
public:
    NewsAccessible(QObject* news, QString text) : QAccessibleObject(news), text_(std::move(text)) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QString text_;
};

// The controls are told apart by their names in the game's layout.
QAccessibleInterface* GameInterfaces(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Form1"))
        return new GameWindowAccessible(widget);
    if (className == QLatin1String("PictureWindow"))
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

void AccessibleNames::announceSoon(QString news, Then then)
{
    news_ = std::move(news);
    then_ = then;
    refreshSoon();
}

void AccessibleNames::refresh()
{
    pending_ = false;
    for (const auto& [widget, name] : names_)
        if (const QString now = name(); now != widget->accessibleName())
            widget->setAccessibleName(now);
    if (!news_.isEmpty())
        tell();
}

void AccessibleNames::tell()
{
    QString news = std::exchange(news_, QString());
    const auto focused = [](const auto& named) { return named.first->hasFocus(); };
    const auto cell = std::find_if(names_.begin(), names_.end(), focused);
    if (then_ == Then::FocusedCell && cell != names_.end())
        news += QStringLiteral(". ") + cell->first->accessibleName();
    delete told_.data();
    told_ = new QObject(&window_);
    told_->setObjectName(kNewsName);
    auto* shown = new NewsAccessible(told_, news);
    QAccessible::registerAccessibleInterface(shown);
    QAccessibleEvent event(shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}
