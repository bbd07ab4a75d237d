"""Makes Wine move and size windows by itself on this display, as Windows does.

Wine hands such a drag to a window manager that offers to take it, and that one sees only the X pointer, never input
from SendInput. This takes the offer off the window manager's list.
"""

from ctypes import CDLL, POINTER, byref, c_int, c_long, c_ulong, c_void_p

ATOM_TYPE = c_ulong(4)

x11 = CDLL("libX11.so.6")
x11.XOpenDisplay.restype = c_void_p
display = c_void_p(x11.XOpenDisplay(None))
root = c_ulong(x11.XDefaultRootWindow(display))
supported = c_ulong(x11.XInternAtom(display, b"_NET_SUPPORTED", False))
offer = x11.XInternAtom(display, b"_NET_WM_MOVERESIZE", False)

count, atoms = c_ulong(), POINTER(c_ulong)()
x11.XGetWindowProperty(display, root, supported, c_long(0), c_long(4096), False, ATOM_TYPE,
                       byref(c_ulong()), byref(c_int()), byref(count), byref(c_ulong()), byref(atoms))
kept = [atom for atom in atoms[:count.value] if atom != offer]
x11.XChangeProperty(display, root, supported, ATOM_TYPE, 32, 0, (c_ulong * len(kept))(*kept), len(kept))
x11.XCloseDisplay(display)
