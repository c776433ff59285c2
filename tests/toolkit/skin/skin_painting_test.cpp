// The drawing steps of a host background, each drawn into a 32-bpp bitmap and read back at
// interior points.
#include <windows.h>

#include <gtest/gtest.h>

#include "pixel_canvas.h"
#include "tests/toolkit/host/host_fixture.h"
#include "tests/toolkit/skin/bmp_bytes.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/paint/dui_skin_geometry.h"
#include "toolkit/paint/dui_skin_painting.h"

namespace {

// BMP pixels are 0x00RRGGBB.
constexpr std::uint32_t Red = 0xFF0000;
// Each colour fills one whole byte of a BMP pixel, so decoded pixels compare as 0xFF plus the same
// bytes in ARGB.
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;
// The fades and rings take COLORREF values (0x00BBGGRR).
constexpr std::uint32_t RedColorRef = 0x0000FF;
// Blue as a COLORREF, passed to the fades and rings.
constexpr std::uint32_t BlueColorRef = 0xFF0000;

// An image decoded from BMP bytes, released with its memory.
class LoadedImage {
 public:
  // memory_ is declared before image_, so it is constructed first and can be handed to
  // LoadImageFromBytes in image_'s initializer.
  explicit LoadedImage(const ByteSet& bytes) : image_(LoadImageFromBytes(bytes, memory_)) {}
  // Releases the image together with the memory it was decoded from.
  ~LoadedImage() { DisposeImage(image_, memory_); }
  Gdiplus::GpImage* get() const { return image_; }

