// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The environment variables that decide which of Qt's platforms the game runs on. Each holds
// the variable's value; an unset variable and an empty one mean the same.
struct SessionEnvironment {
    std::string qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string display;         // DISPLAY: an X server, Xwayland in a Wayland session
    std::string currentDesktop;  // XDG_CURRENT_DESKTOP: a colon-separated list of desktop names
};

// The platforms to ask Qt for in this session, in Qt's form ("xcb;wayland": the first that
// opens), or empty to leave Qt its own choice.
//
// In a GNOME session on Wayland that also offers X (Xwayland), the game runs on X: there
// GNOME draws its own frame with caption and close, centres the window, and brings a side window
// opened again forward with the focus, as on X11. Qt 6.4's Wayland platform gets none of this
// from GNOME, which draws no frames for Wayland clients: the window gets Qt's grey fallback
// bar with a useless maximise button, opens at the top left and its side windows open below
// it. A platform the user chose is kept, and so is native Wayland where there is no X.
std::string_view PreferredPlatform(const SessionEnvironment& session);
