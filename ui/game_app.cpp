// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_app.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>

#include "form1.h"
#include "platform_choice.h"

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QStyle>

#include "banded_fusion_style.h"
#endif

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

// Qt's raster engine hands a fill of 96 spans or more to a pool of painting threads and waits for
// them. The Fusion style's panel of a 57-pixel-high tool button is such a fill, so the first frame
// started up to two threads that then idled for 30 s; for a window of 421 x 400 pixels the split
// gains nothing, and the pixels come out the same. Qt 6.8 splits over a pool of QtGui's own that
// serves nothing but its fills, image scaling and conversions; this variable, read at the first of
// them, turns that pool off so that they run on the painting thread, and leaves the global pool
// that other code shares as it is. Qt 6.4 splits over the global pool and has no such switch:
// there the style paints the buttons in bands of rows too small to be split (StyleApplication).
void PaintOnTheCallingThread()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
}

std::string Variable(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Qt's Wayland platform draws GNOME's title bar through its Adwaita decoration plugin, which
// Debian's qt6-wayland ships from Qt 6.8 on (6.4 has only the grey fallback bar). The names are
// compared here rather than given to QDir as a filter, which it turns into a regular expression:
// the expression library and its compiled code cost every start 0.85 MB, under X11 too.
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
    SendRepaintsWithoutSharedMemory();
    PaintOnTheCallingThread();
}

void StyleApplication()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (QApplication::style()->name() == QLatin1String("fusion"))
        QApplication::setStyle(new BandedFusionStyle);
#endif
}

int RunGame(int& argc, char** argv, tilvar::RandomSource& random)
{
    PrepareQtEnvironment();
    QApplication app(argc, argv);
    StyleApplication();
    NameApplication();
    Form1 form(random);
    form.show();
    return QApplication::exec();
}
