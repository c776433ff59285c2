// Back buffers, presentation, compositing and the redraw queue.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/host/dui_compositor.h"
#include "toolkit/paint/dui_back_buffer.h"
#include "toolkit/paint/dui_shapes.h"
#include "toolkit/paint/dui_skin_geometry.h"
#include "toolkit/paint/dui_skin_painting.h"

#include <dwmapi.h>

using namespace Gdiplus::DllExports;

namespace {

// Premultiplied red at alpha a over opaque white, as stored in the back buffer (0xAARRGGBB).
std::uint32_t Rgb(int red, int green, int blue) {
  // Builds an opaque 0xAARRGGBB value with alpha 0xFF, so the expected colours below are compared
  // as fully opaque pixels.
  return 0xFF000000u | (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
         static_cast<std::uint32_t>(blue);
}

// Attaches a plain white host to a hidden test window before each test.
class ComposedHost : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1); }

  TestWindow window;
  DuiHost host;
};

// A DIB buffer is 32-bit, bottom-up and selected into its DC. Freeing it nulls all three handles,
// which is why a second free does nothing.
TEST(DibBuffers, BottomUp32BitAndClearedOnRelease) {
  HDC dc = nullptr;
  HBITMAP dib = nullptr, old = nullptr;
  CreateDibBuffer(nullptr, 30, 20, dc, dib, old);
  ASSERT_NE(dc, nullptr);
  DIBSECTION section{};
  ASSERT_EQ(GetObjectW(dib, sizeof(section), &section), static_cast<int>(sizeof(section)));
  EXPECT_EQ(section.dsBmih.biBitCount, 32);
  EXPECT_EQ(section.dsBmih.biWidth, 30);
  EXPECT_EQ(section.dsBmih.biHeight, 20) << "positive height: rows bottom-up";
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), dib);
  FreeDibBuffer(dc, dib, old);
  EXPECT_EQ(dc, nullptr);
  EXPECT_EQ(dib, nullptr);
  EXPECT_EQ(old, nullptr);
  FreeDibBuffer(dc, dib, old);  // a second release finds nothing to free
}

// A back buffer also gets a GDI+ graphics set to antialiasing. Freeing it clears both the graphics
// and the DC.
TEST(DibBuffers, BackBufferHasAntiAliasingGraphics) {
  HDC dc = nullptr;
  HBITMAP dib = nullptr, old = nullptr;
  Gdiplus::GpGraphics* graphics = nullptr;
  CreateBackBuffer(16, 16, dc, graphics, dib, old);
  ASSERT_NE(graphics, nullptr);
  Gdiplus::SmoothingMode smoothing{};
  GdipGetSmoothingMode(graphics, &smoothing);
  EXPECT_EQ(smoothing, Gdiplus::SmoothingModeAntiAlias);
  FreeBackBuffer(dc, graphics, dib, old);
  EXPECT_EQ(graphics, nullptr);
  EXPECT_EQ(dc, nullptr);
}

TEST(Presentation, PresentRectCopiesTheTruncatedRectangle) {
  DuiHost host;
  host.layeredAlpha = DuiNotLayered;
  // Two 140 by 40 DIBs: a black one in the window DC and a white one in the memory DC. PresentRect
  // copies from memory to window.
  HBITMAP targetDib = nullptr, targetOld = nullptr, sourceDib = nullptr, sourceOld = nullptr;
  CreateDibBuffer(nullptr, 140, 40, host.windowDC, targetDib, targetOld);
  CreateDibBuffer(nullptr, 140, 40, host.memoryDC, sourceDib, sourceOld);
  PatBlt(host.windowDC, 0, 0, 140, 40, BLACKNESS);
  PatBlt(host.memoryDC, 0, 0, 140, 40, WHITENESS);

  host.suspended = 1;
  PresentRect(nullptr, &host, RectF{10.7f, 5.2f, 100.9f, 20.5f});
  EXPECT_EQ(DcPixel(host.windowDC, 50, 10), 0u) << "nothing while suspended";

  host.suspended = 0;
  // Each part of the rectangle is truncated: x 10.7 to 10, y 5.2 to 5, width 100.9 to 100, height
  // 20.5 to 20. So pixels 10 to 109 across and 5 to 24 down are copied, and the probes check both
  // sides of each edge.
  PresentRect(nullptr, &host, RectF{10.7f, 5.2f, 100.9f, 20.5f});
  struct Probe {
    int x, y;
    bool copied;
  };
  for (Probe p : {Probe{10, 5, true}, Probe{109, 24, true}, Probe{50, 10, true}, Probe{9, 10, false},
                  Probe{110, 10, false}, Probe{50, 4, false}, Probe{50, 25, false}}) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(DcPixel(host.windowDC, p.x, p.y), p.copied ? 0xFFFFFFu : 0u);
  }
  FreeDibBuffer(host.windowDC, targetDib, targetOld);
  FreeDibBuffer(host.memoryDC, sourceDib, sourceOld);
}

