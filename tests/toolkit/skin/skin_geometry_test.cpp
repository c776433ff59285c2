// Where the pieces of a host's background go: edge fade bands, nine-slice cells, centred images,
// the average colour of pixels.
#include <gtest/gtest.h>

#include <vector>

#include "toolkit/paint/dui_skin_geometry.h"

namespace {

struct FadeCase {
  const char* name;
  RectF rect;
  RectF top, left, bottom, right;
};

TEST(EdgeFadeBands, DepthOrHalfTheSideAtTheirCorners) {
  const FadeCase cases[] = {
      // 80 x 60 is shorter than the depth both ways: half of each side.
      {"small image", {0, 0, 80, 60}, {0, 0, 80, 30}, {0, 0, 40, 60}, {6, 36, 80, 31}, {46, 6, 41, 60}},
      {"large image", {0, 0, 300, 200}, {0, 0, 300, 100}, {0, 0, 100, 200}, {6, 106, 300, 101}, {206, 6, 101, 200}},
      // A centred image as large as a 400 x 300 window, grown by one pixel to the left and top.
      {"window-sized", {-1, -1, 401, 301}, {-1, -1, 401, 100}, {-1, -1, 100, 301}, {5, 206, 401, 101},
       {306, 5, 101, 301}},
      // A side exactly as long as the depth is halved too.
      {"side equals depth", {0, 0, 100, 100}, {0, 0, 100, 50}, {0, 0, 50, 100}, {6, 56, 100, 51}, {56, 6, 51, 100}},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EdgeFadeBands bands = ComputeEdgeFadeBands(c.rect, DefaultEdgeFadeDepth, DefaultEdgeFadeInset);
    EXPECT_EQ(bands.top, c.top);
    EXPECT_EQ(bands.left, c.left);
    EXPECT_EQ(bands.bottom, c.bottom);
    EXPECT_EQ(bands.right, c.right);
    EXPECT_EQ(bands.moved, (RectF{c.rect.x + 6, c.rect.y + 6, c.rect.width, c.rect.height}));
  }
}

TEST(NineSlice, CornersKeptEdgesAndCentreStretched) {
  RECT margins{10, 10, 20, 20};
  RectF slice;
  const RectF copy = RectToRectF(margins, slice);
  EXPECT_EQ(slice, (RectF{10, 10, 10, 10}));
  EXPECT_EQ(copy, slice);
  const auto cells = NineSliceCells(30, 30, RectF{0, 0, 200, 100}, slice);
  const NineSliceCell expected[] = {
      {{0, 0, 10, 10}, {0, 0, 10, 10}},      {{10, 0, 180, 10}, {10, 0, 10, 10}},
      {{190, 0, 10, 10}, {20, 0, 10, 10}},   {{0, 10, 10, 80}, {0, 10, 10, 10}},
      {{10, 10, 180, 80}, {10, 10, 10, 10}}, {{190, 10, 10, 80}, {20, 10, 10, 10}},
      {{0, 90, 10, 10}, {0, 20, 10, 10}},    {{10, 90, 180, 10}, {10, 20, 10, 10}},
      {{190, 90, 10, 10}, {20, 20, 10, 10}},
  };
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cells[i].destination, expected[i].destination);
    EXPECT_EQ(cells[i].source, expected[i].source);
  }
}

TEST(NineSlice, UnevenSidesComeFromTheSliceRectangle) {
  // Left column 4, top row 2, right column 40 - 4 - 30 = 6, bottom row 20 - 2 - 10 = 8.
  const auto cells = NineSliceCells(40, 20, RectF{5, 7, 100, 50}, RectF{4, 2, 30, 10});
  EXPECT_EQ(cells[2].destination, (RectF{99, 7, 6, 2}));
  EXPECT_EQ(cells[2].source, (RectF{34, 0, 6, 2}));
  EXPECT_EQ(cells[4].destination, (RectF{9, 9, 90, 40}));
  EXPECT_EQ(cells[8].destination, (RectF{99, 49, 6, 8}));
  EXPECT_EQ(cells[8].source, (RectF{34, 12, 6, 8}));
}

