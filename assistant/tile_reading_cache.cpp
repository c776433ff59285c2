#include "assistant/tile_reading_cache.h"

#include <cstring>

#include "assistant/program_globals.h"

std::uint64_t HashBytes(const ByteSet& bytes) {
  // FNV-1a over 8-byte words: tile images differ somewhere in 2454 bytes, so spreading each
  // word well matters more than the last bit of quality.
  constexpr std::uint64_t Offset = 14695981039346656037ull;
  constexpr std::uint64_t Prime = 1099511628211ull;
  std::uint64_t hash = Offset ^ bytes.size();
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = (hash ^ word) * Prime;
    hash ^= hash >> 29;
  }
  for (; at < bytes.size(); ++at) hash = (hash ^ bytes[at]) * Prime;
  return hash;
}

std::size_t TileReadingCache::PackedSize(const ByteSet& image) {
  std::vector<PackedPicture>& pictures = packedByHash_[HashBytes(image)];
  for (const PackedPicture& picture : pictures)
    if (picture.image == image) return picture.packedSize;
  const std::size_t packedSize = packer_.PackedSize(image);
  pictures.push_back({image, packedSize});
  return packedSize;
}

int TileReadingCache::FirstCellWithImage(const ByteSet& image) const {
  const auto found = firstCellsByHash_.find(HashBytes(image));
  if (found == firstCellsByHash_.end()) return 0;
  for (int cell : found->second)
    if (BoardCellAtIndex(cell).image == image) return cell;
  return 0;
}

void TileReadingCache::RememberCell(int linearIndex, const ByteSet& image) {
  std::vector<int>& cells = firstCellsByHash_[HashBytes(image)];
  for (int cell : cells)
    if (BoardCellAtIndex(cell).image == image) return;  // an earlier cell already shows it
  cells.push_back(linearIndex);
}
