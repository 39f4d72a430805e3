// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop panel: a dock window along one edge of the screen that reserves its strip with
// _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL, as a task bar does, so that a window manager that
// honours struts takes the strip out of the work area. Its title is "Dock panel". Runs until it is
// ended.
// Usage: dock_panel top|left PIXELS

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void SetCardinals(Display* display, Window window, const char* property, const long* values, int count)
{
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(values), count);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string_view edge = argc == 3 ? argv[1] : "";
    const long size = argc == 3 ? std::atol(argv[2]) : 0;
    if ((edge != "top" && edge != "left") || size <= 0) {
        std::fprintf(stderr, "usage: dock_panel top|left PIXELS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "dock_panel: cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const long width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    const bool top = edge == "top";
    const Window panel = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, top ? width : size,
        top ? size : height, 0, 0, 0x404040);

    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, panel, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
        PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom; then the partial strut's start and end along each edge.
    const std::array<long, 4> strut = {top ? 0 : size, 0, top ? size : 0, 0};
    const std::array<long, 12> partial = {strut[0], 0, strut[2], 0, 0, top ? 0 : height - 1, 0, 0, 0,
        top ? width - 1 : 0, 0, 0};
    SetCardinals(display, panel, "_NET_WM_STRUT", strut.data(), int(strut.size()));
    SetCardinals(display, panel, "_NET_WM_STRUT_PARTIAL", partial.data(), int(partial.size()));
    XStoreName(display, panel, "Dock panel");
    XMapWindow(display, panel);
    XFlush(display);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