// The back buffer is made red without presenting it. A paint of the area from (10,10) to (50,40)
// copies only that part, so red shows inside and white remains outside.
TEST(Presentation, PaintCopiesOnlyTheInvalidPartOfTheBackBuffer) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  host.Show(0);
  host.Present();
  PumpMessages();
  ASSERT_EQ(DcPixel(host.windowDC, 60, 60), 0xFFFFFFu);
  // The back buffer is now newer than the screen.
  GdipGraphicsClear(host.graphics, OpaqueRed);
  GdipFlush(host.graphics, Gdiplus::FlushIntentionSync);
  const RECT invalid{10, 10, 50, 40};
  InvalidateRect(window.get(), &invalid, FALSE);
  UpdateWindow(window.get());
  // Red reads back as 0x0000FF because the probe puts red in the low byte.
  EXPECT_EQ(DcPixel(host.windowDC, 12, 12), 0x0000FFu);
  EXPECT_EQ(DcPixel(host.windowDC, 47, 37), 0x0000FFu);
  EXPECT_EQ(DcPixel(host.windowDC, 52, 20), 0xFFFFFFu);
  EXPECT_EQ(DcPixel(host.windowDC, 20, 42), 0xFFFFFFu);
  ShowWindow(window.get(), SW_HIDE);
}

