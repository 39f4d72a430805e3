#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Sets the scale of mutter's one monitor, as GNOME's display settings do, keeping its mode.

Usage: mutter_monitor_scale.py SCALE   (in mutter's session bus)
"""

import sys

import dbus


def main():
    config = dbus.Interface(dbus.SessionBus().get_object("org.gnome.Mutter.DisplayConfig",
                                                         "/org/gnome/Mutter/DisplayConfig"),
                            "org.gnome.Mutter.DisplayConfig")
    serial, monitors, _, _ = config.GetCurrentState()
    (connector, _, _, _), modes, _ = monitors[0]
    mode = next(mode for mode in modes if mode[6].get("is-current"))
    scale = float(sys.argv[1])
    if scale not in mode[5]:
        sys.exit(f"mutter_monitor_scale: the monitor offers the scales {list(map(float, mode[5]))} only")
    temporary = 1
    config.ApplyMonitorsConfig(serial, temporary, [(0, 0, scale, 0, True, [(connector, mode[0], {})])], {})


if __name__ == "__main__":
    main()
