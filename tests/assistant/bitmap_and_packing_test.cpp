// The bitmap object, its BMP bytes, and the packed blocks the empty-cell test measures.

#include <gtest/gtest.h>
#include <zlib.h>

#include <climits>
#include <cstring>
#include <random>

#include "runtime/bitmap/bitmap_object.h"
#include "runtime/bitmap/bmp_format.h"
#include "runtime/compress/compress_bytes.h"
#include "runtime/compress/deflate_packer.h"

namespace {

// Read little-endian fields; at leaves 4 (or 2) bytes inside the buffer.
std::uint32_t Le32(const ByteSet& bytes, std::size_t at) { return ReadLittleEndian32(bytes.data() + at); }
std::uint16_t Le16(const ByteSet& bytes, std::size_t at) { return ReadLittleEndian16(bytes.data() + at); }

// The known tile picture: red grows with x, green with y, blue fixed.
std::uint32_t GradientColour(int x, int y) { return 200u << 16 | static_cast<std::uint32_t>(y * 8) << 8 | static_cast<std::uint32_t>(x * 9); }

// A 26 x 30 tile at 24 bits. Colours are given with red in the low byte, so the gradient shows in
// the exported bytes which row order and channel order the BMP uses.
BitmapObject GradientTile() {
  BitmapObject tile;
  EXPECT_TRUE(BitmapCreate(tile, 26, 30, 24));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 26; ++x) BitmapSetPixel(tile, x, y, GradientColour(x, y));
  return tile;
}

// Seeded, so each run gives the same bytes; each byte is the low byte of one generator output,
// which leaves the data hard to compress.
ByteSet NoiseBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  ByteSet bytes(size);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

// Inflates one zlib stream in a single Z_FINISH call. The 16 spare output bytes let extra output
// show up as a wrong result rather than a full buffer, and consumed reports how much input the
// stream used so trailing bytes can be caught.
ByteSet Inflate(const std::uint8_t* stream, std::size_t size, std::size_t expectedSize, std::size_t& consumed) {
  ByteSet out(expectedSize + 16);
  z_stream inflater{};
  inflateInit(&inflater);
  inflater.next_in = const_cast<Bytef*>(stream);
  inflater.avail_in = static_cast<uInt>(size);
  inflater.next_out = out.data();
  inflater.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&inflater, Z_FINISH);
  EXPECT_EQ(result, Z_STREAM_END);
  consumed = inflater.total_in;
  out.resize(inflater.total_out);
  inflateEnd(&inflater);
  return out;
}

}  // namespace

TEST(BitmapObjectTest, NewPictureStartsBlackAndKeepsItsSize) {
  BitmapObject bitmap;
  // A default object has no picture: depth 0 and an empty export.
  EXPECT_EQ(BitmapBitDepth(bitmap), 0);
  EXPECT_TRUE(BitmapToBmp(bitmap).empty());
  ASSERT_TRUE(BitmapCreate(bitmap, 5, 3, 32));
  EXPECT_EQ(BitmapBitDepth(bitmap), 32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(BitmapGetPixel(bitmap, x, y), 0u);
}

TEST(BitmapObjectTest, RefusesSizesAndDepthsItCannotMake) {
  struct Case {
    int width, height, depth;
  };
  // Zero or negative sizes, depths other than 24 and 32, and a 100000-pixel width are all refused;
  // each case starts from a valid picture to show that a refused create leaves none.
  for (const Case& c : {Case{0, 5, 24}, Case{5, 0, 24}, Case{-3, 5, 24}, Case{5, 5, 8}, Case{5, 5, 16},
                        Case{5, 5, 0}, Case{100000, 2, 24}}) {
    BitmapObject bitmap;
    ASSERT_TRUE(BitmapCreate(bitmap, 2, 2, 24));
    EXPECT_FALSE(BitmapCreate(bitmap, c.width, c.height, c.depth)) << c.width << "x" << c.height << "@" << c.depth;
    EXPECT_EQ(BitmapBitDepth(bitmap), 0);
  }
}

TEST(BitmapObjectTest, PixelsOutsideReadZeroAndIgnoreWrites) {
  BitmapObject bitmap;
  ASSERT_TRUE(BitmapCreate(bitmap, 4, 3, 24));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) BitmapSetPixel(bitmap, x, y, 0x00112233);
  const ByteSet before = BitmapToBmp(bitmap);
  // INT_MIN and INT_MAX reach the extremes of the index arithmetic, and the export compared below
  // proves that no outside write touched any byte.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT_MIN, INT_MAX}}) {
    BitmapSetPixel(bitmap, x, y, 0x00FFFFFF);
    EXPECT_EQ(BitmapGetPixel(bitmap, x, y), 0u) << x << "," << y;
  }
  EXPECT_EQ(BitmapToBmp(bitmap), before);
  BitmapSetPixel(bitmap, 3, 2, 0x00ABCDEF);
  EXPECT_EQ(BitmapGetPixel(bitmap, 3, 2), 0x00ABCDEFu);
}