// Adding a mask does nothing when any of its bits is already set. Removing clears the mask even
// when only part of it is set. The final argument selects the extended style word.
TEST(WindowStyles, AddAndRemoveOnlyWhenNeeded) {
  TestWindow window(WS_POPUP | WS_MINIMIZEBOX);
  HWND w = window.get();
  AddWindowStyle(w, WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  EXPECT_FALSE(HasWindowStyle(w, WS_MAXIMIZEBOX)) << "one bit of the mask set: nothing added";
  AddWindowStyle(w, WS_MAXIMIZEBOX);
  EXPECT_TRUE(HasWindowStyle(w, WS_MAXIMIZEBOX));
  RemoveWindowStyle(w, WS_MINIMIZEBOX | WS_THICKFRAME);
  EXPECT_FALSE(HasWindowStyle(w, WS_MINIMIZEBOX));
  AddWindowStyle(w, WS_EX_LAYERED, true);
  EXPECT_TRUE(HasWindowStyle(w, WS_EX_LAYERED, true));
  EXPECT_FALSE(HasWindowStyle(w, WS_EX_LAYERED)) << "the plain style is a different word";
  RemoveWindowStyle(w, WS_EX_LAYERED, true);
  EXPECT_FALSE(HasWindowStyle(w, WS_EX_LAYERED, true));
}

// Version 6 is allowed with frame style 7 but not with 1, version 10 with frame style 0, and
// versions 4 and 5 are refused. When blur is allowed, the result follows whether DWM composition
// is on.
TEST(BlurBehind, GatedByVersionAndFrameStyle) {
  struct Case {
    int version, frameStyle;
    bool allowed;
  };
  for (Case c : {Case{5, 7, false}, Case{6, 1, false}, Case{6, 7, true}, Case{10, 0, true}, Case{4, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.version << "/" << c.frameStyle);
    EXPECT_EQ(BlurBehindAllowed(c.version, c.frameStyle), c.allowed);
  }
  TestWindow window;
  EXPECT_FALSE(EnableBlurBehind(window.get(), 6, 6, 100, 100, 6, 7, 5));
  EXPECT_FALSE(EnableBlurBehind(window.get(), 6, 6, 100, 100, 6, 1, 10));
  BOOL composition = FALSE;
  const bool compositionOn = SUCCEEDED(DwmIsCompositionEnabled(&composition)) && composition;
  EXPECT_EQ(EnableBlurBehind(window.get(), 6, 6, 100, 100, 6, 7, 10), compositionOn);
}

// Rectangles that share only an edge do not overlap, in either order, while even a fraction of a
// pixel of shared area does.
TEST(Overlap, TouchingRectanglesDoNotOverlap) {
  struct Case {
    RectF a, b;
    bool overlap;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, true},   {{0, 0, 10, 10}, {10, 0, 5, 5}, false},
      {{0, 0, 10, 10}, {0, 10, 5, 5}, false},   {{10, 0, 5, 5}, {0, 0, 10, 10}, false},
      {{0, 0, 10, 10}, {2, 2, 3, 3}, true},
      {{0, 0, 10, 10}, {9.5f, 9.5f, 1, 1}, true}, {{0, 0, 10, 10}, {-5, 0, 5, 10}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b.x << "," << c.b.y << "," << c.b.width << "," << c.b.height);
    EXPECT_EQ(RectsOverlap(c.a, c.b), c.overlap);
  }
}

// The source's left 10 columns are red and its right 10 are blue. At alpha 128, only what fits the
// 10 by 10 target at the image's own scale is drawn, so x 7 is red at alpha 0x80. At 255, the
// whole 20-wide image is scaled into 10 columns, so x 8 comes from the blue half.
TEST(ImageAlpha, CroppedAtOwnScaleUnlessOpaque) {
  PixelCanvas source(20, 10);
  GdipGraphicsClear(source.graphics(), OpaqueBlue);
  UniqueGpBrush red = CreateArgbBrush(OpaqueRed);
  GdipFillRectangle(source.graphics(), red.get(), 0, 0, 10, 10);
  source.At(0, 0);  // flushes

  PixelCanvas half(10, 10);
  DrawImageWithAlpha(half.graphics(), source.bitmap(), RectF{0, 0, 10, 10}, 128);
  EXPECT_TRUE(ArgbNear(half.At(7, 5), 0x80FF0000, 4)) << "left half only, at alpha 128";

  PixelCanvas whole(10, 10);
  DrawImageWithAlpha(whole.graphics(), source.bitmap(), RectF{0, 0, 10, 10}, 255);
  EXPECT_TRUE(ArgbNear(whole.At(8, 5), OpaqueBlue, 4)) << "opaque draws the whole image scaled";
}

// Controls are composed in creation order, so the later one covers the overlap at (40,40).
// Uncovered space stays white.
TEST_F(ComposedHost, LaterSiblingIsDrawnOver) {
  PlainControl first, second;
  first.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueRed);
  second.CreateFilled(window.get(), RectF{30, 30, 40, 40}, OpaqueBlue);
  RepaintWhole(host);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 15, 15), OpaqueRed));
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 40, 40), OpaqueBlue));
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 100, 100), OpaqueWhite));
}

