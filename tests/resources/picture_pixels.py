#!/usr/bin/python3
"""Prints the decoded pixels of picture files as JSON, one entry per file: its size, whether it
loops, and every frame as RGBA bytes (base64) with the frame's duration. Needs python3-pil, so it
names the system's own Python, as the picture generator does.

usage: picture_pixels.py FILE...
"""

import base64
import json
import sys

from PIL import Image, ImageSequence


def decoded(path):
    with Image.open(path) as image:
        frames = [{"rgba": base64.b64encode(frame.convert("RGBA").tobytes()).decode("ascii"),
                   "duration": frame.info.get("duration")}
                  for frame in ImageSequence.Iterator(image)]
        return {"size": list(image.size), "loop": image.info.get("loop"), "frames": frames}


if __name__ == "__main__":
    json.dump([decoded(path) for path in sys.argv[1:]], sys.stdout)