TEST(BitmapObjectTest, TileImageHasTheFixedLayout) {
  const ByteSet bytes = BitmapToBmp(GradientTile());
  // 2454 = 54 header bytes + 30 rows * 80: each row is 26 * 3 = 78 pixel bytes padded to a
  // multiple of 4.
  ASSERT_EQ(bytes.size(), 2454u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  // File size, two reserved zeros, pixel offset 54, info header size 40, width 26, height +30 for
  // bottom-up rows, 1 plane, 24 bits, then compression, image size, resolutions and colour counts
  // all zero.
  for (const Field& f : {Field{2, 4, 2454}, Field{6, 2, 0}, Field{8, 2, 0}, Field{10, 4, 54}, Field{14, 4, 40},
                         Field{18, 4, 26}, Field{22, 4, 30}, Field{26, 2, 1}, Field{28, 2, 24}, Field{30, 4, 0},
                         Field{34, 4, 0}, Field{38, 4, 0}, Field{42, 4, 0}, Field{46, 4, 0}, Field{50, 4, 0}}) {
    const std::uint32_t actual = f.size == 4 ? Le32(bytes, f.offset) : Le16(bytes, f.offset);
    EXPECT_EQ(actual, f.value) << "field at " << f.offset;
  }
  // Top-left pixel: the last stored row; bottom-right: the first. Blue, green, red.
  EXPECT_EQ((ByteSet{bytes.begin() + 2374, bytes.begin() + 2377}), (ByteSet{200, 0, 0}));
  // 2374 = 54 + 29 * 80 is x 0 of the last stored row, the top-left pixel: blue 200, green 0, red
  // 0. 129 = 54 + 25 * 3 is x 25 of the first stored row, the bottom-right pixel: green 29 * 8 =
  // 232, red 25 * 9 = 225.
  EXPECT_EQ((ByteSet{bytes.begin() + 129, bytes.begin() + 132}), (ByteSet{200, 232, 225}));
  for (int row = 0; row < 30; ++row) {
    // Stored row r holds picture row 29 - r; the byte at 3 * 10 + 1 is the green of x 10, which
    // depends on y alone.
    const std::size_t pixel = 54 + static_cast<std::size_t>(row) * 80;
    const int y = 29 - row;
    EXPECT_EQ(bytes[pixel + 3 * 10 + 1], y * 8) << "green of row " << row;
    // Bytes 78 and 79 of each row are its padding and must be zero.
    EXPECT_EQ(bytes[pixel + 78], 0) << "padding of row " << row;
    EXPECT_EQ(bytes[pixel + 79], 0) << "padding of row " << row;
  }
}

TEST(BitmapObjectTest, LoadsWhatItExportsAtBothDepths) {
  for (int depth : {24, 32}) {
    BitmapObject source;
    ASSERT_TRUE(BitmapCreate(source, 7, 5, depth));
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) BitmapSetPixel(source, x, y, static_cast<std::uint32_t>(0x010203 * (x + 7 * y)));
    const ByteSet file = BitmapToBmp(source);
    BitmapObject loaded;
    ASSERT_TRUE(BitmapLoadBmp(loaded, file));
    EXPECT_EQ(BitmapBitDepth(loaded), depth);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) EXPECT_EQ(BitmapGetPixel(loaded, x, y), BitmapGetPixel(source, x, y));
    // Exporting the loaded picture again gives the same bytes.
    EXPECT_EQ(BitmapToBmp(loaded), file);
  }
}

