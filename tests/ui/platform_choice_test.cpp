// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of Qt's platforms the game asks for, across the sessions players start it in.

#include <QTest>

#include "platform_choice.h"

class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void preferredPlatform_data()
    {
        QTest::addColumn<QString>("qtPlatform");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<bool>("gnomeTitleBar");
        QTest::addColumn<QString>("expected");
        // GNOME on Wayland with Xwayland, where Qt has only its fallback title bar (Qt 6.4): X, for
        // GNOME's own frame, placing and focus.
        QTest::newRow("GNOME on Wayland with Xwayland") << "" << "wayland-0" << ":0" << "GNOME" << false << "xcb;wayland";
        QTest::newRow("Ubuntu's GNOME") << "" << "wayland-0" << ":0" << "ubuntu:GNOME" << false << "xcb;wayland";
        QTest::newRow("GNOME Classic") << "" << "wayland-0" << ":1" << "GNOME-Classic:GNOME" << false << "xcb;wayland";
        // Where Qt's Wayland platform draws GNOME's own title bar (Qt 6.8), natively.
        QTest::newRow("GNOME with Xwayland, Qt draws GNOME's title bar") << "" << "wayland-0" << ":0" << "GNOME" << true << "";
        QTest::newRow("Ubuntu's GNOME, Qt draws GNOME's title bar") << "" << "wayland-0" << ":0" << "ubuntu:GNOME" << true << "";
        // The user's own choice stands, whichever it is.
        QTest::newRow("GNOME, the user chose Wayland") << "wayland" << "wayland-0" << ":0" << "GNOME" << false << "";
        QTest::newRow("GNOME, the user chose X") << "xcb" << "wayland-0" << ":0" << "GNOME" << false << "";
        // Native Wayland where there is no X to go to.
        QTest::newRow("GNOME on Wayland without Xwayland") << "" << "wayland-0" << "" << "GNOME" << false << "";
        // Other desktops keep Qt's choice: KWin and sway frame and place Wayland windows.
        QTest::newRow("KDE Plasma on Wayland") << "" << "wayland-0" << ":0" << "KDE" << false << "";
        QTest::newRow("sway") << "" << "wayland-1" << ":0" << "sway" << false << "";
        QTest::newRow("no desktop named") << "" << "wayland-0" << ":0" << "" << false << "";
        QTest::newRow("a name that only starts like GNOME") << "" << "wayland-0" << ":0" << "GNOME-Flashback" << false << "";
        // On X alone Qt takes X already.
        QTest::newRow("GNOME on X11") << "" << "" << ":0" << "GNOME" << false << "";
    }

    void preferredPlatform()
    {
        QFETCH(QString, qtPlatform);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, display);
        QFETCH(QString, currentDesktop);
        QFETCH(bool, gnomeTitleBar);
        QFETCH(QString, expected);
        const SessionEnvironment session{qtPlatform.toStdString(), waylandDisplay.toStdString(),
            display.toStdString(), currentDesktop.toStdString(), gnomeTitleBar};
        QCOMPARE(QString::fromUtf8(PreferredPlatform(session)), expected);
    }
};

QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
