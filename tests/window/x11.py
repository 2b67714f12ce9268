#!/usr/bin/env python3
"""Helpers for the real-window test that need nothing beyond python3 and libX11.

  x11.py close WINDOW_ID        ask the window to close, as a window manager's close button does
                                (WM_DELETE_WINDOW; works without a window manager)
  x11.py autorepeat on|off      switch the server's key repeat (a loaded machine can otherwise
                                repeat a key that is only tapped)
  x11.py workarea X Y W H       set the desktop's work area (_NET_WORKAREA), as a desktop does
                                that keeps room for a panel and title bars
  x11.py wallpaper              paint the desktop grey, as a wallpaper would: a window that shows
                                what lies under it no longer passes for black
  x11.py keysyms NAME...        give each keysym a key of its own, on key codes that have none, as a
                                layout with such keys does (xdotool otherwise maps the keysyms it
                                types in turn on one spare key code, and a program that reads a key
                                late can see the next one)
  x11.py check SHOT.xwd LOG SCALE
                                check the screenshot of key_echo's window against the probes in its
                                log: the canvas centred with black bars around, at SCALE (a whole
                                factor, or "shrunk"); scaled by a whole factor, every probed canvas
                                pixel exactly its colour in every screen pixel it covers; shrunk,
                                the middles of the boxes their colours
"""
import ctypes
import ctypes.util
import os
import struct
import sys
import zlib

CANVAS_W, CANVAS_H = 1280, 680


def open_display():
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("x11.py: cannot open the display")
    return x11, display


def set_autorepeat(on):
    x11, display = open_display()
    x11.XAutoRepeatOn.argtypes = x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
    (x11.XAutoRepeatOn if on else x11.XAutoRepeatOff)(display)
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def close_window(window_id):
    x11, display = open_display()
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window_id
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.l[1] = 0  # CurrentTime
    x11.XSendEvent(display, window_id, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def set_workarea(x, y, w, h):
    x11, display = open_display()
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    cardinal = 6  # XA_CARDINAL
    values = (ctypes.c_long * 4)(x, y, w, h)  # format 32 items are longs in Xlib
    x11.XChangeProperty(display, x11.XDefaultRootWindow(display), x11.XInternAtom(display, b"_NET_WORKAREA", 0),
                        cardinal, 32, 0, values, 4)  # PropModeReplace
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def paint_wallpaper():
    x11, display = open_display()
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
    x11.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    root = x11.XDefaultRootWindow(display)
    x11.XSetWindowBackground(display, root, 0x808080)  # a 24-bit TrueColor screen
    x11.XClearWindow(display, root)
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def bind_keysyms(names):
    x11, display = open_display()
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    low, high = ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
    per = ctypes.c_int()
    count = high.value - low.value + 1
    table = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
    free = [low.value + i for i in range(count) if not any(table[i * per.value + j] for j in range(per.value))]
    x11.XFree(table)
    if len(free) < len(names):
        sys.exit(f"x11.py: only {len(free)} key codes without keysyms")
    for code, name in zip(free, names):
        keysym = x11.XStringToKeysym(name.encode())
        if not keysym:
            sys.exit(f"x11.py: no keysym {name}")
        x11.XChangeKeyboardMapping(display, code, 1, (ctypes.c_ulong * 1)(keysym), 1)
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)


def read_xwd(path):
    """Returns (width, height, rgb bytes) of an xwd dump of a 24-bit TrueColor window."""
    data = open(path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    (header_size, _, _, _, width, height, _, byte_order, _, _, _, bits_per_pixel, bytes_per_line,
     _, red_mask, green_mask, blue_mask, _, _, ncolors) = header[:20]
    if bits_per_pixel != 32 or (red_mask, green_mask, blue_mask) != (0xFF0000, 0xFF00, 0xFF):
        sys.exit(f"x11.py: unsupported xwd format ({bits_per_pixel} bpp, masks {red_mask:x})")
    offset = header_size + 12 * ncolors
    rgb = bytearray(width * height * 3)
    # Bytes of a pixel in memory: B G R X when least significant byte first, else X R G B.
    r, g, b = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
    for y in range(height):
        row = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * 4]
        out = y * width * 3
        rgb[out:out + width * 3:3] = row[r::4]
        rgb[out + 1:out + width * 3:3] = row[g::4]
        rgb[out + 2:out + width * 3:3] = row[b::4]
    return width, height, bytes(rgb)


