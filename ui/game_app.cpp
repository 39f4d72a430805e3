// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>

#include "form1.h"
#include "platform_choice.h"

namespace {

// Under X11, Qt's shared-memory backing store makes each repaint wait for the X server to finish
// reading the shared segment before drawing into it again: a round trip that costs the clock's
// every tick three context switches more than the tick itself. The few pixels a tick changes go
// over the connection without one, and the first frame no slower. Qt offers this only as an
// environment variable of its X11 platform (others ignore it); a value the user set is kept.
void SendRepaintsWithoutSharedMemory()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

std::string Variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Qt's Wayland platform draws GNOME's title bar through its Adwaita decoration plugin, which
// Debian's qt6-wayland ships from Qt 6.8 on (6.4 has only the grey fallback bar).
bool WaylandDrawsGnomeTitleBar()
{
    const QDir decorations(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/wayland-decoration-client"));
    return !decorations.entryList({QStringLiteral("*adwaita*")}, QDir::Files).isEmpty();
}

// Qt reads its platform from QT_QPA_PLATFORM when the application is built, so the choice is
// made here, before that.
void ChoosePlatform()
{
    const std::string_view platform = PreferredPlatform({Variable("QT_QPA_PLATFORM"),
        Variable("WAYLAND_DISPLAY"), Variable("DISPLAY"), Variable("XDG_CURRENT_DESKTOP"),
        WaylandDrawsGnomeTitleBar()});
    if (!platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray(platform.data(), qsizetype(platform.size())));
}

}  // namespace

void NameApplication()
{
    QApplication::setApplicationName(QStringLiteral("Tilvar"));
    QApplication::setApplicationVersion(QStringLiteral(TILVAR_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TILVAR_APP_ID));
}

int RunGame(int& argc, char** argv, tilvar::RandomSource& random)
{
    ChoosePlatform();
    SendRepaintsWithoutSharedMemory();
    QApplication app(argc, argv);
    NameApplication();
    Form1 form(random);
    form.show();
    return QApplication::exec();
}
