"""The committed pictures and picture bytes are what their generators make today: each generator
runs again in a scratch folder, and what it writes there must show the same pictures as the
committed files. Pictures are compared by their decoded pixels, so that a new image library,
libjpeg or zlib that packs the same pixels differently changes nothing: lossless pictures pixel
for pixel, the JPEG within a small bound, since encoders may round differently. Bytes are
compared only where the program reads them as bytes: the source text around the byte arrays,
and whether an array stores its PNG signature (the loader adds it to those that do not).

usage: generated_pictures_test.py RESOURCES_FOLDER
"""

import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

RESOURCES = None  # set from the command line
HERE = os.path.dirname(os.path.abspath(__file__))
PICTURE_PIXELS = os.path.join(HERE, "picture_pixels.py")
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Measured on the frame skin: other encoders (ImageMagick's, a float DCT) stay within 9 of a
# channel and 0.24 on average; a band one row shorter or a colour 4 off goes beyond either.
JPEG_MAX_CHANNEL_DIFFERENCE = 10
JPEG_MAX_MEAN_DIFFERENCE = 0.5

# Generator (relative to the resources folder), the helpers it imports, and what it writes
# beside itself.
GENERATORS = [
    ("toolkit/make_caption_sprite.py", ["toolkit/picture_bytes.py"], ["caption_sprite_bytes.cpp"]),
    ("toolkit/make_check_mark.py", ["toolkit/picture_bytes.py"], ["check_mark_bytes.cpp"]),
    ("toolkit/make_message_box_pictures.py", ["toolkit/picture_bytes.py"], ["message_box_pictures_bytes.cpp"]),
    ("generate_pictures.py", [],
     ["frame_skin.jpg", "frame_close_button.png", "frame_minimize_button.png", "help_icon.png",
      "tiles_animation.gif"]),
]

_BYTE_ARRAY = re.compile(r"(const unsigned char (\w+)\[\] = \{)([^}]*)(\};)")


def interpreter_of(script):
    """The interpreter a script names in its first line, when that is a fixed path (a script
    that needs the system's own Python with its packages); else this one."""
    with open(script, encoding="utf-8") as f:
        first = f.readline().strip()
    if first.startswith("#!/") and " " not in first and not first.endswith("/env"):
        return first[2:]
    return sys.executable


def decode(*paths):
    """Size, loop and frames of each picture file, as picture_pixels.py gives them."""
    run = subprocess.run([interpreter_of(PICTURE_PIXELS), PICTURE_PIXELS] + list(paths), capture_output=True,
                         text=True, timeout=300)
    if run.returncode != 0:
        raise AssertionError("cannot decode %s:\n%s" % (paths, run.stderr))
    pictures = json.loads(run.stdout)
    for picture in pictures:
        for frame in picture["frames"]:
            frame["rgba"] = base64.b64decode(frame["rgba"])
    return pictures


def byte_arrays(source_text):
    """The source with every array's bytes left out, and the arrays by name."""
    arrays = {}

    def take(match):
        arrays[match.group(2)] = bytes(int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]{2})", match.group(3)))
        return match.group(1) + "..." + match.group(4)

    return _BYTE_ARRAY.sub(take, source_text), arrays


class GeneratedPictures(unittest.TestCase):
    def assert_same_frames(self, made, committed, name):
        self.assertEqual(made["size"], committed["size"], "%s: size" % name)
        self.assertEqual(made["loop"], committed["loop"], "%s: loop" % name)
        self.assertEqual(len(made["frames"]), len(committed["frames"]), "%s: frames" % name)
        for index, (a, b) in enumerate(zip(made["frames"], committed["frames"])):
            self.assertEqual(a["duration"], b["duration"], "%s frame %d: duration" % (name, index))
            if a["rgba"] != b["rgba"]:
                first = next(i for i, (x, y) in enumerate(zip(a["rgba"], b["rgba"])) if x != y) // 4
                width = made["size"][0]
                self.fail("%s frame %d: pixels differ, first at (%d, %d)" % (name, index, first % width,
                                                                               first // width))

    def assert_near_pixels(self, made, committed, name):
        self.assertEqual(made["size"], committed["size"], "%s: size" % name)
        a, b = made["frames"][0]["rgba"], committed["frames"][0]["rgba"]
        differences = [abs(x - y) for x, y in zip(a, b)]
        worst = max(differences)
        colours = [d for i, d in enumerate(differences) if i % 4 != 3]  # a JPEG's alpha is always 255
        mean = sum(colours) / len(colours)
        self.assertLessEqual(worst, JPEG_MAX_CHANNEL_DIFFERENCE,
                             "%s: a channel differs by %d at pixel %d" % (name, worst, differences.index(worst) // 4))
        self.assertLessEqual(mean, JPEG_MAX_MEAN_DIFFERENCE, "%s: channels differ by %.3f on average" % (name, mean))

    def assert_same_picture_file(self, made, committed, name):
        made_picture, committed_picture = decode(made, committed)
        if name.endswith(".jpg"):
            self.assert_near_pixels(made_picture, committed_picture, name)
        else:
            self.assert_same_frames(made_picture, committed_picture, name)

    def assert_same_byte_arrays(self, made, committed, name, scratch):
        with open(made, encoding="utf-8") as f:
            made_text, made_arrays = byte_arrays(f.read())
        with open(committed, encoding="utf-8") as f:
            committed_text, committed_arrays = byte_arrays(f.read())
        self.assertEqual(made_text, committed_text, "%s: the source around the arrays differs" % name)
        self.assertEqual(sorted(made_arrays), sorted(committed_arrays), "%s: arrays" % name)
        for array, committed_bytes in committed_arrays.items():
            made_bytes = made_arrays[array]
            signed = committed_bytes.startswith(PNG_SIGNATURE)
            self.assertEqual(made_bytes.startswith(PNG_SIGNATURE), signed, "%s: %s's signature" % (name, array))
            files = []
            for which, data in (("made", made_bytes), ("committed", committed_bytes)):
                files.append(os.path.join(scratch, "%s-%s.png" % (array, which)))
                with open(files[-1], "wb") as f:
                    f.write(data if signed else PNG_SIGNATURE + data)
            self.assert_same_frames(*decode(*files), "%s %s" % (name, array))

    def test_every_generator_makes_the_committed_pictures(self):
        for generator, helpers, outputs in GENERATORS:
            with self.subTest(generator), tempfile.TemporaryDirectory() as scratch:
                for source in [generator] + helpers:
                    shutil.copy(os.path.join(RESOURCES, source), scratch)
                script = os.path.join(scratch, os.path.basename(generator))
                run = subprocess.run([interpreter_of(script), script], cwd=scratch, capture_output=True, text=True,
                                     timeout=300, env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
                self.assertEqual(run.returncode, 0, "%s failed:\n%s" % (generator, run.stderr))
                committed_folder = os.path.join(RESOURCES, os.path.dirname(generator))
                for output in outputs:
                    made = os.path.join(scratch, output)
                    committed = os.path.join(committed_folder, output)
                    self.assertTrue(os.path.exists(made), "%s did not write %s" % (generator, output))
                    if output.endswith(".cpp"):
                        self.assert_same_byte_arrays(made, committed, output, scratch)
                    elif output.endswith((".jpg", ".png", ".gif")):
                        self.assert_same_picture_file(made, committed, output)
                    else:
                        self.fail("no comparison for %s" % output)


if __name__ == "__main__":
    RESOURCES = os.path.abspath(sys.argv.pop(1))
    unittest.main()
