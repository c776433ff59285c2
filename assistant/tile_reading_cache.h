#pragma once
// Work that one pass over the board would otherwise repeat for every tile: the deflate stream,
// the packed size of pictures already packed, and which cell first showed each picture. A hash
// in front of every byte comparison keeps lookups short; equal bytes still decide.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/compress/deflate_packer.h"
#include "runtime/text.h"

class TileReadingCache {
 public:
  // The packed size CompressBytes gives the image, packing each distinct picture once.
  std::size_t PackedSize(const ByteSet& image);
  // The first remembered cell whose board image equals the image, or 0.
  int FirstCellWithImage(const ByteSet& image) const;
  // Call once per cell, in index order, after the cell's image is written.
  void RememberCell(int linearIndex, const ByteSet& image);

 private:
  struct PackedPicture {
    ByteSet image;
    std::size_t packedSize = 0;
  };
  DeflatePacker packer_;
  std::unordered_map<std::uint64_t, std::vector<PackedPicture>> packedByHash_;
  // Per hash, the first cell of each distinct picture, in index order.
  std::unordered_map<std::uint64_t, std::vector<int>> firstCellsByHash_;
};

std::uint64_t HashBytes(const ByteSet& bytes);
