// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_window.h"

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
