#!/usr/bin/env python3
"""A stand-in for the desktop's notification service, for the tests: it owns the name
org.freedesktop.Notifications on the session bus and prints each Notify call as one line,
"NOTIFY <id> <replaces_id> <app>|<summary>|<body>" (a line break written as \\n), and each
CloseNotification as "CLOSE <id>".
A Notify that names a replaces_id it gave keeps that id, as desktop services do. The first line
printed is "ready". It ends when its standard input closes, or after a while at most.
"""
import sys
import threading

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

IFACE = "org.freedesktop.Notifications"


class Notifications(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.next_id = 1

    @dbus.service.method(IFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        if 0 < replaces < self.next_id:
            nid = replaces
        else:
            nid = self.next_id
            self.next_id += 1
        text = "%s|%s|%s" % (app, summary, body)
        print("NOTIFY %d %d %s" % (nid, replaces, text.replace("\n", "\\n")), flush=True)
        return nid

    @dbus.service.method(IFACE, out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(IFACE, out_signature="ssss")
    def GetServerInformation(self):
        return ("auroscope-test-standin", "auroscope", "1.0", "1.2")

    @dbus.service.method(IFACE, in_signature="u")
    def CloseNotification(self, nid):
        print("CLOSE %d" % nid, flush=True)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(IFACE, bus, do_not_queue=True)
    Notifications(bus)
    loop = GLib.MainLoop()

    def watch_stdin():
        sys.stdin.read()
        GLib.idle_add(loop.quit)

    threading.Thread(target=watch_stdin, daemon=True).start()
    GLib.timeout_add_seconds(600, loop.quit)
    print("ready", flush=True)
    loop.run()
    del name
    return 0


if __name__ == "__main__":
    sys.exit(main())
