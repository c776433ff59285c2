/*
 * Checks the drawing helpers pixel by pixel: colour conversion and darkness, rounded-rectangle
 * paths and fills, gradient fills, frame styles, lines, and text halo and glow. Each test draws
 * into its own PixelCanvas, where undrawn pixels read as Clear, then reads ARGB pixels back with
 * At and compares them with Channel or ArgbNear. The GDI+ flat API is called directly for path
 * bounds and for the font, which TextEffects creates in SetUp and frees in TearDown.
 */
#include <gtest/gtest.h>

#include <optional>

#include "pixel_canvas.h"
#include "toolkit/core/colour.h"
#include "toolkit/core/rect_f.h"
#include "toolkit/paint/dui_colors.h"
#include "toolkit/paint/dui_shapes.h"
#include "toolkit/paint/dui_text_effects.h"

using namespace Gdiplus::DllExports;

namespace {

// ARGB values with alpha in the top byte, the form At returns.
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Blue = 0xFF0000FF;
constexpr std::uint32_t Green = 0xFF00FF00;
constexpr std::uint32_t Clear = 0x00000000;

struct ColourCase {
  // COLORREF byte order, so 0x0000FF is red.
  std::uint32_t colour;  // 0x00BBGGRR, top byte ignored
  int alpha;
  std::uint32_t argb;
  bool dark;
};

// ColorToArgb swaps red and blue into ARGB order and puts alpha on top: 0x0000FF with 210 becomes
// 0xD2FF0000, 210 being 0xD2.
TEST(Colours, ArgbAndDarknessTable) {
  const ColourCase cases[] = {
      {0x0000FF, 210, 0xD2FF0000, true},    // pure red, luminance 76.2
      {0x000000, 210, 0xD2000000, true},
      {0xC8C8C8, 255, 0xFFC8C8C8, false},   // luminance 200
      {0xB4C8B4, 255, 0xFFB4C8B4, true},    // luminance 191.74: light grey still counts as dark
      {0xC0C0C0, 255, 0xFFC0C0C0, false},   // exactly 192
      {0xFFFFFF, 255, 0xFFFFFFFF, false},
      {0x7F00FF00, 0x1FF, 0xFF00FF00, true},  // top byte and high alpha bits ignored
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.colour);
    EXPECT_EQ(ColorToArgb(c.colour, c.alpha), c.argb);
    EXPECT_EQ(IsDarkColor(c.argb), c.dark);
  }
}

TEST(Colours, SplitArgbFillsFourPartsAndReturnsAlpha) {
  int alpha = 0, red = 0, green = 0, blue = 0;
  // 0x80FF4020 splits into 0x80 = 128, 0xFF = 255, 0x40 = 64 and 0x20 = 32.
  EXPECT_EQ(SplitArgb(0x80FF4020, alpha, red, green, blue), 128);
  EXPECT_EQ(alpha, 128);
  EXPECT_EQ(red, 255);
  EXPECT_EQ(green, 64);
  EXPECT_EQ(blue, 32);
}

// A 10 by 10 rect gives bounds 9 by 9, since the path spans one pixel less than the width and
// height.
TEST(RoundRectPath, CornerZeroOrLessIsThePlainRectangle) {
  for (int corner : {0, -4}) {
    UniqueGpPath path = CreateRoundRectPath(RectF{0, 0, 10, 10}, corner);
    ASSERT_TRUE(path);
    Gdiplus::RectF bounds;
    ASSERT_EQ(GdipGetPathWorldBounds(path.get(), &bounds, nullptr, nullptr), Gdiplus::Ok);
    EXPECT_FLOAT_EQ(bounds.X, 0);
    EXPECT_FLOAT_EQ(bounds.Y, 0);
    EXPECT_FLOAT_EQ(bounds.Width, 9);
    EXPECT_FLOAT_EQ(bounds.Height, 9);
  }
}

