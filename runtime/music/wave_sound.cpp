/*
 * Parses a RIFF/WAVE file held in memory without copying it: after the 12-byte RIFF header it
 * walks chunks, each an 8-byte tag-and-size header plus a body padded to even length. A "fmt "
 * chunk must describe 8- or 16-bit PCM whose derived fields agree, and the walk stops at the first
 * "data" chunk. The result is that format plus a view into the caller's bytes, cut to whole sample
 * frames, so the file bytes must outlive it.
 */
#include "runtime/music/wave_sound.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t RiffHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::size_t PcmFormatChunkSize = 16;

// Little-endian; the caller keeps offset + 3 inside bytes.
std::uint32_t ReadU32(ByteView bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::uint16_t ReadU16(ByteView bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Compares exactly four bytes, so every tag passed is four characters ("fmt " keeps its space).
bool HasTag(ByteView bytes, std::size_t offset, std::string_view tag) {
  return std::memcmp(bytes.data() + offset, tag.data(), 4) == 0;
}

std::optional<WaveFormat> ReadFormat(ByteView chunk) {
  if (chunk.size() < PcmFormatChunkSize) return std::nullopt;
  WaveFormat format;
  format.formatTag = ReadU16(chunk, 0);
  format.channels = ReadU16(chunk, 2);
  format.samplesPerSecond = ReadU32(chunk, 4);
  format.averageBytesPerSecond = ReadU32(chunk, 8);
  format.blockAlign = ReadU16(chunk, 12);
  format.bitsPerSample = ReadU16(chunk, 14);
  // Example: stereo 16-bit at 44100 Hz needs blockAlign 2 * 16 / 8 = 4 and averageBytesPerSecond
  // 44100 * 4 = 176400; any other pair is rejected. These checks also make blockAlign at least 1,
  // which the frame cut below divides by.
  const bool consistent =
      format.formatTag == WavePcmFormatTag && format.channels > 0 && format.samplesPerSecond > 0 &&
      (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
      format.blockAlign == format.channels * format.bitsPerSample / 8 &&
      format.averageBytesPerSecond == format.samplesPerSecond * format.blockAlign;
  if (!consistent) return std::nullopt;
  return format;
}

}  // namespace

std::optional<WaveSound> ParseWaveSound(ByteView file) {
  if (file.size() < RiffHeaderSize || !HasTag(file, 0, "RIFF") || !HasTag(file, 8, "WAVE"))
    return std::nullopt;
  std::optional<WaveFormat> format;
  ByteView data;
  std::size_t offset = RiffHeaderSize;
  // A tail shorter than a chunk header is ignored.
  while (offset + ChunkHeaderSize <= file.size()) {
    const std::uint32_t size = ReadU32(file, offset + 4);
    const std::size_t body = offset + ChunkHeaderSize;
    // Compared against the space left rather than as body + size, so a size near 2^32 cannot wrap
    // past the check.
    if (size > file.size() - body) return std::nullopt;
    const ByteView chunk = file.subspan(body, size);
    if (HasTag(file, offset, "fmt ")) {
      // A later "fmt " replaces an earlier one, and a bad one rejects the whole file; a "data"
      // chunk met before any "fmt " ends the walk with no format, so the file is refused.
      format = ReadFormat(chunk);
      if (!format) return std::nullopt;
    } else if (HasTag(file, offset, "data")) {
      data = chunk;
      break;
    }
    // Example: a 3-byte body at 20 puts the next header at 24.
    offset = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!format || data.empty()) return std::nullopt;
  // Example: 4-byte frames and 10 data bytes keep 8.
  const std::size_t whole = data.size() - data.size() % format->blockAlign;
  if (whole == 0) return std::nullopt;
  return WaveSound{*format, data.first(whole)};
}
