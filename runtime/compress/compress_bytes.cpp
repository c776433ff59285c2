/*
 * Builds a packed block in one call: the 8-byte header of magic and source length, then
 * compress2's zlib stream of the source at CompressionLevel.
 */
#include "runtime/compress/compress_bytes.h"

#include <zlib.h>

#include <iterator>
#include <limits>

ByteSet CompressedBlockHeader(std::uint32_t sourceLength) {
  ByteSet header(std::begin(CompressedBlockMagic), std::end(CompressedBlockMagic));
  for (int shift = 0; shift < 32; shift += 8) header.push_back(static_cast<std::uint8_t>(sourceLength >> shift));
  return header;
}

ByteSet CompressBytes(const ByteSet& source) {
  if (source.size() > std::numeric_limits<std::uint32_t>::max()) return {};
  ByteSet block = CompressedBlockHeader(static_cast<std::uint32_t>(source.size()));
  if (source.empty()) return block;

  uLongf streamSize = compressBound(static_cast<uLong>(source.size()));
  // Room for the worst case first, then cut back to the stream length compress2 writes into
  // streamSize.
  block.resize(CompressedBlockHeaderSize + streamSize);
  if (compress2(block.data() + CompressedBlockHeaderSize, &streamSize, source.data(),
                static_cast<uLong>(source.size()), CompressionLevel) != Z_OK)
    return {};
  block.resize(CompressedBlockHeaderSize + streamSize);
  return block;
}