// Corner 16 leaves 2, 2 and 37, 37 outside the curves; with corner 0 they are filled.
TEST(RoundRectFill, CutsTheCornersOnlyWhenRounded) {
  PixelCanvas rounded(40, 40);
  FillRoundRect(rounded.graphics(), RectF{0, 0, 40, 40}, 16, Red);
  EXPECT_TRUE(ArgbNear(rounded.At(20, 20), Red));
  EXPECT_TRUE(ArgbNear(rounded.At(2, 2), Clear));
  EXPECT_TRUE(ArgbNear(rounded.At(37, 37), Clear));

  PixelCanvas square(40, 40);
  FillRoundRect(square.graphics(), RectF{0, 0, 40, 40}, 0, Red);
  EXPECT_TRUE(ArgbNear(square.At(2, 2), Red));
  EXPECT_TRUE(ArgbNear(square.At(37, 37), Red));
}

// The default mode runs from red at the top to blue at the bottom; the last column and the last
// row stay clear.
TEST(GradientFill, VerticalByDefaultAndOnePixelShort) {
  PixelCanvas canvas(20, 40);
  FillGradientRect(canvas.graphics(), RectF{0, 0, 20, 40}, Red, Blue);
  const std::uint32_t top = canvas.At(10, 2);
  const std::uint32_t bottom = canvas.At(10, 36);
  EXPECT_GT(Channel(top, 16), 200);
  EXPECT_LT(Channel(top, 0), 55);
  EXPECT_GT(Channel(bottom, 0), 200);
  EXPECT_LT(Channel(bottom, 16), 55);
  EXPECT_TRUE(ArgbNear(canvas.At(10, 20), canvas.At(2, 20), 8)) << "no change across a row";
  EXPECT_EQ(canvas.At(19, 20), Clear);
  EXPECT_EQ(canvas.At(10, 39), Clear);
}

// Mode 0 turns the gradient left to right.
TEST(GradientFill, HorizontalMode) {
  PixelCanvas canvas(40, 20);
  FillGradientRect(canvas.graphics(), RectF{0, 0, 40, 20}, Red, Blue, 0);
  EXPECT_GT(Channel(canvas.At(2, 10), 16), 200);
  EXPECT_GT(Channel(canvas.At(36, 10), 0), 200);
}

struct FrameCase {
  // An absent colour means the style's default; a present 0 is drawn as given.
  const char* name;
  int style;
  std::optional<std::uint32_t> colour;
  int x, y;
  std::uint32_t expected;
};

// Style also accepts an ARGB value cast to int, drawn as a frame in that colour; each case probes
// one pixel.
TEST(Frames, EachLookDrawsItsLines) {
  const FrameCase cases[] = {
      {"none", DuiFrameNone, std::nullopt, 0, 20, Clear},
      {"style -1 is opaque white", -1, std::nullopt, 0, 20, 0xFFFFFFFF},
      {"style -1 leaves the inside", -1, std::nullopt, 20, 20, Clear},
      {"single line default grey", DuiFrameSingle, std::nullopt, 20, 0, 0xFF646464},
      {"single line given colour", DuiFrameSingle, Green, 0, 20, Green},
      {"single line right edge", DuiFrameSingle, Green, 39, 20, Green},
      {"dashed focus frame", DuiFrameFocusDash, std::nullopt, 1, 0, 0x78000000},
      {"sunken top", DuiFrameSunken, std::nullopt, 20, 0, 0xA0000000},
      {"sunken left", DuiFrameSunken, std::nullopt, 0, 20, 0xA0000000},
      {"raised bottom", DuiFrameRaised, std::nullopt, 20, 39, 0xA8000000},
      {"raised right", DuiFrameRaised, std::nullopt, 39, 20, 0xA8000000},
      {"colour as frame", static_cast<int>(0xFF0000FF), std::nullopt, 20, 39, Blue},
      // A given colour is used whatever its value, 0 (transparent black) included.
      {"single line given colour 0", DuiFrameSingle, 0u, 20, 0, Clear},
      {"single line given colour 0, left edge", DuiFrameSingle, 0u, 0, 20, Clear},
      {"dashed focus frame given colour 0", DuiFrameFocusDash, 0u, 1, 0, Clear},
      {"dashed focus frame given colour", DuiFrameFocusDash, Green, 1, 0, Green},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    PixelCanvas canvas(40, 40);
    DrawFrame(canvas.graphics(), RectF{0, 0, 40, 40}, c.style, c.colour);
    EXPECT_TRUE(ArgbNear(canvas.At(c.x, c.y), c.expected));
  }
}

