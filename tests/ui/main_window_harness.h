// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <string_view>

#include "board_grid.h"
#include "cell_label.h"
#include "form1.h"
#include "form2.h"
#include "frm_about.h"
#include "named_deals.h"
#include "scripted_random.h"

// A board written row by row, as boardText() shows it.
inline QString BoardText(std::string_view rows) { return QString::fromLatin1(rows.data(), qsizetype(rows.size())); }

// The main window on screen with scripted deals, reached only the way a player or the window
// system would: pointer, keys and timer events.
class MainWindowHarness {
public:
    MainWindowHarness() { form.show(); }
    ~MainWindowHarness() = default;

    bool exposed() { return QTest::qWaitForWindowExposed(&form); }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        auto* found = form.findChild<T*>(name);
        if (!found)
            qFatal("no control named %s", qPrintable(name));
        return found;
    }

    CellLabel* cell(int i) const { return control<CellLabel>(QStringLiteral("angka%1").arg(i)); }
    QLabel* label(const char* name) const { return control<QLabel>(QLatin1String(name)); }
    QTimer* timer() const { return control<QTimer>(QStringLiteral("Timer1")); }

    void dealNext(std::string_view rows) { random.Script(ScriptedRandom::DrawsPicking(PicksDealing(rows))); }

    void startGame(std::string_view rows)
    {
        dealNext(rows);
        QTest::mouseClick(control<QToolButton>(QStringLiteral("Command1")), Qt::LeftButton);
    }

    // Presses About; returns the open About window, or null.
    frmAbout* pressAbout()
    {
        QTest::mouseClick(control<QToolButton>(QStringLiteral("Command2")), Qt::LeftButton);
        return visibleWindow<frmAbout>();
    }

    // Wins a game dealt one turn from solved by the turn of block 4 from cell 9; returns the open
    // win window, or null.
    Form2* win()
    {
        startGame(kOneTurnOfBlock4FromSolved);
        hover(9);
        click(9);
        return visibleWindow<Form2>();
    }

    // The About window by its button, or the win window by a win.
    QWidget* openSideWindow(bool about) { return about ? static_cast<QWidget*>(pressAbout()) : win(); }

    // Moves the pointer onto a cell from a bare corner of the window, so that the move is
    // delivered even when the pointer already stood at that spot.
    void hover(int i)
    {
        QTest::mouseMove(&form, QPoint(1, 1));
        QTest::mouseMove(cell(i), QPoint(30, 30));
    }

    void click(int i) { QTest::mouseClick(cell(i), Qt::LeftButton, {}, QPoint(30, 30)); }

    // Makes the window the active one, as the window manager does when it opens: keys reach it.
    bool activated()
    {
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    // Presses and releases each key of `keys`, e.g. "Right Shift+Tab Space", on whatever has the
    // focus, as a player's keyboard does.
    static void press(const QString& keys)
    {
        for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
            const QKeyCombination combination = QKeySequence(key)[0];
            QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
        }
    }

    static QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // One Timer event, as the running timer would deliver it.
    void tick()
    {
        QTimerEvent event(timer()->timerId());
        QCoreApplication::sendEvent(timer(), &event);
    }

    QString boardText() const
    {
        QString text;
        for (int i = 1; i <= 9; ++i)
            text += cell(i)->text() + (i == 9 ? "" : (i % 3 == 0 ? " / " : " "));
        return text;
    }

    // The visible block markers, e.g. "2", or "" when none is shown.
    QString visibleMarkers() const
    {
        QString shown;
        for (const RectangleShape* shape : form.shapes())
            if (shape->name.startsWith(QLatin1String("blok")) && shape->visible)
                shown += shape->name.back();
        return shown;
    }

    // The open window of that kind, or null.
    template <typename Window>
    static Window* visibleWindow()
    {
        Window* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
                found = window;
        return found;
    }

    template <typename Window>
    static int openWindows()
    {
        const auto windows = QApplication::topLevelWidgets();
        return int(std::count_if(windows.begin(), windows.end(),
            [](QWidget* w) { return qobject_cast<Window*>(w) && w->isVisible(); }));
    }

    ScriptedRandom random;
    Form1 form{random};
};
