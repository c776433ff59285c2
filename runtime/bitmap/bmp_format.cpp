/*
 * Sizes, builds and reads uncompressed bottom-up BMP files. BmpFileSize checks a picture's
 * dimensions against the header's 32-bit file size field. NewBmpFile relies on that check before
 * it makes the whole file in one buffer, writes the 54 header bytes through AppendBmpHeaders and
 * zero-fills the pixel rows for the caller. All header integers go out low byte first through the
 * little-endian writers.
 */
#include "runtime/bitmap/bmp_format.h"

#include <limits>
#include <new>

namespace {

constexpr std::uint16_t BmpFileType = 0x4D42;  // "BM"
// Sizes are worked out in 64 bits and compared with the largest value the 32-bit file size field
// can hold.
constexpr std::uint64_t LargestBmpFile = std::numeric_limits<std::uint32_t>::max();

void AppendBmpHeaders(ByteSet& out, std::uint32_t fileSize, int width, int height, int bitDepth) {
  // File header.
  AppendLittleEndian16(out, BmpFileType);
  AppendLittleEndian32(out, fileSize);
  AppendLittleEndian16(out, 0);
  AppendLittleEndian16(out, 0);
  // Pixel data starts straight after the two headers, since no colour table lies between.
  AppendLittleEndian32(out, static_cast<std::uint32_t>(BmpHeadersSize));
  // Info header: positive height, so the rows are stored bottom-up; no compression, image size
  // and resolutions left 0, no colour table.
  AppendLittleEndian32(out, static_cast<std::uint32_t>(BmpInfoHeaderSize));
  AppendLittleEndian32(out, static_cast<std::uint32_t>(width));
  AppendLittleEndian32(out, static_cast<std::uint32_t>(height));
  AppendLittleEndian16(out, 1);
  AppendLittleEndian16(out, static_cast<std::uint16_t>(bitDepth));
  for (int field = 0; field < 6; ++field) AppendLittleEndian32(out, 0);
}

}  // namespace

std::size_t BmpRowStride(int width, int bitDepth) {
  const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitDepth);
  // Rounds the row's bit count up to whole 32-bit words, then turns words into bytes: width 3 at
  // 24 bits is 72 bits, (72 + 31) / 32 = 3 words, 12 bytes (9 of pixels, 3 of padding).
  return (bits + 31) / 32 * 4;
}

std::optional<std::uint32_t> BmpFileSize(int width, int height, int bitDepth) {
  if (width < 1 || height < 1 || bitDepth < 1) return std::nullopt;
  // A row longer than the largest file already refuses the size, before any product can overflow.
  const std::uint64_t stride = BmpRowStride(width, bitDepth);
  if (stride > LargestBmpFile) return std::nullopt;
  // The stride is below 2^32 and the height below 2^31 here, so the product stays below 2^63 and
  // cannot wrap.
  const std::uint64_t fileSize = BmpHeadersSize + stride * static_cast<std::uint64_t>(height);
  if (fileSize > LargestBmpFile) return std::nullopt;
  return static_cast<std::uint32_t>(fileSize);
}

ByteSet NewBmpFile(int width, int height, int bitDepth) {
  const std::optional<std::uint32_t> fileSize = BmpFileSize(width, height, bitDepth);
  if (!fileSize) return {};
  ByteSet file;
  try {
    // A refused allocation in any step throws bad_alloc and turns into an empty result.
    file.reserve(*fileSize);
    AppendBmpHeaders(file, *fileSize, width, height, bitDepth);
    // Pads the file from its 54 header bytes to the full size with zeros, which become the pixel
    // rows.
    file.resize(*fileSize, 0);
  } catch (const std::bad_alloc&) {
    return {};
  }
  return file;
}

std::uint32_t ReadLittleEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t ReadLittleEndian16(const std::uint8_t* bytes) {
  // The bytes are promoted to int before the shift, so the high byte survives until the cast.
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

void AppendLittleEndian32(ByteSet& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendLittleEndian16(ByteSet& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
