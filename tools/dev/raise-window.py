"""Brings an X window to the front as a taskbar does when its user clicks the window's button.

The window manager refuses a program that raises its own window while the user works in another program's, which
Windows allows a program that the user has just used; a request from a taskbar it always follows.

    raise-window.py WINDOW_ID
"""

import sys
from ctypes import CDLL, Structure, Union, byref, c_int, c_long, c_ulong, c_void_p

SUBSTRUCTURE_MASKS = (1 << 19) | (1 << 20)
CLIENT_MESSAGE = 33
FROM_THE_USER = 2


class ClientMessage(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("window", c_ulong), ("message_type", c_ulong), ("format", c_int), ("data", c_long * 5)]


class Event(Union):
    _fields_ = [("message", ClientMessage), ("pad", c_long * 24)]


x11 = CDLL("libX11.so.6")
x11.XOpenDisplay.restype = c_void_p
display = c_void_p(x11.XOpenDisplay(None))
if not display:
    sys.exit("no display")
event = Event()
event.message.type = CLIENT_MESSAGE
event.message.window = int(sys.argv[1], 0)
event.message.message_type = x11.XInternAtom(display, b"_NET_ACTIVE_WINDOW", False)
event.message.format = 32
event.message.data[0] = FROM_THE_USER
root = c_ulong(x11.XDefaultRootWindow(display))
x11.XSendEvent(display, root, False, c_long(SUBSTRUCTURE_MASKS), byref(event))
x11.XCloseDisplay(display)
