#pragma once
// The parts of the BMP file format the bitmap object and the window capture share: bottom-up
// pictures without a colour table, integers little-endian.

#include <cstddef>
#include <cstdint>

#include "runtime/text.h"

inline constexpr std::size_t BmpFileHeaderSize = 14;
inline constexpr std::size_t BmpInfoHeaderSize = 40;
inline constexpr std::size_t BmpHeadersSize = BmpFileHeaderSize + BmpInfoHeaderSize;

// Bytes of one stored pixel row, padded to a multiple of 4.
std::size_t BmpRowStride(int width, int bitDepth);

// The 54 header bytes of a bottom-up BMP file with the pixel rows right after them.
void AppendBmpHeaders(ByteSet& out, int width, int height, int bitDepth);

std::uint32_t ReadLittleEndian32(const std::uint8_t* bytes);
std::uint16_t ReadLittleEndian16(const std::uint8_t* bytes);
void AppendLittleEndian32(ByteSet& out, std::uint32_t value);
void AppendLittleEndian16(ByteSet& out, std::uint16_t value);
