#!/usr/bin/env python3
"""Draws the message box's two pictures and writes them as C++ byte arrays (whole PNG files).

background strip, 2 x 160 RGBA: rows 0-96 a light top gradient, rows 76-128 the body,
rows 129-159 the button bar. The box stretches the first column.
icon sprite, 200 x 40 RGBA: five 40 x 40 cells in a row: red cross, orange exclamation mark,
blue question mark, blue "i", green tick.
Run from anywhere:  python3 resources/toolkit/make_message_box_pictures.py
"""
import math

from picture_bytes import rgba_png, write_byte_arrays

STRIP_WIDTH, STRIP_HEIGHT = 2, 160
SPRITE_WIDTH, SPRITE_HEIGHT, CELL = 200, 40, 40
TOP_FROM = (214, 232, 250)
TOP_TO = (250, 252, 255)
BODY = (250, 252, 255)
BAR = (226, 233, 242)
BAR_LINE = (196, 206, 220)
CELL_COLOURS = [(214, 48, 39), (240, 140, 20), (30, 110, 220), (30, 110, 220), (40, 160, 60)]
WHITE = (255, 255, 255)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def strip():
    rows = []
    for y in range(STRIP_HEIGHT):
        if y < 76:
            colour = mix(TOP_FROM, TOP_TO, y / 75.0)
        elif y < 129:
            colour = BODY
        elif y == 129:
            colour = BAR_LINE
        else:
            colour = BAR
        rows.append([colour + (255,)] * STRIP_WIDTH)
    return rgba_png(STRIP_WIDTH, STRIP_HEIGHT, rows)


def glyph_hit(cell, x, y):
    """Whether the white glyph of the cell covers the point (x, y), both from the cell's centre."""
    if cell == 0:  # cross
        return abs(abs(x) - abs(y)) <= 2.2 and abs(x) <= 9 and abs(y) <= 9
    if cell == 1:  # exclamation mark
        return (abs(x) <= 2.5 and -11 <= y <= 4) or math.hypot(x, y - 9) <= 2.8
    if cell == 2:  # question mark: an upper arc, a stem and a dot
        r = math.hypot(x, y + 4)
        on_arc = 4.5 <= r <= 8.5 and not (x < 0 and y > -4)
        return on_arc or (abs(x) <= 2.2 and 3 <= y <= 5) or math.hypot(x, y - 10) <= 2.6
    if cell == 3:  # "i"
        return math.hypot(x, y + 9) <= 2.8 or (abs(x) <= 2.5 and -4 <= y <= 11)
    # tick: two strokes meeting at (-3, 7)
    d1 = abs((x + 3) + (y - 7)) / math.sqrt(2)
    d2 = abs((x + 3) - (y - 7)) / math.sqrt(2)
    return (d2 <= 2.4 and -10 <= x <= -3) or (d1 <= 2.4 and -3 <= x <= 11 and y <= 8)


def sprite():
    rows = [[(0, 0, 0, 0)] * SPRITE_WIDTH for _ in range(SPRITE_HEIGHT)]
    for cell, colour in enumerate(CELL_COLOURS):
        for y in range(CELL):
            for x in range(CELL):
                cx, cy = x - 19.5, y - 19.5
                r = math.hypot(cx, cy)
                if r > 18.5:
                    continue
                alpha = 255 if r <= 17.5 else int(255 * (18.5 - r))
                pixel = WHITE if glyph_hit(cell, cx, cy) else colour
                rows[y][cell * CELL + x] = pixel + (alpha,)
    return rgba_png(SPRITE_WIDTH, SPRITE_HEIGHT, rows)


def main():
    write_byte_arrays("make_message_box_pictures.py", "message_box_pictures_bytes.h",
                      "message_box_pictures_bytes.cpp",
                      [("MessageBoxStrip", strip()), ("MessageBoxIconSprite", sprite())])


if __name__ == "__main__":
    main()
