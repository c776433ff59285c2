#pragma once
// Packed byte sets: the bytes 0D 0F 3E 03, the source length (32-bit little-endian), then the
// zlib stream of the source at the default level.

#include <cstddef>
#include <cstdint>

#include "runtime/text.h"

inline constexpr std::uint8_t CompressedBlockMagic[4] = {0x0D, 0x0F, 0x3E, 0x03};
inline constexpr std::size_t CompressedBlockHeaderSize = 8;
inline constexpr int CompressionLevel = 6;

// The 8 bytes that open the packed block of a source of this length.
ByteSet CompressedBlockHeader(std::uint32_t sourceLength);

// The packed block of the source; an empty source gives the 8 header bytes alone, and a
// source that cannot be packed an empty byte set.
ByteSet CompressBytes(const ByteSet& source);