// A disabled control is composed at a third of targetAlpha, 242 / 3 = 80. Both currentAlpha and
// any fade snapshot are ignored.
TEST_F(ComposedHost, DisabledControlAtAThirdOfItsTargetAlpha) {
  PlainControl control;
  control.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueRed);
  control.Disabled(1);
  ASSERT_EQ(control.targetAlpha, 242);
  // A snapshot does not matter while disabled.
  Gdiplus::GpBitmap* snapshot = nullptr;
  GdipCloneBitmapArea(0, 0, 40, 40, PixelFormat32bppARGB, control.bitmap.get(), &snapshot);
  control.fadeSnapshot.reset(snapshot);
  control.currentAlpha = 100;
  RepaintWhole(host);
  // Red at alpha 80 over white: green and blue keep 175 of 255.
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 30, 30), Rgb(255, 175, 175), 4));
}

TEST_F(ComposedHost, FadeMixesSnapshotUnderNewPicture) {
  PlainControl control;
  control.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueBlue);
  Gdiplus::GpBitmap* snapshot = nullptr;
  GdipCloneBitmapArea(0, 0, 40, 40, PixelFormat32bppARGB, control.bitmap.get(), &snapshot);
  control.fadeSnapshot.reset(snapshot);
  control.Fill(OpaqueRed);
  control.targetAlpha = 255;
  // The snapshot takes the remaining 255 - 102 = 153. Traced: blue at 153 over white leaves red
  // and green at 102. Red at 102 then gives red 102 + 0.6 × 102 ≈ 163, green 0.6 × 102 ≈ 61 and
  // blue 0.6 × 255 = 153.
  control.currentAlpha = 102;
  RepaintWhole(host);
  // Blue at 153 over white, then red at 102 over that.
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 30, 30), Rgb(163, 61, 153), 4));
}

TEST_F(ComposedHost, HiddenParentSkipsItsChildren) {
  PlainControl parent, child;
  parent.CreateFilled(window.get(), RectF{10, 10, 60, 60}, OpaqueRed);
  child.CreateFilled(&parent, RectF{20, 20, 20, 20}, OpaqueBlue);
  parent.visible = 2;  // only exactly 1 is drawn
  // Neither the parent nor its child is drawn, so both probes show the white background.
  RepaintWhole(host);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 30, 30), OpaqueWhite));
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 15, 15), OpaqueWhite));
}

// The child spans 30 to 60 inside a parent spanning 10 to 40, so only 30 to 40 of it shows and
// (50,50) stays white.
TEST_F(ComposedHost, ChildIsClippedToItsParent) {
  PlainControl parent, child, after;
  parent.CreateFilled(window.get(), RectF{10, 10, 30, 30}, OpaqueRed);
  child.CreateFilled(&parent, RectF{30, 30, 30, 30}, OpaqueBlue);
  after.CreateFilled(window.get(), RectF{100, 10, 20, 20}, OpaqueGreen);
  RepaintWhole(host);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 35, 35), OpaqueBlue));
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 50, 50), OpaqueWhite));
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 110, 20), OpaqueGreen)) << "the sibling after is still drawn";
}

// Drawing a parent with its own clip must not lose the host's rounded clip for siblings drawn
// later. The cover's corner pixel must keep the value it had without the child.
TEST_F(ComposedHost, SiblingsAfterAParentKeepTheHostsRoundedClip) {
  ASSERT_TRUE(IsRoundedFrame(host.frameStyle));
  ASSERT_NE(host.clipRegion, nullptr);
  PlainControl parent, cover;
  parent.CreateFilled(window.get(), RectF{40, 40, 30, 30}, OpaqueBlue);
  cover.CreateFilled(window.get(), RectF{0, 0, 100, 100}, OpaqueRed);
  RepaintWhole(host);
  const std::uint32_t cornerAlone = BackBufferPixel(host, 7, 7);
  ASSERT_FALSE(ArgbNear(cornerAlone, OpaqueRed)) << "the rounded clip cuts the corner pixel";
  ASSERT_TRUE(ArgbNear(BackBufferPixel(host, 20, 20), OpaqueRed));

  PlainControl child;
  child.CreateFilled(&parent, RectF{45, 45, 10, 10}, OpaqueGreen);
  RepaintWhole(host);
  EXPECT_EQ(BackBufferPixel(host, 7, 7), cornerAlone) << "the sibling after the parent is clipped as before";
  EXPECT_FALSE(ArgbNear(BackBufferPixel(host, 3, 3), OpaqueRed));
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 20, 20), OpaqueRed));
}