TEST(Lines, DrawLineUsesTheColour) {
  PixelCanvas canvas(40, 20);
  DrawLine(canvas.graphics(), Green, 0, 10, 39, 10);
  EXPECT_TRUE(ArgbNear(canvas.At(20, 10), Green));
  EXPECT_EQ(canvas.At(20, 5), Clear);
}

class TextEffects : public testing::Test {
 protected:
  void SetUp() override {
    Gdiplus::GpFontFamily* family = nullptr;
    // A 24-pixel bold sans-serif font, made afresh for each test.
    ASSERT_EQ(GdipGetGenericFontFamilySansSerif(&family), Gdiplus::Ok);
    GdipCreateFont(family, 24, Gdiplus::FontStyleBold, Gdiplus::UnitPixel, &font_);
    ASSERT_NE(font_, nullptr);
  }
  void TearDown() override { GdipDeleteFont(font_); }

  // Pixels outside the text's own colour that match the predicate.
  template <typename Predicate>
  int CountPixels(std::uint32_t textColour, int effect, std::uint32_t effectColour, Predicate matches) {
    // Draws "WM" in a 60 by 36 box on an 80 by 50 canvas and counts every pixel the predicate
    // accepts.
    PixelCanvas canvas(80, 50);
    DrawTextWithEffect(canvas.graphics(), RectF{10, 8, 60, 36}, L"WM", font_, textColour, nullptr, effect,
                       effectColour);
    int count = 0;
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 80; ++x) {
        if (matches(canvas.At(x, y))) ++count;
      }
    }
    return count;
  }

  Gdiplus::GpFont* font_ = nullptr;
};

// Partly transparent near-white: alpha from 1 to 199, red and blue above 200.
bool IsWhiteGlow(std::uint32_t p) {
  return Channel(p, 24) > 0 && Channel(p, 24) < 200 && Channel(p, 16) > 200 && Channel(p, 0) > 200;
}
// Partly transparent near-black: alpha from 1 to 119, red and blue below 60.
bool IsDarkGlow(std::uint32_t p) {
  return Channel(p, 24) > 0 && Channel(p, 24) < 120 && Channel(p, 16) < 60 && Channel(p, 0) < 60;
}
// Any visible pixel that is strong in red and weak in green.
bool IsRedGlow(std::uint32_t p) { return Channel(p, 24) > 0 && Channel(p, 16) > 200 && Channel(p, 8) < 60; }

// The halo's colour is picked against the text: black text gets a light halo, and with no effect
// none appears.
TEST_F(TextEffects, HaloIsLightAroundDarkText) {
  EXPECT_GT(CountPixels(0xFF000000, DuiTextEffectHalo, 0, IsWhiteGlow), 0);
  EXPECT_EQ(CountPixels(0xFF000000, 0, 0, IsWhiteGlow), 0);
}

TEST_F(TextEffects, HaloIsDarkAroundLightText) {
  EXPECT_GT(CountPixels(0xFFFFFFFF, DuiTextEffectHalo, 0, IsDarkGlow), 0);
  EXPECT_EQ(CountPixels(0xFFFFFFFF, 0, 0, IsDarkGlow), 0);
}

// Effect 1 is given Red yet draws no red pixels.
TEST_F(TextEffects, GlowTakesTheGivenColour) {
  EXPECT_GT(CountPixels(0xFF000000, DuiTextEffectGlow, Red, IsRedGlow), 0);
  EXPECT_EQ(CountPixels(0xFF000000, 1, Red, IsRedGlow), 0) << "effects 1 and 2 draw no glow";
}

}  // namespace
