// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In the desktop's language each of the three buttons has an access key of its own (the letter
// its caption marks with &), and Alt with that key presses it wherever the focus is. CTest runs
// this once for each language the game speaks (LANGUAGE=...); English's own keys, Alt+S, Alt+A
// and Alt+E, are checked by form1_behaviour_test.

#include <QKeySequence>
#include <QSignalSpy>

#include "asked_language.h"
#include "main_window_harness.h"

namespace {

const char* const kButtons[] = {"Command1", "Command2", "Command3"};

QKeyCombination AccessKey(const QToolButton& button)
{
    const QKeySequence key = QKeySequence::mnemonic(button.text());
    return key.isEmpty() ? QKeyCombination() : key[0];
}

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(SpeakTheAskedLanguage(), "the game does not speak LANGUAGE");
    }

    void everyButtonHasAnAccessKeyOfItsOwn()
    {
        MainWindowHarness game;
        QList<QKeyCombination> keys;
        for (const char* name : kButtons) {
            const QToolButton* button = game.control<QToolButton>(QLatin1String(name));
            const QKeyCombination key = AccessKey(*button);
            QVERIFY2(key.key() != Qt::Key_unknown && key != QKeyCombination(), qPrintable(button->text()));
            QVERIFY2(!keys.contains(key), qPrintable(button->text() + QStringLiteral(": its key is taken")));
            keys << key;
        }
    }

    // Exit Game ends the game at once: a player who presses English's Start Game or About key,
    // as the English manual and README name them, must not quit by it in another language.
    void exitGameTakesNeitherOfEnglishsOtherKeys()
    {
        MainWindowHarness game;
        const QToolButton* exit = game.control<QToolButton>(QStringLiteral("Command3"));
        const QKeyCombination key = AccessKey(*exit);
        QVERIFY2(key != (Qt::ALT | Qt::Key_S) && key != (Qt::ALT | Qt::Key_A), qPrintable(exit->text()));
    }

    void accessKeysPressTheirButtonFromAnyFocus_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("button");
        for (const char* focus : {"picture10", "picture18", "Command3"})
            for (const char* button : kButtons)
                QTest::addRow("%s from %s", button, focus) << focus << button;
    }

    void accessKeysPressTheirButtonFromAnyFocus()
    {
        QFETCH(QString, focus);
        QFETCH(QString, button);
        MainWindowHarness game;
        game.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game.form));
        game.control(focus)->setFocus();
        auto* pressed = game.control<QToolButton>(button);
        QSignalSpy clicked(pressed, &QToolButton::clicked);
        const QKeyCombination key = AccessKey(*pressed);
        // QTest::keyClick takes only the keys of ASCII letters; Russian's are Cyrillic. A letter's
        // key is its code point, all within the first plane.
        const QString letter = QString(QChar(char16_t(key.key()))).toLower();
        QTest::sendKeyEvent(QTest::Click, &game.form, key.key(), letter, key.keyboardModifiers());
        QTRY_COMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
