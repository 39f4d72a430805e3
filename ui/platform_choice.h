// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// What decides which of Qt's platforms the game runs on: the session's environment variables,
// each holding the variable's value (an unset variable and an empty one mean the same), and
// what Qt's Wayland platform can draw.
struct SessionEnvironment {
    std::string qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string display;         // DISPLAY: an X server, Xwayland in a Wayland session
    std::string currentDesktop;  // XDG_CURRENT_DESKTOP: a colon-separated list of desktop names
    bool waylandDrawsGnomeTitleBar = false;  // Qt's Wayland platform has GNOME's (Adwaita) title bar
};

// The platforms to ask Qt for in this session, in Qt's form ("xcb;wayland": the first that
// opens), or empty to leave Qt its own choice.
//
// In a GNOME session on Wayland that also offers X (Xwayland), the game runs on X unless Qt's
// Wayland platform can draw GNOME's own title bar: GNOME draws no frames for Wayland clients, and
// frames, centres and focuses X windows as on X11 (what each release does: docs/desktops.md). A
// platform the user chose is kept, and so is native Wayland where there is no X.
std::string_view PreferredPlatform(const SessionEnvironment& session);
