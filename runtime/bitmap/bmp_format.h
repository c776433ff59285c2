#pragma once
// The parts of the BMP file format the bitmap object and the window capture share: bottom-up
// pictures without a colour table, integers little-endian.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "runtime/text.h"

inline constexpr std::size_t BmpFileHeaderSize = 14;
inline constexpr std::size_t BmpInfoHeaderSize = 40;
inline constexpr std::size_t BmpHeadersSize = BmpFileHeaderSize + BmpInfoHeaderSize;

// Bytes of one stored pixel row, padded to a multiple of 4.
std::size_t BmpRowStride(int width, int bitDepth);

// The size of the BMP file of a picture, headers included; nothing for an empty picture or a
// size that the header's 32-bit file size field cannot hold.
std::optional<std::uint32_t> BmpFileSize(int width, int height, int bitDepth);

// A bottom-up BMP file of the picture with its 54 header bytes written and its pixel rows all 0,
// ready to be filled; empty when BmpFileSize refuses the size or the memory cannot be had.
ByteSet NewBmpFile(int width, int height, int bitDepth);

std::uint32_t ReadLittleEndian32(const std::uint8_t* bytes);
std::uint16_t ReadLittleEndian16(const std::uint8_t* bytes);
void AppendLittleEndian32(ByteSet& out, std::uint32_t value);
void AppendLittleEndian16(ByteSet& out, std::uint16_t value);