 private:
  ImageMemory memory_;
  Gdiplus::GpImage* image_;
};

// The alpha byte of an ARGB canvas pixel.
int AlphaOf(std::uint32_t argb) { return Channel(argb, 24); }

// The mean of each channel is truncated. Red is (255 + 0x10) / 4 = 67, green is (255 + 0x20) / 4 =
// 71 and blue is (255 + 0x30) / 4 = 75.
TEST(AverageImageColor, FourColoursGiveTheirMean) {
  const LoadedImage image(MakeBmp(2, 2, [](int x, int y) {
    const std::uint32_t colors[2][2] = {{Red, Green}, {Blue, 0x102030}};
    // Rows are indexed by y from the top, so the top row is red and green.
    return colors[y][x];
  }));
  ASSERT_NE(image.get(), nullptr);
  // COLORREF 0x00BBGGRR.
  EXPECT_EQ(GetAverageImageColor(nullptr, image.get()), RGB((255 + 0x10) / 4, (255 + 0x20) / 4, (255 + 0x30) / 4));
}

// With no image, the average is 0.
TEST(AverageImageColor, NoImageIsBlack) { EXPECT_EQ(GetAverageImageColor(nullptr, nullptr), 0u); }

// 30 x 30: red corners, green edges, blue centre, the slice RECT (10, 10, 20, 20).
ByteSet SliceTestImage() {
  // A pixel with both coordinates outside [10, 20) is a corner, one with a single coordinate
  // outside is an edge, and the rest is the centre.
  return MakeBmp(30, 30, [](int x, int y) {
    const bool edgeX = x < 10 || x >= 20;
    const bool edgeY = y < 10 || y >= 20;
    if (edgeX && edgeY) return Red;
    return edgeX || edgeY ? Green : Blue;
  });
}

// In a 200 x 100 target, the corners stay 10 x 10 and the centre cell spans (10, 10) to (190, 90).
// That is why (30, 30) and (150, 70) are blue.
TEST(NineSliceImage, EachCellShowsItsPartOfTheImage) {
  const LoadedImage image(SliceTestImage());
  PixelCanvas canvas(200, 100);
  DrawNineSliceImage(canvas.graphics(), image.get(), RectF{0, 0, 200, 100}, RectF{10, 10, 10, 10});
  struct Probe {
    int x, y;
    std::uint32_t argb;
  };
  const Probe probes[] = {{3, 3, 0xFFFF0000},   {100, 3, 0xFF00FF00}, {196, 3, 0xFFFF0000}, {3, 50, 0xFF00FF00},
                          {100, 50, 0xFF0000FF}, {196, 50, 0xFF00FF00}, {3, 96, 0xFFFF0000}, {100, 96, 0xFF00FF00},
                          {196, 96, 0xFFFF0000}, {30, 30, 0xFF0000FF}, {150, 70, 0xFF0000FF}};
  for (const Probe& probe : probes) {
    EXPECT_TRUE(ArgbNear(canvas.At(probe.x, probe.y), probe.argb, 8)) << probe.x << "," << probe.y;
  }
}

// In 15 x 12, every corner shrinks to 7.5 x 6 and the edge and centre spans become 0. Each corner
// colour then fills one quarter, and the grey never shows. Probes outside the target stay 0.
TEST(NineSliceImage, AWindowSmallerThanItsSlicesShowsEachCornerOnceInItsQuarter) {
  // Corners red, green, blue and yellow; edges and centre grey.
  const LoadedImage image(MakeBmp(30, 30, [](int x, int y) -> std::uint32_t {
    // Column and row are 0, 1 or 2 for before, inside or past the slice band.
    const int column = x < 10 ? 0 : x >= 20 ? 2 : 1;
    const int row = y < 10 ? 0 : y >= 20 ? 2 : 1;
    if (column == 1 || row == 1) return 0x808080;
    if (row == 0) return column == 0 ? Red : Green;
    return column == 0 ? Blue : 0xFFFF00;
  }));
  PixelCanvas canvas(30, 30);
  DrawNineSliceImage(canvas.graphics(), image.get(), RectF{0, 0, 15, 12}, RectF{10, 10, 10, 10});
  struct Probe {
    int x, y;
    std::uint32_t argb;
  };
  // Yellow 0xFFFF00 reads back as ARGB 0xFFFFFF00.
  const Probe probes[] = {{2, 2, 0xFFFF0000}, {12, 2, 0xFF00FF00}, {2, 9, 0xFF0000FF}, {12, 9, 0xFFFFFF00},
                          {20, 5, 0},          {5, 16, 0},          {17, 13, 0}};
  for (const Probe& probe : probes) {
    EXPECT_TRUE(ArgbNear(canvas.At(probe.x, probe.y), probe.argb, 8)) << probe.x << "," << probe.y;
  }
}

// Alphas of 254 and 128 draw translucent at that alpha. No alpha, 255, 300 and -1 all draw opaque.
TEST(NineSliceImage, TranslucentOnlyFromZeroTo254) {
  const LoadedImage image(SliceTestImage());
  struct Case {
    std::optional<int> alpha;
    int expectedAlpha;
  };
  const Case cases[] = {{std::nullopt, 255}, {255, 255}, {254, 254}, {128, 128}, {300, 255}, {-1, 255}};
  for (const Case& c : cases) {
    PixelCanvas canvas(60, 60);
    DrawNineSliceImage(canvas.graphics(), image.get(), RectF{0, 0, 60, 60}, RectF{10, 10, 10, 10}, c.alpha);
    EXPECT_NEAR(AlphaOf(canvas.At(30, 30)), c.expectedAlpha, 2) << c.alpha.value_or(-99);
  }
}

// A null image leaves the canvas untouched.
TEST(NineSliceImage, NothingWithoutImageOrGraphics) {
  PixelCanvas canvas(20, 20);
  DrawNineSliceImage(canvas.graphics(), nullptr, RectF{0, 0, 20, 20}, RectF{1, 1, 1, 1});
  EXPECT_EQ(canvas.At(10, 10), 0u);
}

// The sides are given in the order top, left, bottom, right, so only the bottom and right bands
// are drawn. rect is taken by reference and comes back moved by the inset of 6.
TEST(EdgeFades, OpaqueTowardsTheWindowEdgeAndRectangleMoved) {
  PixelCanvas canvas(100, 100);
  RectF rect{0, 0, 80, 60};
  DrawEdgeFades(canvas.graphics(), rect, RedColorRef, DefaultEdgeFadeDepth, EdgeFadeSides{false, false, true, true},
                DefaultEdgeFadeInset);
  EXPECT_EQ(rect, (RectF{6, 6, 80, 60}));
  // Bottom band (6, 36, 80, 31): transparent at its top, opaque at its bottom.
  EXPECT_LT(AlphaOf(canvas.At(20, 38)), 40);
  EXPECT_GT(AlphaOf(canvas.At(20, 63)), 200);
  // Right band (46, 6, 41, 60).
  EXPECT_LT(AlphaOf(canvas.At(48, 20)), 40);
  EXPECT_GT(AlphaOf(canvas.At(84, 20)), 200);
  // RedColorRef lands in the ARGB red byte.
  EXPECT_EQ(Channel(canvas.At(84, 20), 16), 255) << "in the fade colour";
  // No top or left band.
  EXPECT_EQ(canvas.At(20, 3), 0u);
  EXPECT_EQ(canvas.At(3, 20), 0u);
}

// A 60-pixel side is at most the fade depth, so each band is half of it, 30 pixels deep. The top
// band is opaque at y = 12 and nearly clear at y = 37; the left band is likewise opaque near x =
// 12.
TEST(EdgeFades, TopAndLeftAtTheRectanglesOwnCorner) {
  PixelCanvas canvas(100, 100);
  RectF rect{10, 10, 60, 60};
  DrawEdgeFades(canvas.graphics(), rect, BlueColorRef, DefaultEdgeFadeDepth, EdgeFadeSides{true, true, false, false},
                DefaultEdgeFadeInset);
  // Top band (10, 10, 60, 30): opaque at its top.
  EXPECT_GT(AlphaOf(canvas.At(40, 12)), 200);
  EXPECT_LT(AlphaOf(canvas.At(40, 37)), 40);
  EXPECT_GT(AlphaOf(canvas.At(12, 40)), 200);
  EXPECT_EQ(canvas.At(40, 80), 0u) << "no bottom band";
}

// At mid-height the corner shape makes no difference. Alpha rises from 5 at x = 2 to 60 at x = 5,
// the rectangle's own edge, and the inside is left untouched.
TEST(BorderRings, FourRingsFadingOutward) {
  for (bool rounded : {false, true}) {
    PixelCanvas canvas(60, 60);
    DrawBorderRings(canvas.graphics(), RectF{5, 5, 50, 50}, rounded, RedColorRef);
    const int expected[] = {0, 0, 5, 15, 35, 60};  // x = 0..5 at mid-height
    for (int x = 0; x <= 5; ++x) {
      EXPECT_NEAR(AlphaOf(canvas.At(x, 30)), expected[x], 6) << "x " << x << (rounded ? " rounded" : " square");
    }
    EXPECT_EQ(canvas.At(30, 30), 0u) << "inside is left alone";
    EXPECT_EQ(Channel(canvas.At(5, 30), 16), 255) << "in the ring colour";
  }
}

// Inset 6 in 100 x 80 keeps x from 6 to 93 and y from 6 to 73. A corner of 20 removes (6, 6) only
// in the rounded region. RegionFromHrgn turns a null handle into a null result.
TEST(InsetRoundRegion, SquareOrRoundedInsideTheInset) {
  const UniqueRegion square = CreateInsetRoundRegion(nullptr, 100, 80, 6, 4, false);
  const UniqueRegion rounded = CreateInsetRoundRegion(nullptr, 100, 80, 6, 20, true);
  ASSERT_TRUE(square && rounded);
  EXPECT_TRUE(PtInRegion(square.get(), 6, 6));
  EXPECT_TRUE(PtInRegion(square.get(), 93, 73));
  EXPECT_FALSE(PtInRegion(square.get(), 5, 40));
  EXPECT_FALSE(PtInRegion(square.get(), 50, 5));
  EXPECT_FALSE(PtInRegion(rounded.get(), 6, 6)) << "the corner is cut";
  EXPECT_TRUE(PtInRegion(rounded.get(), 50, 6));
  UniqueGpRegion copy = RegionFromHrgn(square.get());
  EXPECT_NE(copy, nullptr);
  EXPECT_EQ(RegionFromHrgn(nullptr), nullptr);
}

// Normally the region starts at x = 6. Once the window is zoomed, it starts one pixel further out,
// at x = 5.
TEST(RoundWindowRegion, InsetAndOnePixelMoreWhileMaximised) {
  TestWindow window(WS_POPUP, 120, 90);
  SetRoundWindowRegion(window.get(), 120, 90, WindowRegionInset, WindowRegionCorner, false);
  UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(window.get(), shape.get()), ERROR);
  EXPECT_TRUE(PtInRegion(shape.get(), 6, 40));
  EXPECT_FALSE(PtInRegion(shape.get(), 5, 40));
  // The style bit alone makes IsZoomed true without showing the window.
  SetWindowLongPtrW(window.get(), GWL_STYLE, GetWindowLongPtrW(window.get(), GWL_STYLE) | WS_MAXIMIZE);
  ASSERT_TRUE(IsZoomed(window.get()));
  SetRoundWindowRegion(window.get(), 120, 90, WindowRegionInset, WindowRegionCorner, true);
  ASSERT_NE(GetWindowRgn(window.get(), shape.get()), ERROR);
  EXPECT_TRUE(PtInRegion(shape.get(), 5, 40));
  EXPECT_FALSE(PtInRegion(shape.get(), 4, 40));
}

}  // namespace
