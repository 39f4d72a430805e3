// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under a pseudo-translation of every text of the sources ("[text~~]", tests/translations), the
// game and its side windows show and tell nothing unmarked: every caption, button, tool tip,
// window title, accessible name and description, and every kind of news of play. What may stay
// unmarked is numbers, punctuation and the names that no language changes. A text that bypasses
// Qt's translation shows up here unmarked.

#include <QAccessible>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

#include "accessible_reading.h"
#include "main_window_harness.h"

namespace {

// Names that every language keeps: the window title's, and the author's line on the panel.
const QStringList kKeptNames = {QStringLiteral("Tilvar " TILVAR_RELEASE), QStringLiteral("Dorvane 2002")};

// Whether all of `text` is marked as translated, or numbers, punctuation and kept names.
bool Translated(QString text)
{
    static const QRegularExpression innermost(QStringLiteral(R"(\[[^\[\]]*\])"));
    while (text.contains(innermost))
        text.remove(innermost);
    for (const QString& name : kKeptNames)
        text.remove(name);
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c.isPunct() || c.isSpace(); });
}

// The object's name, else its class's (the side windows have none of their own).
QString NameOf(const QObject* object)
{
    if (!object)
        return QStringLiteral("?");
    return object->objectName().isEmpty() ? QLatin1String(object->metaObject()->className()) : object->objectName();
}

// Every text a window and its widgets show or give a screen reader, each with where it is.
class Texts {
public:
    void addWindow(QWidget& window)
    {
        add(NameOf(&window) + QStringLiteral(" title"), window.windowTitle());
        QList<QWidget*> widgets = window.findChildren<QWidget*>();
        widgets.prepend(&window);
        for (QWidget* widget : widgets) {
            add(widget->objectName() + QStringLiteral(" tool tip"), widget->toolTip());
            add(widget->objectName() + QStringLiteral(" what's this"), widget->whatsThis());
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(widget->objectName(), label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(widget->objectName(), button->text());
        }
        addAccessible(QAccessible::queryAccessibleInterface(&window));
    }

    void add(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            texts_.append({where, text});
    }

    // Those not marked, one to a line.
    QString unmarked() const
    {
        QStringList found;
        for (const auto& [where, text] : texts_)
            if (!Translated(text))
                found << where + QStringLiteral(": ") + text;
        return found.join(u'\n');
    }

    bool anyContains(const QString& part) const
    {
        return std::any_of(
            texts_.begin(), texts_.end(), [&](const auto& shown) { return shown.second.contains(part); });
    }

private:
    void addAccessible(QAccessibleInterface* object)
    {
        const QString where = NameOf(object->object());
        const std::pair<QAccessible::Text, const char*> kinds[] = {{QAccessible::Name, " accessible name"},
            {QAccessible::Description, " accessible description"}, {QAccessible::Value, " accessible value"},
            {QAccessible::Help, " accessible help"}};
        for (const auto& [kind, what] : kinds)
            add(where + QLatin1String(what), object->text(kind));
        for (int i = 0; i < object->childCount(); ++i)
            addAccessible(object->child(i));
    }

    QList<std::pair<QString, QString>> texts_;
};

}  // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(translator_.load(QStringLiteral(TILVAR_PSEUDO_QM)));
        QCoreApplication::installTranslator(&translator_);
    }

    void nothingShownOrToldIsLeftUntranslated()
    {
        MainWindowHarness game;
        game.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        Texts texts;
        texts.addWindow(game.form);
        const auto play = [&](const std::function<void()>& step) {
            const QString before = News(game.form);
            step();
            QTRY_VERIFY(News(game.form) != before);
            texts.add(QStringLiteral("news"), News(game.form));
        };
        play([&] { game.startGame(kScrambled); });
        const auto clicks = [&](int cell, int times) {
            return [&game, cell, times] {
                for (int n = 0; n < times; ++n)
                    game.click(cell);
            };
        };
        play(clicks(1, 2));
        play(clicks(1, 3));
        play([&] { game.hover(9); });
        game.tick();
        texts.addWindow(game.form);

        frmAbout* about = game.pressAbout();
        QVERIFY(about);
        texts.addWindow(*about);

        Form2* won = nullptr;
        play([&] { won = game.win(); });
        QVERIFY(won);
        texts.addWindow(*won);

        QVERIFY2(texts.unmarked().isEmpty(), qPrintable(QStringLiteral("untranslated:\n") + texts.unmarked()));
        // The walk met every kind of news, so none was missed.
        const char* const kinds[] = {"New game", "Row 1", "turned: ", "turned twice", "turned 3 times", "highlighted", "You win"};
        for (const char* news : kinds)
            QVERIFY2(texts.anyContains(QLatin1String(news)), news);
    }

private:
    QTranslator translator_;
};

QTEST_MAIN(PseudoTranslationTest)
#include "pseudo_translation_test.moc"
