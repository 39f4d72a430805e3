// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "x11_window_hints.h"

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
// themselves and mostly refuse for a window that is already mapped: sway only flags it urgent,
// weston 10 has no way to ask, mutter refuses while it sees the window in full view, so the
// window would stay without the focus, behind the game or under it out of sight. Every one of
// them puts a newly mapped window on top with the focus, so under Wayland a window that is not
// the active one is unmapped here and mapped again by the show that follows, placed by the
// compositor's rule. Making it the game window's transient child was measured too and does not
// serve: KWin, mutter and weston then keep it above the game for good, over the board, and
// sway stacks it no differently.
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
