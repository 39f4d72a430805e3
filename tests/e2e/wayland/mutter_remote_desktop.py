#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tilvar developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A pointer, a keyboard and a camera for mutter, driven from a test.

Opens a remote-desktop session of mutter's, linked to a screen-cast session that records the
monitor named on the command line, and then reads one line of words at a time from standard
input, acts them out in order and answers "ok" (or "error ..."):
    move X Y      puts the pointer at X,Y on the monitor
    click         presses and releases the left button
    key CODE...   presses the evdev key codes in order, then lets them go in reverse (a chord)
    shot FILE     saves the monitor's next frame from the PipeWire stream as a PNG
The sessions last as long as this program: mutter ends them when it leaves the bus.
Usage: mutter_remote_desktop.py MONITOR   (in mutter's session bus, PipeWire running)
"""

import subprocess
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

BTN_LEFT = 0x110
KEY_LEFTSHIFT = 42
MUTTER = "org.gnome.Mutter"


def interface(bus, path, name):
    service = MUTTER + (".RemoteDesktop" if "RemoteDesktop" in name else ".ScreenCast")
    return dbus.Interface(bus.get_object(service, path), name)


def open_sessions(bus, monitor):
    """Starts the linked sessions; returns the remote-desktop session, the stream and its node."""
    desktop_path = interface(bus, "/org/gnome/Mutter/RemoteDesktop", MUTTER + ".RemoteDesktop").CreateSession()
    desktop = interface(bus, desktop_path, MUTTER + ".RemoteDesktop.Session")
    session_id = bus.get_object(MUTTER + ".RemoteDesktop", desktop_path).Get(
        MUTTER + ".RemoteDesktop.Session", "SessionId", dbus_interface=dbus.PROPERTIES_IFACE)
    cast_path = interface(bus, "/org/gnome/Mutter/ScreenCast", MUTTER + ".ScreenCast").CreateSession(
        {"remote-desktop-session-id": session_id})
    stream_path = interface(bus, cast_path, MUTTER + ".ScreenCast.Session").RecordMonitor(monitor, {})
    node = []
    loop = GLib.MainLoop()

    def added(node_id):
        node.append(int(node_id))
        loop.quit()

    interface(bus, stream_path, MUTTER + ".ScreenCast.Stream").connect_to_signal("PipeWireStreamAdded", added)
    desktop.Start()
    GLib.timeout_add_seconds(10, loop.quit)
    loop.run()
    if not node:
        sys.exit("mutter_remote_desktop: the screen cast gave no PipeWire stream")
    # A headless mutter's seat has no keyboard until a key is first pressed, and the client
    # focused then misses that key: a Shift pressed now gives the seat its keyboard early.
    # Likewise mutter 48's seat has no pointer until it first moves, and the clients learn of it
    # too late for that move and the clicks right after it: a move now gives it its pointer.
    desktop.NotifyKeyboardKeycode(KEY_LEFTSHIFT, True)
    desktop.NotifyKeyboardKeycode(KEY_LEFTSHIFT, False)
    desktop.NotifyPointerMotionAbsolute(stream_path, 0.0, 0.0)
    return desktop, stream_path, node[0]


def act(desktop, stream, node, words):
    while words:
        word = words.pop(0)
        if word == "move":
            desktop.NotifyPointerMotionAbsolute(stream, float(words.pop(0)), float(words.pop(0)))
        elif word == "click":
            desktop.NotifyPointerButton(BTN_LEFT, True)
            desktop.NotifyPointerButton(BTN_LEFT, False)
        elif word == "key":
            codes = [int(code) for code in words]
            words = []
            for code in codes:
                desktop.NotifyKeyboardKeycode(code, True)
            for code in reversed(codes):
                desktop.NotifyKeyboardKeycode(code, False)
        elif word == "shot":
            subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", f"path={node}", "num-buffers=1", "!",
                            "videoconvert", "!", "pngenc", "!", "filesink", f"location={words.pop(0)}"],
                           check=True, stdout=subprocess.DEVNULL, timeout=20)
        else:
            raise ValueError(word)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    desktop, stream, node = open_sessions(dbus.SessionBus(), sys.argv[1])
    for line in sys.stdin:
        try:
            act(desktop, stream, node, line.split())
            print("ok", flush=True)
        except (ValueError, IndexError, subprocess.SubprocessError, dbus.DBusException) as error:
            print(f"error: {error}", flush=True)


if __name__ == "__main__":
    main()
