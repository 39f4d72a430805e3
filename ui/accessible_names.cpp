// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_names.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

// Orca 43 stops speaking whenever it learns of a pointer button press, and AT-SPI's registry
// learns of one by polling the pointer every 100 ms: a press, Orca's own click among them, reaches
// Orca up to about 150 ms after the game has seen it. News told sooner would be cut off. The wait
// also folds the newly highlighted block of a click's pointer move into the news of the turn.
constexpr int kNewsDelayMs = 300;

const QString kNewsName = QStringLiteral("news");

// One piece of news, as a notification that is never on screen: flat review passes it by.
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

}  // namespace

bool IsNews(const QObject& object) { return !object.isWidgetType() && object.objectName() == kNewsName; }

AccessibleNames::AccessibleNames(QWidget& window, std::function<QString()> takeNews)
    : window_(window), takeNews_(std::move(takeNews))
{
    newsDelay_.setSingleShot(true);
    newsDelay_.setInterval(kNewsDelayMs);
    connect(&newsDelay_, &QTimer::timeout, this, &AccessibleNames::tell);
}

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

void AccessibleNames::newsSoon()
{
    refreshSoon();
    newsDelay_.start();
}

void AccessibleNames::refresh()
{
    pending_ = false;
    for (const auto& [widget, name] : names_)
        if (const QString now = name(); now != widget->accessibleName())
            widget->setAccessibleName(now);
}

void AccessibleNames::tell()
{
    const QString news = takeNews_();
    if (news.isEmpty())
        return;
    delete told_.data();
    told_ = new QObject(&window_);
    told_->setObjectName(kNewsName);
    auto* told = new NewsAccessible(told_, news);
    QAccessible::registerAccessibleInterface(told);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(told, news);
#else
    QAccessibleEvent event(told, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&event);
}
