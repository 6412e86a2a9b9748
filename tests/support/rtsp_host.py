"""Serves the AC-3 file FILE as /tone over RTSP, on loopback. Usage: rtsp_host.py FILE PORT

Prints its port.
"""

import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer

Gst.init(None)
factory = GstRtspServer.RTSPMediaFactory()
factory.set_launch(f'( filesrc location="{sys.argv[1]}" ! ac3parse ! rtpac3pay name=pay0 pt=96 )')
server = GstRtspServer.RTSPServer(address="127.0.0.1", service=sys.argv[2])
server.get_mount_points().add_factory("/tone", factory)
server.attach(None)
print(server.get_bound_port(), flush=True)
GLib.MainLoop().run()
