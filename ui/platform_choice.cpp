// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_choice.h"

#include <ranges>

namespace {

// XDG_CURRENT_DESKTOP names the desktop and what it derives from, "ubuntu:GNOME" for one.
bool NamesGnome(std::string_view desktops)
{
    for (const auto name : desktops | std::views::split(':')) {
        if (std::string_view(name.begin(), name.end()) == "GNOME")
            return true;
    }
    return false;
}

}  // namespace

std::string_view PreferredPlatform(const SessionEnvironment& session)
{
    const bool gnomeOnWaylandWithX = !session.waylandDisplay.empty() && !session.display.empty()
        && NamesGnome(session.currentDesktop);
    // Qt tries the platforms in order: should the X server refuse the game, it opens on Wayland.
    if (session.qtPlatform.empty() && gnomeOnWaylandWithX && !session.waylandDrawsGnomeTitleBar)
        return "xcb;wayland";
    return {};
}
