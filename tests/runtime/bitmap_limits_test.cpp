// The bitmap object at the edges of its arithmetic. This program builds the bitmap sources with
// signed overflow trapping, so an overflow ends it with a crash instead of passing unseen.

#include <gtest/gtest.h>

#include <climits>

#include "runtime/bitmap/bitmap_object.h"

namespace {

constexpr std::uint32_t Filled = 0x00A0B0C0;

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

}  // namespace