TEST_F(ComposedHost, ControlThatComposesItselfReplacesItsBitmap) {
  PlainControl control;
  control.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueRed);
  // Answering 1 means the control drew itself, so the host skips its bitmap.
  control.composeHandler = [](DuiComposeRecord& record) -> LRESULT {
    UniqueGpBrush green = CreateArgbBrush(OpaqueGreen);
    GdipFillRectangle(record.graphics, green.get(), record.rect.x, record.rect.y, 20, 20);
    return 1;
  };
  RepaintWhole(host);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 20, 20), OpaqueGreen));
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 40, 40), OpaqueWhite)) << "its own bitmap is not drawn";

  control.composeHandler = [](DuiComposeRecord&) -> LRESULT { return 0; };
  RepaintWhole(host);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 40, 40), OpaqueRed)) << "0 leaves the drawing to the host";
}

// RepaintRect over x 10 to 30 redraws only that strip from the now blue bitmap, so (50,15) keeps
// the old red.
TEST_F(ComposedHost, OnlyTheDirtyRectangleIsRedrawn) {
  PlainControl control;
  control.CreateFilled(window.get(), RectF{10, 10, 60, 20}, OpaqueRed);
  RepaintWhole(host);
  control.Fill(OpaqueBlue);
  RepaintRect(host.window, RectF{10, 10, 20, 20}, &host, host.graphics, false);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 15, 15), OpaqueBlue));
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 50, 15), OpaqueRed));

  host.suspended = 1;
  control.Fill(OpaqueGreen);
  RepaintWhole(host);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 15, 15), OpaqueBlue)) << "suspended: untouched";
  host.suspended = 0;
}

// Controls that log the order in which the queue composes them.
class QueueOrder : public ComposedHost {
 protected:
  // Five red controls, A to E, at x 10, 40, 70, 100 and 130. Each compose appends its name to
  // order and then calls onCompose.
  void SetUp() override {
    ComposedHost::SetUp();
    const char* names = "ABCDE";
    for (int i = 0; i < 5; ++i) {
      auto control = std::make_unique<PlainControl>();
      control->CreateFilled(window.get(), RectF{10.0f + 30 * i, 10, 20, 20}, OpaqueRed);
      const char name = names[i];
      control->composeHandler = [this, name](DuiComposeRecord&) -> LRESULT {
        order += name;
        if (onCompose) onCompose(name);
        return DuiNotHandled;
      };
      controls.push_back(std::move(control));
    }
  }
  // Maps 'A' to index 0, 'B' to 1 and so on.
  DuiControl* Control(char name) { return controls[static_cast<std::size_t>(name - 'A')].get(); }

  std::vector<std::unique_ptr<PlainControl>> controls;
  std::string order;
  std::function<void(char)> onCompose;
};

// While A is composed, E is repainted at once, D is prepended, and B and C are appended. The flush
// therefore runs A, E, D, B, C and ends empty and idle.
TEST_F(QueueOrder, EntriesAddedWhileFlushingKeepTheirModes) {
  bool added = false;
  onCompose = [&](char name) {
    if (name != 'A' || added) return;
    added = true;
    host.QueueDirtyRect(Control('B')->rect, DuiQueueAppend);
    host.QueueDirtyRect(Control('C')->rect, DuiQueueAppend);
    host.QueueDirtyRect(Control('D')->rect, DuiQueuePrepend);
    host.QueueDirtyRect(Control('E')->rect, DuiQueueRepaintNow);
  };
  host.QueueDirtyRect(Control('A')->rect, DuiQueueAppend);
  EXPECT_EQ(order, "AEDBC");
  EXPECT_EQ(host.redrawQueue.PendingCount(), 0u);
  EXPECT_EQ(host.redrawQueue.IsIdle(), 1);
}

