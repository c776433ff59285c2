"""The committed pictures and picture bytes are what their generators make today: each generator
runs again in a scratch folder, and what it writes there must equal the committed files byte
for byte.

usage: generated_pictures_test.py RESOURCES_FOLDER
"""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

RESOURCES = None  # set from the command line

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


def interpreter_of(script):
    """The interpreter a script names in its first line, when that is a fixed path (a generator
    that needs the system's own Python with its packages); else this one."""
    with open(script, encoding="utf-8") as f:
        first = f.readline().strip()
    if first.startswith("#!/") and " " not in first and not first.endswith("/env"):
        return first[2:]
    return sys.executable


class GeneratedPictures(unittest.TestCase):
    def test_every_generator_makes_the_committed_bytes(self):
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
                    self.assertTrue(os.path.exists(made), "%s did not write %s" % (generator, output))
                    self.assertTrue(filecmp.cmp(made, os.path.join(committed_folder, output), shallow=False),
                                    "%s differs from what %s makes now" % (output, generator))


if __name__ == "__main__":
    RESOURCES = os.path.abspath(sys.argv.pop(1))
    unittest.main()
