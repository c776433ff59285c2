#!/usr/bin/env python3
"""Draws the popup menu's check mark (20 x 20 RGBA PNG) and writes it as a C++ byte array.

An anti-aliased tick in dark grey-blue on a transparent ground. The PNG is stored whole, with
its signature, because the menu items load it as a complete image file.
Run from anywhere:  python3 resources/toolkit/make_check_mark.py
"""
import math

from picture_bytes import rgba_png, write_byte_arrays

SIZE = 20
INK = (108, 121, 133)
# The short stroke runs down to the elbow, the long one rises from it.
STROKES = [((3.0, 8.0), (8.0, 14.0)), ((8.0, 14.0), (16.0, 5.0))]
HALF_THICKNESS = 1.0
SAMPLES = 4  # per axis, for anti-aliasing


def distance_to_segment(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def coverage(x, y):
    inside = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            px = x + (sx + 0.5) / SAMPLES
            py = y + (sy + 0.5) / SAMPLES
            if min(distance_to_segment(px, py, a, b) for a, b in STROKES) <= HALF_THICKNESS:
                inside += 1
    return inside / (SAMPLES * SAMPLES)


def png():
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            alpha = int(round(255 * coverage(x, y)))
            row.append(INK + (alpha,) if alpha else (0, 0, 0, 0))
        rows.append(row)
    return rgba_png(SIZE, SIZE, rows)


def main():
    write_byte_arrays("make_check_mark.py", "check_mark_bytes.h", "check_mark_bytes.cpp", [("CheckMark", png())])


if __name__ == "__main__":
    main()
