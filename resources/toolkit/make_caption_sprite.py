#!/usr/bin/env python3
"""Draws the caption-button picture strip (729 x 20 RGBA) and writes it as a C++ byte array.

The PNG is stored without its 8-byte signature; the loader puts the signature back.
Run from anywhere:  python3 resources/toolkit/make_caption_sprite.py
"""
import math

from picture_bytes import rgba_png, write_byte_arrays

WIDTH, HEIGHT = 729, 20
CELL_TOP, CELL_HEIGHT = 2, 19
CLOSE_WIDTH, BUTTON_WIDTH = 39, 28
RED = (244, 55, 11)
BLUE = (10, 178, 240)
# Glyphs in cell order after close: maximise, restore, minimise, drop-down, T-shirt, bubble, gear.
GLYPHS = ["close", "maximise", "restore", "minimise", "dropdown", "shirt", "bubble", "gear"]

pixels = [[(0, 0, 0, 0)] * WIDTH for _ in range(HEIGHT)]


def blend(x, y, colour, alpha):
    """Source-over of a straight-alpha colour onto the strip."""
    if not (0 <= x < WIDTH and 0 <= y < HEIGHT) or alpha <= 0:
        return
    r, g, b, a = pixels[y][x]
    sa = alpha / 255.0
    da = a / 255.0
    oa = sa + da * (1 - sa)
    if oa <= 0:
        return
    mix = lambda s, d: int(round((s * sa + d * da * (1 - sa)) / oa))
    pixels[y][x] = (mix(colour[0], r), mix(colour[1], g), mix(colour[2], b), int(round(oa * 255)))


def cells():
    """(left, width, glyph) for the 24 cells, each followed by a one-pixel transparent gap."""
    x = 0
    for glyph in GLYPHS:
        width = CLOSE_WIDTH if glyph == "close" else BUTTON_WIDTH
        for state in range(3):
            yield x, width, glyph, state
            x += width + 1


def background(left, width, glyph, state):
    base = RED if glyph == "close" else BLUE
    for row in range(CELL_HEIGHT):
        y = CELL_TOP + row
        for x in range(left, left + width):
            if state == 0:
                blend(x, y, (255, 255, 255), int(60 * (1 - row / CELL_HEIGHT)))
            else:
                tone = 1.0 if state == 1 else 0.7
                colour = tuple(int(c * tone) for c in base)
                if row == 0:
                    colour = tuple(min(255, c + 40) for c in colour)
                blend(x, y, colour, int(240 - 220 * row / (CELL_HEIGHT - 1)))
    # rows 0 and 1: a faint shadow above the cell, never drawn by the buttons
    for x in range(left, left + width):
        blend(x, 0, (0, 0, 0), 12)
        blend(x, 1, (0, 0, 0), 24)


# A glyph is gathered point by point, then drawn white inside a dark rim, so that it reads on
# light and dark backgrounds alike.
glyph_points = set()
RIM = (24, 32, 44)
RIM_ALPHA = 190


def plot(cx, cy, dx, dy):
    glyph_points.add((cx + dx, cy + dy))


def draw_glyph_points():
    rim = set()
    for x, y in glyph_points:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if (x + dx, y + dy) not in glyph_points:
                    rim.add((x + dx, y + dy))
    for x, y in sorted(rim):
        blend(x, y, RIM, RIM_ALPHA)
    for x, y in sorted(glyph_points):
        blend(x, y, (255, 255, 255), 255)
    glyph_points.clear()


def rect_outline(cx, cy, x0, y0, x1, y1, thick_top=False):
    for x in range(x0, x1 + 1):
        plot(cx, cy, x, y0)
        plot(cx, cy, x, y1)
        if thick_top:
            plot(cx, cy, x, y0 + 1)
    for y in range(y0, y1 + 1):
        plot(cx, cy, x0, y)
        plot(cx, cy, x1, y)


def glyph(left, width, name):
    cx, cy = left + width // 2, CELL_TOP + CELL_HEIGHT // 2
    if name == "close":
        for i in range(-4, 5):
            plot(cx, cy, i, i)
            plot(cx, cy, i, -i)
            plot(cx, cy, i + 1, i)
            plot(cx, cy, i + 1, -i)
    elif name == "maximise":
        rect_outline(cx, cy, -5, -4, 5, 4, thick_top=True)
    elif name == "restore":
        rect_outline(cx, cy, -2, -5, 5, 1, thick_top=True)
        rect_outline(cx, cy, -5, -2, 2, 4, thick_top=True)
    elif name == "minimise":
        for x in range(-5, 6):
            plot(cx, cy, x, 3)
            plot(cx, cy, x, 4)
    elif name == "dropdown":
        rect_outline(cx, cy, -5, -4, 5, 4)
        for row in range(3):
            for x in range(-2 + row, 3 - row):
                plot(cx, cy, x, -1 + row)
    elif name == "shirt":
        for y in range(-4, 5):
            half = 5 if y < -1 else 3
            for x in range(-half, half + 1):
                if not (y == -4 and -1 <= x <= 1):
                    plot(cx, cy, x, y)
    elif name == "bubble":
        for y in range(-4, 3):
            for x in range(-5, 6):
                if (x / 5.5) ** 2 + (y + 1) ** 2 / 12.0 <= 1:
                    plot(cx, cy, x, y)
        for i in range(3):
            plot(cx, cy, -2 - i, 3 + i)
    elif name == "gear":
        for y in range(-5, 6):
            for x in range(-5, 6):
                r = math.hypot(x, y)
                angle = math.atan2(y, x)
                tooth = 4.8 if math.cos(angle * 8) > 0.3 else 3.8
                if 1.5 < r <= tooth:
                    plot(cx, cy, x, y)


def main():
    for left, width, name, state in cells():
        background(left, width, name, state)
        glyph(left, width, name)
        draw_glyph_points()
    data = rgba_png(WIDTH, HEIGHT, pixels, with_signature=False)
    write_byte_arrays("make_caption_sprite.py", "caption_sprite_bytes.h", "caption_sprite_bytes.cpp",
                      [("CaptionSprite", data)])


if __name__ == "__main__":
    main()