TEST(NineSlice, EndsShrinkInProportionWhenTheSpanIsTooShort) {
  struct Case {
    float span, first, last;
    NineSliceSpan expected;
  };
  const Case cases[] = {
      {200, 10, 10, {10, 180, 10}},  // room: the ends keep their size
      {20, 10, 10, {10, 0, 10}},     // exactly room for the ends
      {15, 10, 10, {7.5f, 0, 7.5f}},
      {12, 4, 8, {4, 0, 8}},
      {6, 4, 8, {2, 0, 4}},          // shrunk in proportion
      {0, 10, 10, {0, 0, 0}},
      {-5, 10, 10, {0, 0, 0}},       // a negative span draws nothing
      {10, 0, 0, {0, 10, 0}},
      {10, -3, 4, {0, 6, 4}},        // an end below 0 counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.span << " / " << c.first << " / " << c.last);
    const NineSliceSpan split = SplitNineSliceSpan(c.span, c.first, c.last);
    EXPECT_FLOAT_EQ(split.first, c.expected.first);
    EXPECT_FLOAT_EQ(split.middle, c.expected.middle);
    EXPECT_FLOAT_EQ(split.last, c.expected.last);
  }
}

TEST(NineSlice, AWindowSmallerThanItsSlicesGetsNoNegativeCellAndNothingOutside) {
  // A 30 x 30 image with the slice RECT (10, 10, 20, 20) drawn into 15 x 12.
  const RectF destination{3, 4, 15, 12};
  const auto cells = NineSliceCells(30, 30, destination, RectF{10, 10, 10, 10});
  const RectF expected[] = {
      {3, 4, 7.5f, 6},  {10.5f, 4, 0, 6},  {10.5f, 4, 7.5f, 6},  {3, 10, 7.5f, 0},  {10.5f, 10, 0, 0},
      {10.5f, 10, 7.5f, 0}, {3, 10, 7.5f, 6}, {10.5f, 10, 0, 6}, {10.5f, 10, 7.5f, 6},
  };
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    const RectF& cell = cells[i].destination;
    EXPECT_EQ(cell, expected[i]);
    EXPECT_GE(cell.width, 0);
    EXPECT_GE(cell.height, 0);
    EXPECT_GE(cell.x, destination.x);
    EXPECT_GE(cell.y, destination.y);
    EXPECT_LE(cell.x + cell.width, destination.x + destination.width);
    EXPECT_LE(cell.y + cell.height, destination.y + destination.height);
  }
  EXPECT_EQ(cells[0].source, (RectF{0, 0, 10, 10})) << "a corner shrinks: its whole image part goes in";
  EXPECT_EQ(cells[8].source, (RectF{20, 20, 10, 10}));
}

TEST(UnscaledImage, CornerOrCentredWithHalvesAwayFromZero) {
  struct Case {
    RectF rect;
    int width, height;
    bool centre;
    RectF place;
  };
  const Case cases[] = {
      {{3.5f, 4.25f, 10, 10}, 20, 30, false, {3.5f, 4.25f, 20, 30}},
      {{0, 0, 10, 10}, 4, 6, true, {3, 2, 4, 6}},
      {{0, 0, 10, 10}, 5, 5, true, {3, 3, 5, 5}},      // 2.5 rounds up
      {{0, 0, 10, 10}, 15, 15, true, {-3, -3, 15, 15}},  // -2.5 rounds away from zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnscaledImagePlace(c.rect, c.width, c.height, c.centre), c.place);
  }
}

TEST(CentredSkin, HalfPixelsAreKept) {
  EXPECT_EQ(CentredSkinRect(400, 300, 81, 61), (RectF{159.5f, 119.5f, 81, 61}));
  EXPECT_EQ(CentredSkinRect(400, 300, 400, 300), (RectF{0, 0, 400, 300}));
}

TEST(AverageColor, MeanOfEachChannelTruncated) {
  // Pixels are blue, green, red, unused.
  const std::vector<std::uint8_t> four = {255, 0, 0, 9, 0, 255, 0, 9, 0, 0, 255, 9, 10, 20, 30, 9};
  EXPECT_EQ(AverageColorOfPixels(four.data(), 4), RGB((255 + 30) / 4, (255 + 20) / 4, (255 + 10) / 4));
  EXPECT_EQ(AverageColorOfPixels(nullptr, 0), 0u);
}

TEST(AverageColor, LargeImagesDoNotOverflow) {
  // 5000 x 4000 white pixels: 32-bit sums would wrap.
  const std::vector<std::uint8_t> white(5000u * 4000u * 4u, 255);
  EXPECT_EQ(AverageColorOfPixels(white.data(), 5000u * 4000u), RGB(255, 255, 255));
}

}  // namespace
