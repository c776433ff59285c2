#!/usr/bin/python3
"""Draws the main window's pictures: the frame skin, its title-bar buttons, the help button's
icon and the animated tile strip. Needs python3-pil. Run it from anywhere; it writes beside
itself. The outputs are committed, so the build does not need it."""

import math
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))

SKIN_SIZE = (450, 280)
TITLE_BAR_HEIGHT = 28
BUTTON_SIZE = (28, 20)  # one state; three states side by side: normal, hover, pressed
ICON_SIZE = 48
ANIMATION_SIZE = (323, 95)
ANIMATION_FRAMES = 27


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def frame_skin():
    """A dark steel plate: a gradient body, a brighter title band, panel seams and rivets."""
    width, height = SKIN_SIZE
    image = Image.new("RGB", SKIN_SIZE)
    draw = ImageDraw.Draw(image)
    top, bottom = (38, 62, 96), (14, 24, 40)
    for y in range(height):
        draw.line([(0, y), (width, y)], fill=lerp(top, bottom, y / (height - 1)))
    band_top, band_bottom = (72, 110, 158), (30, 52, 84)
    for y in range(TITLE_BAR_HEIGHT):
        draw.line([(0, y), (width, y)], fill=lerp(band_top, band_bottom, y / TITLE_BAR_HEIGHT))
    draw.line([(0, TITLE_BAR_HEIGHT), (width, TITLE_BAR_HEIGHT)], fill=(120, 180, 230))
    # Diagonal seams give the plate its armoured look.
    for x in range(-height, width, 64):
        draw.line([(x, height), (x + height, 0)], fill=(44, 68, 100), width=1)
    for x, y in [(6, 6), (width - 7, 6), (6, height - 7), (width - 7, height - 7)]:
        draw.ellipse([x - 3, y - 3, x + 3, y + 3], fill=(150, 170, 190), outline=(60, 70, 80))
    draw.rectangle([0, 0, width - 1, height - 1], outline=(110, 160, 210))
    draw.rectangle([1, 1, width - 2, height - 2], outline=(20, 30, 48))
    return image


def title_button(glyph):
    """Three states of a title-bar button in one strip: normal, hover, pressed."""
    w, h = BUTTON_SIZE
    strip = Image.new("RGBA", (w * 3, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(strip)
    fills = [(255, 255, 255, 0), (90, 150, 220, 200), (200, 60, 50, 230)]
    if glyph == "minimize":
        fills[2] = (40, 90, 160, 230)
    for state, fill in enumerate(fills):
        left = state * w
        draw.rounded_rectangle([left + 1, 1, left + w - 2, h - 2], radius=4, fill=fill)
        cx, cy = left + w // 2, h // 2
        if glyph == "close":
            draw.line([(cx - 5, cy - 5), (cx + 5, cy + 5)], fill=(240, 245, 255, 255), width=2)
            draw.line([(cx - 5, cy + 5), (cx + 5, cy - 5)], fill=(240, 245, 255, 255), width=2)
        else:
            draw.line([(cx - 6, cy + 4), (cx + 6, cy + 4)], fill=(240, 245, 255, 255), width=2)
    return strip


def help_icon():
    """A round blue badge with a white question mark, 32 bits per pixel with soft edges."""
    scale = 4
    size = ICON_SIZE * scale
    big = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.ellipse([2 * scale, 2 * scale, size - 2 * scale, size - 2 * scale],
                 fill=(30, 120, 210, 255), outline=(200, 230, 255, 255), width=3 * scale)
    draw.arc([15 * scale, 10 * scale, 33 * scale, 28 * scale], 180, 90,
             fill=(255, 255, 255, 255), width=5 * scale)
    draw.line([(24 * scale, 27 * scale), (24 * scale, 32 * scale)],
              fill=(255, 255, 255, 255), width=5 * scale)
    draw.ellipse([21 * scale, 35 * scale, 27 * scale, 41 * scale], fill=(255, 255, 255, 255))
    return big.resize((ICON_SIZE, ICON_SIZE), Image.LANCZOS)


def tile_animation():
    """A row of coloured tiles that bob in a wave; the last frame leads back to the first."""
    width, height = ANIMATION_SIZE
    colours = [(230, 80, 70), (250, 170, 40), (90, 190, 90), (60, 150, 230), (170, 100, 220)]
    tile_w, tile_h, gap = 50, 58, 13
    frames = []
    for frame in range(ANIMATION_FRAMES):
        image = Image.new("RGB", ANIMATION_SIZE, (16, 28, 46))
        draw = ImageDraw.Draw(image)
        phase = 2 * math.pi * frame / ANIMATION_FRAMES
        for i, colour in enumerate(colours):
            x = gap + i * (tile_w + gap)
            y = (height - tile_h) // 2 + int(round(12 * math.sin(phase - i * 0.9)))
            draw.rounded_rectangle([x, y, x + tile_w, y + tile_h], radius=7, fill=colour,
                                   outline=(255, 255, 255))
            draw.ellipse([x + 15, y + 19, x + 35, y + 39], fill=(255, 255, 255))
        frames.append(image.convert("P", palette=Image.ADAPTIVE, colors=64))
    return frames


def main():
    frame_skin().save(os.path.join(HERE, "frame_skin.jpg"), quality=90)
    title_button("close").save(os.path.join(HERE, "frame_close_button.png"))
    title_button("minimize").save(os.path.join(HERE, "frame_minimize_button.png"))
    help_icon().save(os.path.join(HERE, "help_icon.png"))
    frames = tile_animation()
    frames[0].save(os.path.join(HERE, "tiles_animation.gif"), save_all=True,
                   append_images=frames[1:], duration=80, loop=0, disposal=1)


if __name__ == "__main__":
    main()
