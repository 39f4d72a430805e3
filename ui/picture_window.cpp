// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

PictureWindow::PictureWindow(const QString& title, const QString& picture, QSize size)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), picture_(picture)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(title);
    setFixedSize(size);
    // Placed once, when built: a later show of the same window leaves it where it is.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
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
