/*
 * Checks the pictures TileFacePixels gives each tile kind. Each kind's face is cut to a 26 by 30
 * sample, written as a 24-bit BMP and compressed with zlib. The compressed size must reach a limit
 * that an empty, table-coloured sample stays under, and no two kinds may give the same sample.
 * Compression size thus separates busy pictures from flat ones.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>

#include "game_layout.h"
#include "tile_pictures.h"

namespace {

constexpr int SampleWidth = 26;
constexpr int SampleHeight = 30;
constexpr size_t PackedHeaderSize = 8;
// Every tile must pack to at least this size and an empty cell to less.
constexpr size_t EmptyCellPackedLimit = 80;

// The 24-bit BMP file bytes of a 26 x 30 sample, as a board reader makes them.
std::vector<std::uint8_t> SampleImage(const std::vector<GamePixel>& sample) {
  // 26 pixels of 3 bytes are 78 bytes, padded to 80 because BMP rows are multiples of four bytes.
  constexpr int rowBytes = 80;
  // 54 bytes are the 14-byte file header followed by the 40-byte info header.
  std::vector<std::uint8_t> bytes(54 + rowBytes * SampleHeight, 0);
  auto put32 = [&bytes](size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<std::uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, SampleWidth);
  put32(22, SampleHeight);
  bytes[26] = 1;
  bytes[28] = 24;
  for (int y = 0; y < SampleHeight; ++y) {
    // A positive height means rows are stored bottom-up, so sample row 0 goes into the last stored
    // row.
    const size_t row = 54 + static_cast<size_t>((SampleHeight - 1 - y) * rowBytes);
    for (int x = 0; x < SampleWidth; ++x) {
      const GamePixel pixel = sample[static_cast<size_t>(y * SampleWidth + x)];
      // The pixel's lowest byte is written first, then the next two, as BMP stores blue, green,
      // red.
      bytes[row + static_cast<size_t>(3 * x)] = static_cast<std::uint8_t>(pixel);
      bytes[row + static_cast<size_t>(3 * x + 1)] = static_cast<std::uint8_t>(pixel >> 8);
      bytes[row + static_cast<size_t>(3 * x + 2)] = static_cast<std::uint8_t>(pixel >> 16);
    }
  }
  return bytes;
}

size_t PackedSize(const std::vector<std::uint8_t>& bytes) {
  // compressBound is the worst-case size for the buffer; compress2 overwrites size with the bytes
  // it actually wrote, at level 6.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<Bytef> packed(size);
  EXPECT_EQ(compress2(packed.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 6), Z_OK);
  return PackedHeaderSize + size;
}

std::vector<GamePixel> FaceSample(int kind) {
  const std::vector<GamePixel> face = TileFacePixels(kind);
  std::vector<GamePixel> sample;
  // The sample starts TileFaceInset pixels in from the face's top-left corner in both directions.
  for (int y = TileFaceInset; y < TileFaceInset + SampleHeight; ++y) {
    for (int x = TileFaceInset; x < TileFaceInset + SampleWidth; ++x) {
      sample.push_back(face[static_cast<size_t>(y * TileFaceWidth + x)]);
    }
  }
  return sample;
}

TEST(TilePictures, EveryKindIsItsOwnPictureAndPacksAsATile) {
  std::vector<std::vector<std::uint8_t>> images;
  for (int kind = 1; kind <= GamePictureCount; ++kind) {
    ASSERT_EQ(TileFacePixels(kind).size(), static_cast<size_t>(TileFaceWidth * TileFaceHeight));
    const std::vector<std::uint8_t> image = SampleImage(FaceSample(kind));
    EXPECT_GE(PackedSize(image), EmptyCellPackedLimit) << "kind " << kind;
    // Comparing with every earlier image makes a repeat of any previous kind fail.
    EXPECT_EQ(std::find(images.begin(), images.end(), image), images.end()) << "kind " << kind << " repeats a picture";
    images.push_back(image);
  }
  EXPECT_GE(GamePictureCount, 30);
}

TEST(TilePictures, AnEmptyCellPacksAsEmpty) {
  const std::vector<GamePixel> table(SampleWidth * SampleHeight, TableColour);
  EXPECT_LT(PackedSize(SampleImage(table)), EmptyCellPackedLimit);
}

TEST(TilePictures, TheSameKindDrawsTheSamePicture) {
  // Two calls for one kind must give equal pixels, so the picture depends only on the kind.
  EXPECT_EQ(TileFacePixels(17), TileFacePixels(17));
  EXPECT_NE(TileFacePixels(5), TileFacePixels(17));
}

}  // namespace
