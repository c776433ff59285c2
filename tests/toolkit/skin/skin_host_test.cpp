// SetSkin on real hidden host windows: the background it builds in the back buffer, the window's
// shape, the controls put back over it and the cross-fade hand-off to the host's timer.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/win_handles.h"
#include "tests/toolkit/host/host_fixture.h"
#include "tests/toolkit/skin/bmp_bytes.h"
#include "toolkit/paint/dui_skin_geometry.h"

namespace {

// Every hidden host window is this size. Probes written as Width - 3 or Height - 7 are placed
// against the 6-pixel inset that the region and clip tests below show.
constexpr int Width = 400;
constexpr int Height = 300;
// Green and grey read the same as a COLORREF or as a BMP pixel. BlueRgb is blue only in BMP order;
// the same blue as a COLORREF is 0xFF0000, which is the value ImageColourIsTheSkinWhenNoneIsGiven
// expects as the image's average.
constexpr std::uint32_t GreenSkin = 0x00FF00;  // COLORREF
constexpr std::uint32_t GreySkin = 0x808080;
constexpr std::uint32_t BlueRgb = 0x0000FF;    // BMP pixel 0x00RRGGBB

// Takes the byte 24 bits up of a back-buffer ARGB pixel. For example, 0x80000000 gives 128.
int AlphaOf(std::uint32_t argb) { return Channel(argb, 24); }

// Only the frame style, skin colour and layered alpha vary between tests; style and blurBehind are
// zeroed. The default alpha DuiNotLayered gives an ordinary window. skinColor is optional, so a
// test can reset() it afterwards to ask for the image's average.
DuiAttachOptions Framed(int frameStyle, std::uint32_t skinColor, int layeredAlpha = DuiNotLayered) {
  DuiAttachOptions options;
  options.style = 0;
  options.frameStyle = frameStyle;
  options.skinColor = skinColor;
  options.layeredAlpha = layeredAlpha;
  options.blurBehind = 0;
  return options;
}

// Each test gets a fresh 400 x 300 popup window and a host that is not yet attached. Tests that
// loop over cases build their own window and host per case, so no case sees an earlier one's skin.
class SkinnedHost : public testing::Test {
 protected:
  // An ASSERT inside a void helper returns only from the helper. After a failed Attach the test
  // body still runs, and its own checks then fail.
  void Attach(const DuiAttachOptions& options) { ASSERT_EQ(host.Attach(window.get(), options), 1); }
  // Reads the host's back buffer rather than the screen, so the windows never need to be shown.
  std::uint32_t Pixel(int x, int y) const { return BackBufferPixel(host, x, y); }
  // GetWindowRgn fills an existing region handle and returns ERROR when the window has no region
  // set. The empty rectangle is only the receiver.
  bool HasRegion() const {
    UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
    return GetWindowRgn(window.get(), shape.get()) != ERROR;
  }

  // Members are destroyed in reverse order, so the host is destroyed while its window still
  // exists.
  TestWindow window{WS_POPUP, Width, Height};
  DuiHost host;
};

// Across both frame styles, the region starts at x = 6 but not at x = 5. That 6-pixel inset is
// also where the back buffer turns from transparent zero to the skin colour.
TEST_F(SkinnedHost, ColourInsideTheClipTransparentOutsideAndShapedWindow) {
  for (int frameStyle : {DuiFrameSquare, DuiFrameRounded}) {
    SCOPED_TRACE(frameStyle);
    TestWindow own(WS_POPUP, Width, Height);
    DuiHost framed;
    ASSERT_EQ(framed.Attach(own.get(), Framed(frameStyle, GreenSkin)), 1);
    EXPECT_TRUE(ArgbNear(BackBufferPixel(framed, 100, 100), 0xFF00FF00));
    EXPECT_EQ(BackBufferPixel(framed, 2, 100), 0u) << "outside the skin clip";
    EXPECT_EQ(BackBufferPixel(framed, Width - 3, Height - 3), 0u);
    UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(own.get(), shape.get()), ERROR);
    EXPECT_TRUE(PtInRegion(shape.get(), 6, 100));
    EXPECT_FALSE(PtInRegion(shape.get(), 5, 100));
    // PtInRegion returns a BOOL, so it is compared with != 0. The point (6, 6) survives only when
    // the corner is square.
    EXPECT_EQ(PtInRegion(shape.get(), 6, 6) != 0, frameStyle == DuiFrameSquare) << "rounded corners are cut";
  }
}

