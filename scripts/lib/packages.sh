# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every Debian package that scripts/run, scripts/test and bench/run install, each named once with
# what needs it. A minbase Debian 12 with git is all they assume: a tool that a build or a test
# calls and that is not listed here is missing on a new machine.

# Building and playing the game.
run_packages=(
    cmake make g++      # the build: CMake drives make, which cmake only recommends
    qt6-base-dev        # Qt 6 Widgets
    qt6-tools-dev qt6-l10n-tools   # the translations: Qt's CMake functions, lupdate and lrelease
    libxcb1-dev         # the xcb calls of the window-manager hints on X11
    libxkbcommon-dev    # lets Qt's CMake package find XKB instead of reporting it missing
    fonts-liberation    # the layout's faces, metric for metric
)

# Qt's Wayland platform: scripts/run in a Wayland session without X, and the Wayland tests.
wayland_packages=(qt6-wayland)

# A virtual X screen and the tools that drive and read the game on it: scripts/run with no display
# (a picture of a dealt game), the end-to-end tests and the benchmarks.
x_screen_packages=(
    xvfb xauth          # the X server, and xvfb-run's authority file
    xdotool             # keys, clicks and window searches from outside
    x11-utils           # xwininfo and xprop
    imagemagick         # screenshots (import), and redrawing the pictures
)

# Building the tests and the benchmarks, which the test build keeps compiling.
test_build_packages=(
    libgtest-dev libgmock-dev   # the core's tests
    libgif-dev                  # redrawing the pictures (tools/draw_assets)
    valgrind libx11-dev         # the benchmarks: callgrind's client requests, the Xlib watcher
    pkgconf libwayland-dev libwayland-bin   # the Wayland tests' own clients: pkg-config,
                                            # libwayland-client and wayland-scanner
    plasma-wayland-protocols                # KWin's fake-input protocol, for its pointer and keys
)

# What the tests run, on top of all the above.
test_packages=(
    x11-xserver-utils               # xrandr, to split one screen into two monitors
    openbox xfwm4 kwin-x11 kwin-style-breeze mutter   # the window managers of the X tests
    kde-style-breeze python3        # KDE's colour schemes, and measuring the captions under them
    dbus                            # a session bus for each window manager and for AT-SPI
    at-spi2-core python3-pyatspi    # the accessibility bus, read as a screen reader does
    orca speech-dispatcher procps   # a real screen reader, a speech server whose generic module
                                    # writes down what it says, and pgrep, which Orca calls
    fonts-dejavu-core fonts-urw-base35   # the faces that stand in when Liberation is missing
    fonts-wqy-microhei              # the Chinese glyphs, which the game recommends
    sway wtype grim                 # a headless Wayland compositor, its keyboard, its screenshots
    kwin-wayland                    # KWin, drawing into a window on a virtual X screen
    xwayland pipewire wireplumber   # mutter as GNOME: its X server, and PipeWire for its screen cast
    python3-dbus python3-gi         # driving mutter's remote-desktop input over D-Bus
    gstreamer1.0-tools gstreamer1.0-pipewire gstreamer1.0-plugins-base gstreamer1.0-plugins-good   # frames of the screen cast: pipewiresrc, videoconvert, pngenc
    desktop-file-utils appstream    # the desktop entry's and the metainfo's validators
    reuse git                       # the licence check, of the files git tracks in a clone
    xz-utils                        # scripts/release's compression, which the release's test runs
    groff man-db                    # rendering the manual page with every warning on
)
