// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and times, from the moment before exec, the map of its first 421 x 400
// top-level window and the first pixel painted in it (a pixel at 210,200 turning from the
// server's black background). Then reports the program's memory and threads and ends it.
// Usage: launch_probe PROGRAM  (on a bare X server started with -br, no window manager)
// Prints: map_ms pixel_ms rss_kb peak_rss_kb threads

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One field of /proc/PID/status, in its own units (kB for memory).
long StatusField(pid_t pid, const std::string& name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == name + ":") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return value;
}

Window AwaitMappedWindow(Display* display)
{
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width == 421 &&
            attributes.height == 400)
            return event.xmap.window;
    }
}

void AwaitFirstPixel(Display* display, Window window)
{
    for (;;) {
        XImage* image = XGetImage(display, window, 210, 200, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
        if (image)
            XDestroyImage(image);
        if ((pixel & 0xffffff) != 0)
            return;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: launch_probe PROGRAM [ARGUMENTS]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "launch_probe: cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    const Window window = AwaitMappedWindow(display);
    const double mapped = MillisecondsSince(start);
    AwaitFirstPixel(display, window);
    const double painted = MillisecondsSince(start);

    std::this_thread::sleep_for(std::chrono::seconds(1));  // let start-up settle before reading memory
    std::printf("%.1f %.1f %ld %ld %ld\n", mapped, painted, StatusField(child, "VmRSS"), StatusField(child, "VmHWM"),
        StatusField(child, "Threads"));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
