// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>

#include "form1.h"
#include "platform_choice.h"
#include "translation.h"

namespace {

// Keeps idle the pool of painting threads that is QtGui's own, where Qt has one (from 6.8): its
// fills, image scaling and conversions run on the painting thread, which for a window this size
// brings the first pixel sooner (docs/benchmarks.md). Read at the first of them; the global pool
// other code shares stays as it is.
void TurnOffGuiThreadPool()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
}

std::string Variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Qt's Wayland platform draws GNOME's title bar through its Adwaita decoration plugin, where it
// has one. The names are compared by hand: a QDir name filter would cost every start a regular
// expression (docs/benchmarks.md).
bool WaylandDrawsGnomeTitleBar()
{
    const QDir decorations(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/wayland-decoration-client"));
    return std::ranges::any_of(decorations.entryList(QDir::Files),
        [](const QString& plugin) { return plugin.contains(QLatin1String("adwaita")); });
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

void PrepareQtEnvironment()
{
    ChoosePlatform();
    TurnOffGuiThreadPool();
}

int RunGame(int& argc, char** argv, tilvar::RandomSource& random)
{
    PrepareQtEnvironment();
    QApplication app(argc, argv);
    NameApplication();
    SpeakTheDesktopsLanguage(app);
    Form1 form(random);
    form.show();
    return QApplication::exec();
}
