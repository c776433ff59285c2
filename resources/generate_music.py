#!/usr/bin/env python3
"""Writes the main window's background music: a RIFF/WAVE file, PCM 16 kHz, stereo, 16-bit,
8,849,708 bytes in all (about 138 s): a soft four-chord arpeggio over a bass line.
Standard library only; the build runs it, so the large file stays out of the repository.

Usage: generate_music.py OUTPUT.wav"""

import array
import math
import struct
import sys

SAMPLE_RATE = 16000
CHANNELS = 2
BITS = 16
FILE_SIZE = 8849708
HEADER_SIZE = 44
DATA_SIZE = FILE_SIZE - HEADER_SIZE
FRAME_COUNT = DATA_SIZE // (CHANNELS * BITS // 8)

BAR_SECONDS = 2.0
# C major, A minor, F major, G major: MIDI note numbers, lowest first.
CHORDS = [(60, 64, 67, 72), (57, 60, 64, 69), (53, 57, 60, 65), (55, 59, 62, 67)]
STEPS_PER_BAR = 8


def frequency(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def voice(buffer, start, length, freq, volume, pan):
    """Adds a plucked tone with a quick attack and an exponential decay."""
    left, right = volume * (1 - pan), volume * pan
    step = 2 * math.pi * freq / SAMPLE_RATE
    for i in range(length):
        envelope = min(1.0, i / 80) * math.exp(-3.0 * i / length)
        phase = step * i
        value = envelope * (math.sin(phase) + 0.3 * math.sin(2 * phase))
        buffer[2 * (start + i)] += value * left
        buffer[2 * (start + i) + 1] += value * right


def render_bar(chord):
    frames = int(BAR_SECONDS * SAMPLE_RATE)
    buffer = [0.0] * (2 * frames)
    step_frames = frames // STEPS_PER_BAR
    pattern = [0, 1, 2, 3, 2, 1, 2, 3]
    for step, index in enumerate(pattern):
        note = chord[index] + 12
        voice(buffer, step * step_frames, step_frames, frequency(note), 0.18, 0.3 + 0.4 * (step % 2))
    voice(buffer, 0, frames, frequency(chord[0] - 12), 0.25, 0.5)
    return buffer


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    bars = [render_bar(chord) for chord in CHORDS]
    samples = array.array("h")
    bar_frames = len(bars[0]) // 2
    done = 0
    bar = 0
    while done < FRAME_COUNT:
        take = min(bar_frames, FRAME_COUNT - done)
        source = bars[bar % len(bars)]
        samples.extend(int(max(-1.0, min(1.0, v)) * 30000) for v in source[: 2 * take])
        done += take
        bar += 1
    if sys.byteorder != "little":
        samples.byteswap()
    block_align = CHANNELS * BITS // 8
    header = b"RIFF" + struct.pack("<I", FILE_SIZE - 8) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, CHANNELS, SAMPLE_RATE,
                                    SAMPLE_RATE * block_align, block_align, BITS)
    header += b"data" + struct.pack("<I", DATA_SIZE)
    with open(sys.argv[1], "wb") as out:
        out.write(header)
        out.write(samples.tobytes())


if __name__ == "__main__":
    main()
