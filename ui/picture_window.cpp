// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "x11_window_manager.h"

PictureWindow::PictureWindow(const QString& title, const QString& picture, QSize size, const QScreen& screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(picture)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(title);
    setFixedSize(size);
    // Placed once, when built: a later show of the same window leaves it where it is.
    move(screen.availableGeometry().center() - rect().center());
    x11::SkipTaskbarAndPager(*this);
}

// X11 window managers raise and focus a window on request. Wayland compositors decide that
// themselves and mostly refuse for a window that is already mapped, but put a newly mapped window
// on top with the focus; so under Wayland a window that is not the active one is unmapped here
// and mapped again by the show that follows, placed by the compositor's rule. What each
// compositor does, and why the window is no transient child of the game: docs/desktops.md.
void PictureWindow::bringForward()
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !isActiveWindow())
        hide();
    else
        raise();
}

void PictureWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    picture_.paint(painter, devicePixelRatioF());
}

void PictureWindow::mousePressEvent(QMouseEvent* event) { click_.press(*event); }

void PictureWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.releaseClicks(*event, *this))
        close();
}
