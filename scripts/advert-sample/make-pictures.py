#!/usr/bin/env python3
"""Paints the sample house advert's two pictures (our own art): banner.png,
800 x 400, a burrowing mole on a rocket over green hills under an evening
sky, and icon.png, 160 x 160, the mole's face on a round badge. Python's
standard library only; run it again to repaint them."""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def inside(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def mole(x, y, cx, cy, r):
    """The mole's face around (cx, cy), radius r: a colour, or None outside."""
    if inside(x, y, cx - 0.62 * r, cy - 0.7 * r, 0.28 * r, 0.28 * r) or inside(x, y, cx + 0.62 * r, cy - 0.7 * r, 0.28 * r, 0.28 * r):
        return (120, 84, 62, 255)  # ears
    if not inside(x, y, cx, cy, r, r * 0.92):
        return None
    for ex in (cx - 0.35 * r, cx + 0.35 * r):
        if inside(x, y, ex, cy - 0.18 * r, 0.12 * r, 0.14 * r):
            return (250, 250, 245, 255) if not inside(x, y, ex + 0.03 * r, cy - 0.16 * r, 0.06 * r, 0.07 * r) else (30, 24, 20, 255)
    if inside(x, y, cx, cy + 0.2 * r, 0.2 * r, 0.14 * r):
        return (236, 120, 140, 255)  # nose
    if inside(x, y, cx, cy + 0.42 * r, 0.42 * r, 0.28 * r):
        return (214, 180, 150, 255)  # snout
    shade = 1.0 - 0.35 * ((y - (cy - r)) / (2 * r))
    return (int(140 * shade), int(98 * shade), int(72 * shade), 255)


def banner(x, y):
    w, h = 800, 400
    sky = mix((44, 38, 96), (250, 150, 90), y / (h * 0.8))
    colour = sky + (255,)
    # stars in the upper sky
    if y < 150 and (x * 7919 + y * 104729) % 997 == 0:
        colour = (255, 245, 210, 255)
    # two rows of hills
    if y > h * 0.62 + 30 * math.sin(x / 90.0):
        colour = (58, 130, 72, 255)
    if y > h * 0.75 + 22 * math.sin(x / 60.0 + 1.7):
        colour = (40, 100, 56, 255)
    # the rocket: a body climbing to the upper right, its flame behind it
    u, v = (x - 470) * 0.8 - (y - 230) * 0.6, (x - 470) * 0.6 + (y - 230) * 0.8
    if -190 < u < 120 and abs(v) < 46 - max(0, u - 60) * 0.7:
        colour = (226, 232, 240, 255) if abs(v) > 12 else (214, 66, 60, 255)
    if -260 < u <= -190 and abs(v) < (u + 260) * 0.5:
        colour = mix((255, 236, 120), (255, 110, 40), (-190 - u) / 70.0) + (255,)
    m = mole(x, y, 430, 150, 58)
    if m:
        colour = m
    # a round frame at the edges
    edge = min(x, y, w - 1 - x, h - 1 - y)
    if edge < 8:
        colour = (255, 214, 120, 255)
    return colour


def icon(x, y):
    n = 160
    d = math.hypot(x - n / 2 + 0.5, y - n / 2 + 0.5)
    if d > n / 2 - 1:
        return (0, 0, 0, 0)
    if d > n / 2 - 9:
        return (255, 214, 120, 255)
    m = mole(x, y, 80, 88, 46)
    if m:
        return m
    return mix((70, 60, 140), (250, 150, 90), y / n) + (255,)


if __name__ == "__main__":
    write_png(os.path.join(HERE, "banner.png"), 800, 400, banner)
    write_png(os.path.join(HERE, "icon.png"), 160, 160, icon)