// Messages sent while a flush runs join that same flush: B is prepended ahead of the appended C.
TEST_F(QueueOrder, MessageSentFromInsideAFlushDoesNotWait) {
  bool sent = false;
  onCompose = [&](char name) {
    if (name != 'A' || sent) return;
    sent = true;
    SendMessageW(window.get(), DuiQueueDirtyRect, DuiQueueAppend, reinterpret_cast<LPARAM>(Control('C')));
    SendMessageW(window.get(), DuiQueueDirtyRect, DuiQueuePrepend, reinterpret_cast<LPARAM>(Control('B')));
  };
  SendMessageW(window.get(), DuiQueueDirtyRect, DuiQueueAppend, reinterpret_cast<LPARAM>(Control('A')));
  EXPECT_EQ(order, "ABC");
  EXPECT_TRUE(window.Saw(DuiQueueDirtyRect)) << "mode 0 is passed on";
}

// Repaint-now composes D at once, answers 0 and is not passed on. Mode 7 is no known mode, so
// nothing is composed.
TEST_F(QueueOrder, RepaintNowAnswersAtOnceAndQueuesNothing) {
  window.ClearLog();
  EXPECT_EQ(SendMessageW(window.get(), DuiQueueDirtyRect, DuiQueueRepaintNow, reinterpret_cast<LPARAM>(Control('D'))),
            0);
  EXPECT_EQ(order, "D");
  EXPECT_FALSE(window.Saw(DuiQueueDirtyRect)) << "mode 1 is not passed on";
  host.QueueDirtyRect(Control('A')->rect, 7);
  EXPECT_EQ(order, "D") << "an unknown mode adds nothing";
}

// The layered present is replaced by a counter. A's compose queues B and C, and all three are
// drawn in one flush with a single present. While suspended, there is neither composing nor
// presenting.
TEST(LayeredQueue, OnePresentPerFlushAndNoneWhileSuspended) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), LayeredWhiteHost()), 1);
  int presents = 0;
  host.redrawQueue.presentLayered = [&presents](HWND, HDC, SIZE) { ++presents; };
  PlainControl a, b, c;
  a.CreateFilled(window.get(), RectF{10, 10, 20, 20}, OpaqueRed);
  b.CreateFilled(window.get(), RectF{40, 10, 20, 20}, OpaqueRed);
  c.CreateFilled(window.get(), RectF{70, 10, 20, 20}, OpaqueRed);
  bool queuedMore = false;
  a.composeHandler = [&](DuiComposeRecord&) -> LRESULT {
    if (!queuedMore) {
      queuedMore = true;
      host.QueueDirtyRect(b.rect, DuiQueueAppend);
      host.QueueDirtyRect(c.rect, DuiQueueAppend);
    }
    return DuiNotHandled;
  };
  host.QueueDirtyRect(a.rect, DuiQueueAppend);
  EXPECT_EQ(presents, 1);
  EXPECT_EQ(c.EventCount(DuiComposeRequest), 1);

  host.suspended = 1;
  host.QueueDirtyRect(a.rect, DuiQueueAppend);
  EXPECT_EQ(presents, 1);
  EXPECT_EQ(a.EventCount(DuiComposeRequest), 1) << "nothing composed while suspended";
  host.suspended = 0;
}

// A plain window composes but never presents as layered, and a newly made queue starts out idle.
TEST(PlainQueue, NoLayeredPresentForAnOrdinaryWindow) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  int presents = 0;
  host.redrawQueue.presentLayered = [&presents](HWND, HDC, SIZE) { ++presents; };
  PlainControl a;
  a.CreateFilled(window.get(), RectF{10, 10, 20, 20}, OpaqueRed);
  host.QueueDirtyRect(a.rect, DuiQueueAppend);
  EXPECT_EQ(presents, 0);
  EXPECT_EQ(a.EventCount(DuiComposeRequest), 1);
  EXPECT_EQ(DuiRedrawQueue().IsIdle(), 1);
}

}  // namespace
