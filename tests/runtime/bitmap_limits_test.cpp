// The bitmap object and the window capture at the edges of their arithmetic and of memory.
// This program builds the bitmap sources with signed overflow trapping, so an overflow ends it
// with a crash instead of passing unseen, and its operator new can be told to refuse big blocks.

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "runtime/bitmap/bitmap_object.h"
#include "runtime/bitmap/bmp_format.h"
#include "runtime/capture/window_capture.h"
#include "runtime/win_handles.h"
#include "tests/runtime/allocation_limit.h"

namespace {

constexpr std::uint32_t Filled = 0x00A0B0C0;
// Big enough for the pictures below to need more than the limit, small enough for any machine.
constexpr int LargeSide = 1500;
constexpr std::size_t LargestAllowedBlock = 1 << 20;

TEST(BitmapCopyAreaLimits, OffsetsAtBothIntLimitsReadAllZeros) {
  BitmapObject source;
  ASSERT_TRUE(BitmapCreate(source, 10, 8, BitmapDepth24));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) BitmapSetPixel(source, x, y, Filled);
  const struct {
    int fromX;
    int fromY;
  } cases[] = {
      {INT_MAX, 0},       {0, INT_MAX},       {INT_MAX, INT_MAX},     {INT_MAX - 1, INT_MAX - 2},
      {INT_MIN, 0},       {0, INT_MIN},       {INT_MIN, INT_MIN},     {INT_MAX, INT_MIN},
      {INT_MIN, INT_MAX}, {INT_MIN + 1, 2},   {3, INT_MAX - 1},
  };
  for (const auto& c : cases) {
    BitmapObject copied;
    ASSERT_TRUE(BitmapCreate(copied, 4, 3, BitmapDepth24));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) BitmapSetPixel(copied, x, y, Filled);  // every pixel overwritten
    BitmapCopyArea(copied, source, c.fromX, c.fromY);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(BitmapGetPixel(copied, x, y), 0u) << "from " << c.fromX << "," << c.fromY << " pixel " << x
                                                    << "," << y;
  }
}

// The header's file size field holds 32 bits: 54 header bytes plus rows of whole 4-byte words
// reach 4,294,967,294 at the most.
TEST(BmpFileSizeLimits, SizesTheHeaderCannotHoldAreRefused) {
  const struct {
    int width;
    int height;
    int bitDepth;
    std::optional<std::uint32_t> fileSize;
  } cases[] = {
      {26, 30, BitmapDepth24, 2454u},
      {1, 1, BitmapDepth32, 58u},
      {1, 1073741810, BitmapDepth32, 4294967294u},
      {1, 1073741811, BitmapDepth32, std::nullopt},
      {32767, 32768, BitmapDepth32, 4294836278u},
      {32768, 32768, BitmapDepth32, std::nullopt},
      {32768, 32768, BitmapDepth24, 3221225526u},
      {40000, 40000, BitmapDepth24, std::nullopt},
      {INT_MAX, 1, BitmapDepth32, std::nullopt},
      {1, INT_MAX, BitmapDepth24, std::nullopt},
      {INT_MAX, INT_MAX, BitmapDepth32, std::nullopt},
      {0, 30, BitmapDepth24, std::nullopt},
      {26, 0, BitmapDepth24, std::nullopt},
      {-26, 30, BitmapDepth24, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BmpFileSize(c.width, c.height, c.bitDepth), c.fileSize)
        << c.width << " x " << c.height << " at " << c.bitDepth;
  }
}

TEST(BmpFileSizeLimits, ANewFileCarriesItsSizeInTheHeader) {
  const ByteSet file = NewBmpFile(26, 30, BitmapDepth24);
  ASSERT_EQ(file.size(), 2454u);
  EXPECT_EQ(ReadLittleEndian32(file.data() + 2), 2454u);
  // Refused for its size, not for want of memory: nothing big was asked for.
  AllocationLimit limit(LargestAllowedBlock);
  EXPECT_TRUE(NewBmpFile(32768, 32768, BitmapDepth32).empty());
  EXPECT_EQ(limit.Refusals(), 0);
}

// Memory that cannot be had gives an empty result, never an exception out of a window procedure.
TEST(BitmapMemoryLimits, ExportWithoutMemoryForTheFileIsEmpty) {
  BitmapObject picture;
  ASSERT_TRUE(BitmapCreate(picture, LargeSide, LargeSide, BitmapDepth24));
  BitmapSetPixel(picture, 3, 4, Filled);
  const std::size_t fileSize = BmpHeadersSize + BmpRowStride(LargeSide, BitmapDepth24) * LargeSide;
  {
    AllocationLimit limit(LargestAllowedBlock);
    ByteSet file{1, 2, 3};
    EXPECT_NO_THROW(file = BitmapToBmp(picture));
    EXPECT_TRUE(file.empty());
    EXPECT_GT(limit.Refusals(), 0);
  }
  EXPECT_EQ(BitmapToBmp(picture).size(), fileSize);  // the same picture, with memory
}

TEST(BitmapMemoryLimits, CaptureWithoutMemoryForTheFileIsEmpty) {
  const UniqueWindow window(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, LargeSide, LargeSide, nullptr,
                                            nullptr, GetModuleHandleW(nullptr), nullptr));
  ASSERT_TRUE(window);
  const std::size_t fileSize = BmpHeadersSize + BmpRowStride(LargeSide, BitmapDepth24) * LargeSide;
  {
    AllocationLimit limit(LargestAllowedBlock);
    ByteSet capture{1, 2, 3};
    EXPECT_NO_THROW(capture = CaptureWindowImage(window.get()));
    EXPECT_TRUE(capture.empty());
    EXPECT_GT(limit.Refusals(), 0);
  }
  EXPECT_EQ(CaptureWindowImage(window.get()).size(), fileSize);  // the same window, with memory
}

}  // namespace