TEST(BitmapObjectTest, LoadsTopDownRowsAndDropsForeignPadding) {
  BitmapObject source;
  ASSERT_TRUE(BitmapCreate(source, 3, 2, 24));
  BitmapSetPixel(source, 0, 0, 0x000000FF);  // top-left red
  BitmapSetPixel(source, 2, 1, 0x00FF0000);  // bottom-right blue
  ByteSet file = BitmapToBmp(source);
  ByteSet topDown = file;
  // Rows swapped, height negative, padding bytes (9..11 of each 12-byte row) not 0.
  const std::size_t stride = 12;
  std::copy(file.begin() + 54 + stride, file.begin() + 54 + 2 * stride, topDown.begin() + 54);
  std::copy(file.begin() + 54, file.begin() + 54 + stride, topDown.begin() + 54 + stride);
  const std::int32_t negative = -2;
  // A negative height marks the rows as stored top-down; memcpy writes the host's little-endian
  // bytes.
  std::memcpy(topDown.data() + 22, &negative, 4);
  // Byte 10 of each row lies in its padding, bytes 9 to 11.
  for (std::size_t row = 0; row < 2; ++row) topDown[54 + row * stride + 10] = 0xEE;
  BitmapObject loaded;
  ASSERT_TRUE(BitmapLoadBmp(loaded, topDown));
  EXPECT_EQ(BitmapGetPixel(loaded, 0, 0), 0x000000FFu);
  EXPECT_EQ(BitmapGetPixel(loaded, 2, 1), 0x00FF0000u);
  // The export is bottom-up with zero padding again, so it equals the original file.
  EXPECT_EQ(BitmapToBmp(loaded), file);
}

TEST(BitmapObjectTest, MalformedBmpLeavesNoPicture) {
  const ByteSet good = BitmapToBmp(GradientTile());
  // Writes the low size bytes of value at offset, in little-endian order.
  auto patched = [&](std::size_t offset, std::uint32_t value, int size) {
    ByteSet bytes = good;
    std::memcpy(bytes.data() + offset, &value, static_cast<std::size_t>(size));
    return bytes;
  };
  struct Case {
    const char* name;
    ByteSet bytes;
  };
  // Each case breaks one header field or the length. The pixel offset 0xFFFFFF00 and the info
  // header size 0x7FFFFFFF sit near the top of the 32-bit range, and 20 places the rows inside the
  // headers.
  const Case cases[] = {
      {"empty", {}},
      {"headers cut short", ByteSet(good.begin(), good.begin() + 40)},
      {"pixel rows cut short", ByteSet(good.begin(), good.end() - 1)},
      {"not BM", patched(0, 'B' | 'X' << 8, 2)},
      {"8 bits per pixel", patched(28, 8, 2)},
      {"compressed", patched(30, 1, 4)},
      {"two planes", patched(26, 2, 2)},
      {"zero width", patched(18, 0, 4)},
      {"negative width", patched(18, 0xFFFFFFFF, 4)},
      {"zero height", patched(22, 0, 4)},
      {"most negative height", patched(22, 0x80000000u, 4)},
      {"huge width", patched(18, 0x40000000u, 4)},
      {"rows beyond the end", patched(10, 0xFFFFFF00u, 4)},
      {"rows inside the headers", patched(10, 20, 4)},
      {"info header too small", patched(14, 12, 4)},
      {"info header beyond the end", patched(14, 0x7FFFFFFF, 4)},
  };
  for (const Case& c : cases) {
    BitmapObject bitmap;
    // Starting from a loaded picture shows that a failed load clears it, not merely that a default
    // object stays empty.
    ASSERT_TRUE(BitmapLoadBmp(bitmap, good));
    EXPECT_FALSE(BitmapLoadBmp(bitmap, c.bytes)) << c.name;
    EXPECT_EQ(BitmapBitDepth(bitmap), 0) << c.name;
    EXPECT_EQ(BitmapGetPixel(bitmap, 1, 1), 0u) << c.name;
    EXPECT_TRUE(BitmapToBmp(bitmap).empty()) << c.name;
  }
}

