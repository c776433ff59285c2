#pragma once
// Reading a RIFF/WAVE file held in memory: its PCM format and where its samples lie.

#include <cstdint>
#include <optional>

#include "runtime/text.h"

struct WaveFormat {
  std::uint16_t formatTag = 0;
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSecond = 0;
  std::uint32_t averageBytesPerSecond = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

struct WaveSound {
  WaveFormat format;
  ByteView samples;  // the data chunk, cut to whole sample frames
};

inline constexpr std::uint16_t WavePcmFormatTag = 1;

// The sound's format and samples; nothing for bytes that are not a playable PCM RIFF/WAVE file
// (missing or truncated chunks, a format the header contradicts, no samples).
std::optional<WaveSound> ParseWaveSound(ByteView file);