// x = 6 is the dark line: 128 * (255 - 102) / 255 = 76.8, about 0x4D. x = 7 is the light line over
// the plain grey: 128 + 127 * 102 / 255 = 178.8, about 0xB3. x = 8 is untouched grey.
TEST_F(SkinnedHost, FrameLinesDarkThenLight) {
  Attach(Framed(DuiFrameSquare, GreySkin));
  // Black at alpha 102 over grey 128, then white at alpha 102 over it.
  EXPECT_TRUE(ArgbNear(Pixel(6, 150), 0xFF4D4D4D, 4));
  EXPECT_TRUE(ArgbNear(Pixel(7, 150), 0xFFB3B3B3, 4));
  EXPECT_TRUE(ArgbNear(Pixel(8, 150), 0xFF808080, 2));
  // Row Height - 7 = 293 is the last row inside the 6-pixel inset, so the bottom edge carries the
  // same dark line.
  EXPECT_TRUE(ArgbNear(Pixel(200, Height - 7), 0xFF4D4D4D, 4));
}

// At layered alpha 128, green is stored premultiplied, so 255 * 128 / 255 gives 128 in the green
// byte. The shadow rings at x = 2, 3 and 4 are black with growing alpha, and x = 0 is left empty.
TEST_F(SkinnedHost, LayeredColourAtItsAlphaWithShadowRingsAndNoRegion) {
  Attach(Framed(DuiFrameRounded, GreenSkin, 128));
  EXPECT_NEAR(AlphaOf(Pixel(100, 100)), 128, 2);
  EXPECT_NEAR(Channel(Pixel(100, 100), 8), 128, 2) << "premultiplied green";
  EXPECT_FALSE(HasRegion());
  // Rings 4, 3 and 2 outside the skin clip, black.
  EXPECT_NEAR(AlphaOf(Pixel(2, 150)), 5, 4);
  EXPECT_NEAR(AlphaOf(Pixel(3, 150)), 15, 6);
  EXPECT_NEAR(AlphaOf(Pixel(4, 150)), 35, 6);
  EXPECT_EQ(Pixel(4, 150) & 0x00FFFFFF, 0u);
  EXPECT_EQ(Pixel(0, 150), 0u);
}

// Each SetSkin with no image and no colour rebuilds the background, so the border colour just set
// takes effect. The default and black give identical rings, while the red COLORREF 0x0000FF shows
// in the ARGB red byte.
TEST_F(SkinnedHost, BorderColourNoneAndBlackDrawTheSameRings) {
  Attach(Framed(DuiFrameRounded, GreenSkin, 255));
  host.BorderColor(DuiDefaultBorderColor);
  host.SetSkin(nullptr, std::nullopt, 2);
  const std::uint32_t none = Pixel(4, 150);
  host.BorderColor(0);
  host.SetSkin(nullptr, std::nullopt, 2);
  EXPECT_EQ(Pixel(4, 150), none);
  EXPECT_GT(AlphaOf(none), 0);
  host.BorderColor(0x0000FF);  // red
  host.SetSkin(nullptr, std::nullopt, 2);
  EXPECT_GT(Channel(Pixel(4, 150), 16), 0);
}

