// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// What the game tells an X11 window manager and learns from it where Qt has no API for it: a
// window kept off the task bar, and the frame the window manager draws (its frame extents).
// Elsewhere (Wayland, offscreen, other systems) these do nothing.
namespace x11 {

// Keeps the window off the task bar and the pager while it stays an ordinary window, which a
// click on another window of the game puts behind that one (Qt's tool windows would stay above
// it under several window managers: docs/desktops.md). Call it once, before the window is first
// shown.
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
