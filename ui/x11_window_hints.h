// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// What X11 window managers need to be told before a window is mapped, where Qt has no API for
// it. Elsewhere (Wayland, offscreen, other systems) these do nothing.
namespace x11 {

// Keeps the window off the task bar and the pager while it stays an ordinary window, which a
// click on another window of the game puts behind that one. Qt's tool-window flag would drop
// the task-bar entry too, but xfwm4, KWin and mutter keep tool windows above the rest of the
// application. Call it once, before the window is first shown.
void SkipTaskbarAndPager(QWidget& window);

// The frame the window manager will draw around the window, learnt before the window is
// mapped, so that the window can be placed by its whole frame and need not move once seen.
// No margins when no window manager runs (or off X11, where there is none to allow for).
// Nothing when the window manager cannot tell beforehand, as KWin: it is then best left to
// place the window by its own rule, which under KWin centres new windows.
std::optional<QMargins> FrameBeforeMapping(QWidget& window);

// The frame the window manager has put around the mapped window, as it announces it; nothing
// before it has, or where Qt does not run on X11.
std::optional<QMargins> CurrentFrame(QWidget& window);

}  // namespace x11