// The 80 x 60 image sits in the top-left corner. The bottom and right fade bands reach opaque skin
// colour at their far ends, so the probes near those ends allow a tolerance of 30.
TEST_F(SkinnedHost, ImageAtCornerFadesIntoTheSkinColour) {
  DuiAttachOptions options = Framed(DuiFrameSquare, GreenSkin);
  options.skinImage = SolidBmp(80, 60, BlueRgb);
  options.skinLayout = DuiSkinAtCorner;
  Attach(options);
  EXPECT_EQ(host.skinColor, GreenSkin) << "a given colour wins over the average";
  EXPECT_TRUE(ArgbNear(Pixel(12, 12), 0xFF0000FF, 4)) << "image at (5, 5), untouched top-left";
  EXPECT_TRUE(ArgbNear(Pixel(20, 64), 0xFF00FF00, 30)) << "bottom fade opaque at the bottom";
  EXPECT_TRUE(ArgbNear(Pixel(84, 20), 0xFF00FF00, 30)) << "right fade opaque at the right";
  EXPECT_TRUE(ArgbNear(Pixel(200, 200), 0xFF00FF00));
}

// With no colour given, the solid blue image's average becomes the skin colour. In COLORREF order
// that is 0xFF0000.
TEST_F(SkinnedHost, ImageColourIsTheSkinWhenNoneIsGiven) {
  DuiAttachOptions options = Framed(DuiFrameSquare, GreenSkin);
  options.skinColor.reset();
  options.skinImage = SolidBmp(80, 60, BlueRgb);
  Attach(options);
  EXPECT_EQ(host.skinColor, 0xFF0000u) << "the image's average, blue";
  EXPECT_TRUE(ArgbNear(Pixel(200, 200), 0xFF0000FF));
}

// Stretched covers the window out to its far corner. Centred places 80 x 60 at (160, 120), so
// (200, 150) is blue and (30, 150) is green. Layout 3 matches none of the layouts and leaves only
// the colour.
TEST_F(SkinnedHost, LayoutsPlaceTheImage) {
  struct Case {
    int layout;
    POINT probe;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {DuiSkinStretched, {Width - 12, Height - 12}, 0xFF0000FF},
      {DuiSkinCentred, {200, 150}, 0xFF0000FF},
      {DuiSkinCentred, {30, 150}, 0xFF00FF00},
      {3, {12, 12}, 0xFF00FF00},  // an unknown layout shows the colour alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    TestWindow own(WS_POPUP, Width, Height);
    DuiHost skinned;
    DuiAttachOptions options = Framed(DuiFrameSquare, GreenSkin);
    options.skinImage = SolidBmp(80, 60, BlueRgb);
    options.skinLayout = c.layout;
    ASSERT_EQ(skinned.Attach(own.get(), options), 1);
    EXPECT_TRUE(ArgbNear(BackBufferPixel(skinned, c.probe.x, c.probe.y), c.expected, 6));
  }
}

// With the unknown layout only the colour shows, and it is drawn at layered alpha 100.
TEST_F(SkinnedHost, LayeredImageRedrawnAtTheLayeredAlpha) {
  DuiAttachOptions options = Framed(DuiFrameSquare, GreenSkin, 100);
  options.skinImage = SolidBmp(80, 60, BlueRgb);
  options.skinLayout = 3;
  Attach(options);
  EXPECT_NEAR(AlphaOf(Pixel(200, 200)), 100, 2);
}

// A plain frame with no image draws nothing: no lines, no window region and no clip region.
TEST_F(SkinnedHost, PlainFrameWithoutImageStaysTransparent) {
  Attach(Framed(DuiFramePlain, GreenSkin));
  EXPECT_EQ(Pixel(100, 100), 0u);
  EXPECT_EQ(Pixel(6, 100), 0u) << "no frame lines";
  EXPECT_FALSE(HasRegion());
  EXPECT_EQ(host.clipRegion, nullptr);
}

