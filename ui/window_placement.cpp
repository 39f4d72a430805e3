// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "x11_window_manager.h"

namespace {

// Moves the window's client area to the point on the screen where the client area stands
// centred with the given frame around it. Done by the distance to go, since Qt's move() means
// the client area before a window is mapped and its frame once Qt has learnt the frame.
void CentreWithFrame(QWidget& window, const QMargins& frame)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint clientTopLeft = screen.center() - window.rect().marginsAdded(frame).center();
    const QPoint distance = clientTopLeft - window.geometry().topLeft();
    if (!distance.isNull())
        window.move(window.pos() + distance);
}

// The frame a window manager announces before mapping is an estimate, and some estimate none at
// all, as their frames come from a separate client once the window is mapped (docs/desktops.md).
// So when the window is first exposed, before its first paint, it is centred again by the frame
// it really got (nothing moves when the estimate was right).
class RecentreByRealFrame : public QObject {
public:
    explicit RecentreByRealFrame(QWidget& window) : QObject(&window), window_(window)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            if (const std::optional<QMargins> frame = x11::CurrentFrame(window_))
                CentreWithFrame(window_, *frame);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void CentreOnPrimaryScreen(QWidget& window)
{
    window.winId();  // makes the native window, which the window manager is asked about
    const std::optional<QMargins> frame = x11::FrameBeforeMapping(window);
    if (!frame)
        return;
    CentreWithFrame(window, *frame);
    new RecentreByRealFrame(window);
}