TEST(BitmapObjectTest, CopyAreaReadsBlackOutsideTheSource) {
  BitmapObject source;
  ASSERT_TRUE(BitmapCreate(source, 10, 8, 24));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) BitmapSetPixel(source, x, y, static_cast<std::uint32_t>(1 + x + 16 * y));
  // Origins inside, straddling the right and bottom edges, negative, and wholly outside; the
  // expected values come from reading the source, which gives 0 outside it.
  for (auto [fromX, fromY] : {std::pair{0, 0}, {7, 5}, {-2, -3}, {8, 1}, {20, 20}}) {
    BitmapObject copied;
    ASSERT_TRUE(BitmapCreate(copied, 4, 4, 24));
    // The preset pixel shows that the copy writes every destination pixel, the black ones
    // included.
    BitmapSetPixel(copied, 0, 0, 0x00777777);  // overwritten either way
    BitmapCopyArea(copied, source, fromX, fromY);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(BitmapGetPixel(copied, x, y), BitmapGetPixel(source, fromX + x, fromY + y))
            << "from " << fromX << "," << fromY << " pixel " << x << "," << y;
  }
}

TEST(CompressBytesTest, BlockIsMagicLengthAndOneZlibStream) {
  const ByteSet tile = BitmapToBmp(GradientTile());
  // A textured BMP, random bytes that barely compress, a single byte, and a 300000-byte run of
  // zeros.
  for (const ByteSet& source : {tile, NoiseBytes(5000, 1), ByteSet(1, 7), ByteSet(300000, 0)}) {
    const ByteSet block = CompressBytes(source);
    ASSERT_GT(block.size(), 8u + 6u);
    // The block is four fixed bytes, the source length as 4 little-endian bytes, then the zlib
    // stream up to the end.
    EXPECT_EQ((ByteSet{block.begin(), block.begin() + 4}), (ByteSet{0x0D, 0x0F, 0x3E, 0x03}));
    EXPECT_EQ(Le32(block, 4), source.size());
    // zlib header of level 6 with a 32 KB window.
    EXPECT_EQ(block[8], 0x78);
    EXPECT_EQ(block[9], 0x9C);
    std::size_t consumed = 0;
    EXPECT_EQ(Inflate(block.data() + 8, block.size() - 8, source.size(), consumed), source);
    // Consuming exactly the rest of the block proves that nothing follows the stream.
    EXPECT_EQ(consumed, block.size() - 8) << "nothing may follow the stream";
  }
}

TEST(CompressBytesTest, EmptySourceGivesTheHeaderAlone) {
  // An empty source gives only the 8-byte header, with length 0 and no stream.
  EXPECT_EQ(CompressBytes({}), (ByteSet{0x0D, 0x0F, 0x3E, 0x03, 0, 0, 0, 0}));
  DeflatePacker packer;
  EXPECT_EQ(packer.Compress({}), CompressBytes({}));
  EXPECT_EQ(packer.PackedSize({}), 8u);
}

TEST(CompressBytesTest, ReusedStreamGivesTheSameBytesAsAFreshOne) {
  BitmapObject flat;
  ASSERT_TRUE(BitmapCreate(flat, 26, 30, 24));
  // The sources change kind and size from one to the next, and the list runs twice, so any state
  // one input left in the reused packer would change a later output.
  const ByteSet sources[] = {BitmapToBmp(GradientTile()), NoiseBytes(2454, 2), BitmapToBmp(flat),
                             NoiseBytes(70000, 3), ByteSet(2454, 0x55), BitmapToBmp(GradientTile())};
  DeflatePacker packer;
  for (int round = 0; round < 2; ++round) {
    for (const ByteSet& source : sources) {
      const ByteSet fresh = CompressBytes(source);
      EXPECT_EQ(packer.Compress(source), fresh);
      // PackedSize must equal the length of the full block, header included.
      EXPECT_EQ(packer.PackedSize(source), fresh.size());
    }
  }
}

TEST(CompressBytesTest, FlatTilePacksSmallAndTexturedTileDoesNot) {
  BitmapObject flat;
  ASSERT_TRUE(BitmapCreate(flat, 26, 30, 24));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 26; ++x) BitmapSetPixel(flat, x, y, 0x00604020);
  // 80 bytes separates a one-colour 26 x 30 tile, which packs below it, from the textured tile,
  // which does not.
  EXPECT_LT(CompressBytes(BitmapToBmp(flat)).size(), 80u);
  EXPECT_GE(CompressBytes(BitmapToBmp(GradientTile())).size(), 80u);
}