// Margins {10, 10, 10, 30} are empty, so the 30 x 30 image is drawn once from the window origin,
// not from the inset, and (40, 40) stays clear. Margins {10, 10, 20, 20} nine-slice it across the
// whole window, out to (397, 297).
TEST_F(SkinnedHost, PlainFrameDrawsTheImageAtNaturalSizeOrNineSliced) {
  DuiAttachOptions options = Framed(DuiFramePlain, GreenSkin);
  options.skinImage = SolidBmp(30, 30, BlueRgb);
  options.skinMargins = RECT{10, 10, 10, 30};  // empty: right is not past left
  Attach(options);
  EXPECT_TRUE(ArgbNear(Pixel(2, 2), 0xFF0000FF));
  EXPECT_TRUE(ArgbNear(Pixel(27, 27), 0xFF0000FF));
  EXPECT_EQ(Pixel(40, 40), 0u);
  host.skinMargins = RECT{10, 10, 20, 20};
  host.SetSkin(nullptr, std::nullopt, 2);
  EXPECT_TRUE(ArgbNear(Pixel(200, 150), 0xFF0000FF));
  EXPECT_TRUE(ArgbNear(Pixel(Width - 3, Height - 3), 0xFF0000FF));
}

// The callback gets the host window and its full size. It clears everything red, yet pixels
// outside the clip stay zero. The result also lands in backgroundDC, which GetPixel reads back as
// a COLORREF.
TEST_F(SkinnedHost, PaintRoutineDrawsIntoTheKeptBackground) {
  Attach(Framed(DuiFrameSquare, GreenSkin));
  int calls = 0;
  host.SetOnPaint([&](HWND painted, Gdiplus::GpGraphics* graphics, int width, int height) {
    ++calls;
    EXPECT_EQ(painted, window.get());
    EXPECT_EQ(width, Width);
    EXPECT_EQ(height, Height);
    // The whole window, yet only the inside of the skin clip takes it.
    Gdiplus::DllExports::GdipGraphicsClear(graphics, 0xFFFF0000);
  });
  host.SetSkin(nullptr, std::nullopt, 2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ArgbNear(Pixel(100, 100), 0xFFFF0000));
  EXPECT_EQ(Pixel(2, 100), 0u);
  EXPECT_EQ(GetPixel(host.backgroundDC, 100, 100), RGB(255, 0, 0)) << "kept for the compositor";
}

// The skin colour is a COLORREF blue, so any red pixel must come from a control. (3, 20) lies
// inside the shown control's rectangle but outside the control clip. The hidden control's child at
// (115, 115) and the hidden control itself at (120, 120) are both left out.
TEST_F(SkinnedHost, ControlsPutBackInsideTheControlClip) {
  Attach(Framed(DuiFrameSquare, GreenSkin));
  PlainControl shown, hidden, child;
  shown.CreateFilled(window.get(), RectF{0, 0, 60, 60}, 0xFFFF0000);
  hidden.CreateFilled(window.get(), RectF{100, 100, 40, 40}, 0xFFFF0000);
  child.CreateFilled(&hidden, RectF{110, 110, 10, 10}, 0xFFFF0000);
  hidden.visible = 0;
  host.SetSkin(nullptr, 0xFF0000u, 2);  // blue
  EXPECT_TRUE(ArgbNear(Pixel(20, 20), 0xFFFF0000)) << "the control's last picture";
  EXPECT_FALSE(ArgbNear(Pixel(3, 20), 0xFFFF0000)) << "outside the control clip";
  EXPECT_FALSE(ArgbNear(Pixel(115, 115), 0xFFFF0000)) << "an invisible control hides its children";
  EXPECT_FALSE(ArgbNear(Pixel(120, 120), 0xFFFF0000));
}

// Five bytes decode to no image. With no colour given, the skin colour falls back to 0; a colour
// passed alongside the garbage is kept.
TEST_F(SkinnedHost, UnreadableImageLeavesNoImageAndBlack) {
  Attach(Framed(DuiFrameSquare, GreenSkin));
  const ByteSet garbage = {1, 2, 3, 4, 5};
  host.SetSkin(&garbage, std::nullopt, 2);
  EXPECT_EQ(host.SkinImage(), nullptr);
  EXPECT_EQ(host.skinColor, 0u);
  host.SetSkin(&garbage, GreenSkin, 2);
  EXPECT_EQ(host.skinColor, GreenSkin);
}

