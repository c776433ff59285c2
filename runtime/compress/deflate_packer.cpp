/*
 * Packs sources through one deflate stream that the constructor sets up with compress2's level and
 * settings. Deflate resets it and compresses a whole source into the shared out_ buffer with one
 * Z_FINISH. Both PackedSize and Compress go through Deflate, so each call overwrites what the
 * previous one left in out_.
 */
#include "runtime/compress/deflate_packer.h"

#include <limits>

#include "runtime/compress/compress_bytes.h"

namespace {

// compress2's settings: 32 KB window with zlib header and trailer, default memory level.
constexpr int ZlibWindowBits = 15;
constexpr int ZlibMemoryLevel = 8;

}  // namespace

DeflatePacker::DeflatePacker() {
  ready_ = deflateInit2(&stream_, CompressionLevel, Z_DEFLATED, ZlibWindowBits, ZlibMemoryLevel,
                        Z_DEFAULT_STRATEGY) == Z_OK;
}

DeflatePacker::~DeflatePacker() {
  if (ready_) deflateEnd(&stream_);
}

bool DeflatePacker::Deflate(const ByteSet& source) {
  // The whole source is given to the stream in one step, so its length must fit avail_in's uInt.
  if (!ready_ || source.size() > std::numeric_limits<uInt>::max()) return false;
  if (deflateReset(&stream_) != Z_OK) return false;
  // deflateBound gives enough room for a single Z_FINISH call to finish the stream.
  out_.resize(deflateBound(&stream_, static_cast<uLong>(source.size())));
  stream_.next_in = const_cast<Bytef*>(source.data());
  stream_.avail_in = static_cast<uInt>(source.size());
  stream_.next_out = out_.data();
  stream_.avail_out = static_cast<uInt>(out_.size());
  if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) return false;
  out_.resize(stream_.total_out);
  return true;
}

std::size_t DeflatePacker::PackedSize(const ByteSet& source) {
  if (source.empty()) return CompressedBlockHeaderSize;
  // The header's 8 bytes plus the stream length, without building the block itself.
  return Deflate(source) ? CompressedBlockHeaderSize + out_.size() : 0;
}

ByteSet DeflatePacker::Compress(const ByteSet& source) {
  if (source.size() > std::numeric_limits<std::uint32_t>::max()) return {};
  ByteSet block = CompressedBlockHeader(static_cast<std::uint32_t>(source.size()));
  if (source.empty()) return block;
  if (!Deflate(source)) return {};
  block.insert(block.end(), out_.begin(), out_.end());
  return block;
}