def write_png(path, width, height, rgb):
    raw = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def canvas_rect(width, height):
    """Where the window host puts the canvas: centred, by the largest whole factor that fits, or
    shrunk keeping its aspect. Returns (left, top, canvas width, canvas height, scale); the scale
    is an int for a whole factor."""
    factor = min(width // CANVAS_W, height // CANVAS_H)
    if factor >= 1:
        scale = factor
        w, h = CANVAS_W * factor, CANVAS_H * factor
    elif width * CANVAS_H <= height * CANVAS_W:
        w, h = width, width * CANVAS_H // CANVAS_W
        scale = w / CANVAS_W
    else:
        w, h = height * CANVAS_W // CANVAS_H, height
        scale = h / CANVAS_H
    return (width - w) // 2, (height - h) // 2, w, h, scale


def place_canvas(width, height):
    """(left, top, scale) of the canvas in a window of the given size."""
    left, top, _, _, scale = canvas_rect(width, height)
    return left, top, scale


def check(shot, log, expected_scale):
    width, height, rgb = read_xwd(shot)
    if "KEEP_WORK" in os.environ:  # the shot as PNG beside it, to look at
        write_png(shot.replace(".xwd", ".png"), width, height, rgb)

    def pixel(x, y):
        i = (y * width + x) * 3
        return tuple(rgb[i:i + 3])

    left, top, w, h, scale = canvas_rect(width, height)
    whole = isinstance(scale, int)
    errors = []
    shown = f"{scale}x" if whole else "shrunk"
    expected = "shrunk" if expected_scale == "shrunk" else f"{expected_scale}x"
    if shown != expected:
        errors.append(f"a {width} x {height} window shows the canvas {shown}, expected {expected}")
    probes = [line.split()[1:] for line in open(log) if line.startswith("probe ")]
    if not probes:
        errors.append("the log holds no probes")
    for kind, *numbers in probes:
        x, y, r, g, b = map(int, numbers)
        if whole:
            # Every screen pixel of the canvas pixel's square, exactly.
            covered = [(left + x * scale + dx, top + y * scale + dy) for dy in range(scale) for dx in range(scale)]
        elif kind == "middle":
            covered = [(left + int((x + 0.5) * scale), top + int((y + 0.5) * scale))]
        else:
            continue  # a shrunk edge is blended
        for sx, sy in covered:
            if pixel(sx, sy) != (r, g, b):
                errors.append(f"canvas ({x},{y}) at screen ({sx},{sy}) is {pixel(sx, sy)}, expected {(r, g, b)}")
    for sy in range(0, height, 3):
        for sx in range(0, width, 3):
            inside = left <= sx < left + w and top <= sy < top + h
            if not inside and pixel(sx, sy) != (0, 0, 0):
                errors.append(f"bar pixel ({sx},{sy}) is {pixel(sx, sy)}, expected black")
    return errors


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "close":
        close_window(int(sys.argv[2], 0))
    elif len(sys.argv) == 3 and sys.argv[1] == "autorepeat" and sys.argv[2] in ("on", "off"):
        set_autorepeat(sys.argv[2] == "on")
    elif len(sys.argv) == 2 and sys.argv[1] == "wallpaper":
        paint_wallpaper()
    elif len(sys.argv) > 2 and sys.argv[1] == "keysyms":
        bind_keysyms(sys.argv[2:])
    elif len(sys.argv) == 6 and sys.argv[1] == "workarea":
        set_workarea(*map(int, sys.argv[2:]))
    elif len(sys.argv) == 5 and sys.argv[1] == "check":
        errors = check(*sys.argv[2:])
        for e in errors[:20]:
            print(e)
        sys.exit(1 if errors else 0)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