// With no bytes, DuiNoSkinColor and mode 0, SetSkin still returns 1. It keeps the same image
// pointer and colour and starts no suspension.
TEST_F(SkinnedHost, NothingGivenKeepsTheSkin) {
  DuiAttachOptions options = Framed(DuiFrameSquare, GreenSkin);
  options.skinImage = SolidBmp(20, 20, BlueRgb);
  Attach(options);
  Gdiplus::GpImage* image = host.SkinImage();
  EXPECT_EQ(host.SetSkin(nullptr, DuiNoSkinColor, 0), 1);
  EXPECT_EQ(host.SkinImage(), image);
  EXPECT_EQ(host.skinColor, GreenSkin);
  EXPECT_EQ(host.suspended, 0);
}

// The borrower shares the lender's GpImage pointer and takes its colour over its own GreySkin.
// After the lender is destroyed, a new image of its own sets the colour to that image's average:
// BMP red 0xFF0000 is COLORREF 0x0000FF.
TEST_F(SkinnedHost, SkinSourceWindowLendsItsImageAndColour) {
  DuiAttachOptions options = Framed(DuiFrameSquare, GreenSkin);
  options.skinImage = SolidBmp(20, 20, BlueRgb);
  Attach(options);
  TestWindow borrowerWindow(WS_POPUP, 200, 150);
  DuiHost borrower;
  DuiAttachOptions borrowed = Framed(DuiFrameSquare, GreySkin);
  borrowed.skinSourceWindow = window.get();
  ASSERT_EQ(borrower.Attach(borrowerWindow.get(), borrowed), 1);
  EXPECT_EQ(borrower.SkinImage(), host.SkinImage());
  EXPECT_EQ(borrower.skinColor, GreenSkin);
  // A lender that is gone is ignored, and the image it freed is not freed again.
  window.Destroy();
  const ByteSet own = SolidBmp(10, 10, 0xFF0000);
  borrower.SetSkin(&own, std::nullopt, 2);
  EXPECT_NE(borrower.SkinImage(), nullptr);
  EXPECT_EQ(borrower.skinColor, 0x0000FFu);
}

// Mode 1 on a layered host snapshots the old green picture into fadeDC and suspends the host. The
// timer id is the host's address. Five ticks bring fadeAlpha from 0 to 255; the sixth releases
// fadeDC, lifts the suspension and leaves the new grey picture.
TEST_F(SkinnedHost, CrossFadeOnALayeredHostEndsOnTheHostTimer) {
  Attach(Framed(DuiFrameSquare, GreenSkin, 255));
  host.SetSkin(nullptr, GreySkin, 1);
  ASSERT_NE(host.fadeDC, nullptr) << "the old picture is kept";
  EXPECT_EQ(GetPixel(host.fadeDC, 100, 100), RGB(0, 255, 0));
  EXPECT_EQ(host.suspended, 1);
  EXPECT_EQ(host.fadeAlpha, 0);
  const UINT_PTR timer = reinterpret_cast<UINT_PTR>(&host);
  for (int tick = 0; tick < 5; ++tick) host.OnTimer(timer, 0);
  EXPECT_EQ(host.fadeAlpha, 255);
  EXPECT_EQ(host.suspended, 1);
  host.OnTimer(timer, 0);
  EXPECT_EQ(host.fadeDC, nullptr);
  EXPECT_EQ(host.suspended, 0);
  EXPECT_TRUE(ArgbNear(Pixel(100, 100), 0xFF808080));
}

// On an ordinary window there is no snapshot, but the host is still suspended until six ticks have
// passed.
TEST_F(SkinnedHost, CrossFadeOnAnOrdinaryWindowTakesNoSnapshot) {
  Attach(Framed(DuiFrameSquare, GreenSkin));
  host.SetSkin(nullptr, GreySkin, 1);
  EXPECT_EQ(host.fadeDC, nullptr);
  EXPECT_EQ(host.suspended, 1);
  const UINT_PTR timer = reinterpret_cast<UINT_PTR>(&host);
  for (int tick = 0; tick < 6; ++tick) host.OnTimer(timer, 0);
  EXPECT_EQ(host.suspended, 0);
}

}  // namespace
