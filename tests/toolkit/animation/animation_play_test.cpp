// The animations played on a real hidden host window, every frame and pause recorded through a
// test output instead of the layered window and Sleep.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/win_handles.h"
#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/animation/dui_animation.h"
#include "toolkit/animation/dui_animation_frames.h"

namespace {

// Each presented frame must be exactly this size, and AlphaAt uses W as the row length.
constexpr int W = 320;
constexpr int H = 150;

// One presented frame copied out of its DC, together with the host's suspended flag and the
// window's layered style at that moment.
struct RecordedFrame {
  std::vector<std::uint32_t> pixels;  // top-down, premultiplied ARGB
  // Stays -1 only if no capture has filled it in.
  int hostSuspended = -1;
  bool layered = false;

  // The top byte of a pixel is its alpha. The frame must have pixels, and x and y must lie inside
  // W by H.
  int AlphaAt(int x, int y) const { return static_cast<int>(pixels[static_cast<std::size_t>(y) * W + x] >> 24); }
};

// The arguments of one blur call, in the order the output passed them.
struct BlurCall {
  int left, top, right, bottom, corner, frameStyle;
};

// Fills a DuiAnimationOutput whose callbacks log frames, pauses and blurs into the public vectors,
// so nothing reaches the screen and no time passes. The lambdas capture this, so the Recorder must
// outlive every copy of output, including one handed to a host.
class Recorder {
 public:
  Recorder(HWND window, const DuiHost& host) : window_(window), host_(host) {
    // Each present is checked for the expected window and full size before its pixels are copied.
    output.present = [this](HWND presented, HDC frame, SIZE size) {
      EXPECT_EQ(presented, window_);
      EXPECT_EQ(size.cx, W);
      EXPECT_EQ(size.cy, H);
      frames.push_back(Capture(frame));
    };
    // The pause is only logged, so the animation runs without waiting.
    output.sleep = [this](int milliseconds) { sleeps.push_back(milliseconds); };
    output.blur = [this](HWND, int left, int top, int right, int bottom, int corner, int frameStyle) {
      blurs.push_back(BlurCall{left, top, right, bottom, corner, frameStyle});
    };
  }

  DuiAnimationOutput output;
  std::vector<RecordedFrame> frames;
  std::vector<int> sleeps;
  std::vector<BlurCall> blurs;

 private:
  // GdiFlush finishes any pending GDI drawing into the frame's bitmap before its bits are read.
  RecordedFrame Capture(HDC frame) const {
    GdiFlush();
    RecordedFrame recorded;
    recorded.hostSuspended = host_.suspended;
    recorded.layered = HasWindowLayered();
    DIBSECTION section{};
    HGDIOBJ bitmap = GetCurrentObject(frame, OBJ_BITMAP);
    // A bitmap that is not a DIB section fails this size check, and the frame is recorded without
    // pixels.
    if (GetObjectW(bitmap, sizeof(section), &section) != sizeof(section)) return recorded;
    const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
    recorded.pixels.resize(static_cast<std::size_t>(W) * H);
    for (int y = 0; y < H; ++y) {
      // Rows are read from H - 1 - y, which turns the bitmap's bottom-up rows into top-down ones.
      for (int x = 0; x < W; ++x) recorded.pixels[static_cast<std::size_t>(y) * W + x] = bits[(H - 1 - y) * W + x];
    }
    return recorded;
  }
  bool HasWindowLayered() const { return (GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

  HWND window_;
  const DuiHost& host_;
};

// The window image opaque white to its very edge (the skin leaves a transparent rim), so that
// every frame shows where the image went.
void AttachOpaqueWhite(DuiHost& host, HWND window, const DuiAttachOptions& options = PlainWhiteHost()) {
  ASSERT_EQ(host.Attach(window, options), 1);
  // The clear covers the whole back buffer, including the skin's rim. The synchronous flush makes
  // the white pixels present before any frame is taken from the memory DC.
  Gdiplus::DllExports::GdipGraphicsClear(host.graphics, 0xFFFFFFFF);
  Gdiplus::DllExports::GdipFlush(host.graphics, Gdiplus::FlushIntentionSync);
}

// Each test gets a fresh hidden 320 by 150 popup attached to a host and painted opaque white.
class Animation : public testing::Test {
 protected:
  void SetUp() override { AttachOpaqueWhite(host, window.get()); }
  bool Layered() const { return (GetWindowLongPtrW(window.get(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }
  // The host's own DC, layered alpha and frame style are passed through, so only the type, the
  // blur and the duration vary between tests.
  void Close(int type, int blur = 0) {
    PlayCloseAnimation(window.get(), host.memoryDC, host.layeredAlpha, type, blur, host.frameStyle, recorder.output);
  }
  void Show(int type, int durationMs = 200, int blur = 0) {
    PlayShowAnimation(window.get(), host.memoryDC, host.layeredAlpha, type, blur, host.frameStyle, durationMs,
                      recorder.output);
  }

  TestWindow window{WS_POPUP, W, H};
  DuiHost host;
  // Declared after window and host because its constructor reads both, and members are built in
  // declaration order.
  Recorder recorder{window.get(), host};
};

// With no animation there are no frames and no pauses, and the extended style does not change, so
// the window is not even layered.
TEST_F(Animation, CloseNoneDoesNothing) {
  const LONG_PTR styles = GetWindowLongPtrW(window.get(), GWL_EXSTYLE);
  Close(DuiAnimationNone);
  EXPECT_TRUE(recorder.frames.empty());
  EXPECT_TRUE(recorder.sleeps.empty());
  EXPECT_EQ(GetWindowLongPtrW(window.get(), GWL_EXSTYLE), styles);
}

TEST_F(Animation, CloseFadeStepsDownToTransparent) {
  Close(DuiCloseFade, 1);
  // frames[0] is the untouched image, so frames[n] is fade frame n.
  ASSERT_EQ(recorder.frames.size(), 17u) << "the image, 15 frames, then the empty window";
  EXPECT_NEAR(recorder.frames.front().AlphaAt(160, 75), 255, 1);
  for (int frame = 1; frame <= 15; ++frame) {
    EXPECT_NEAR(recorder.frames[frame].AlphaAt(160, 75), 255 - 17 * frame, 1) << frame;
    // (2, 2) lies in the rim the skin leaves transparent, so it fades only because the white clear
    // covered it.
    EXPECT_NEAR(recorder.frames[frame].AlphaAt(2, 2), 255 - 17 * frame, 1) << "the whole image";
    // The host is suspended while every frame is shown.
    EXPECT_EQ(recorder.frames[frame].hostSuspended, 1);
  }
  EXPECT_EQ(recorder.frames.back().AlphaAt(160, 75), 0);
  EXPECT_EQ(recorder.sleeps, std::vector<int>(15, 10));
  ASSERT_EQ(recorder.blurs.size(), 1u);
  // With blur set to 1, a fade makes a single blur call, and its region is empty.
  EXPECT_EQ(recorder.blurs[0].right, 0) << "an empty blur region";
  EXPECT_TRUE(Layered()) << "the window stays layered until it is hidden";
  EXPECT_EQ(host.suspended, 0);
}

TEST_F(Animation, CloseZoomGrowsThenShrinks) {
  Close(DuiCloseZoom);
  // The start image, 20 zoom frames and the final empty frame.
  ASSERT_EQ(recorder.frames.size(), 22u);
  // Frame 20: (12, 12, w - 24, h - 24) at alpha 15.
  const RecordedFrame& last = recorder.frames[20];
  EXPECT_EQ(last.AlphaAt(11, 75), 0);
  EXPECT_NEAR(last.AlphaAt(14, 75), 15, 1);
  EXPECT_NEAR(last.AlphaAt(W - 14, H - 14), 15, 1);
  EXPECT_EQ(last.AlphaAt(W - 11, 75), 0);
  // Frame 4 covers the whole buffer.
  EXPECT_NEAR(recorder.frames[4].AlphaAt(0, 0), 255 - 48, 1);
  const std::vector<int> sleeps = {15, 14, 13, 12, 11, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
  EXPECT_EQ(recorder.sleeps, sleeps);
}

TEST_F(Animation, CloseShrinkTowardsTheCentre) {
  Close(DuiCloseShrink);
  ASSERT_EQ(recorder.frames.size(), 17u);
  // Frame 14: (26, 13, 268, 124) at alpha 17.
  const RecordedFrame& frame14 = recorder.frames[14];
  // Pixels one or two either side of the left and top edges of the place. 17 is 255 - 14 * 17.
  EXPECT_EQ(frame14.AlphaAt(24, 75), 0);
  EXPECT_NEAR(frame14.AlphaAt(28, 75), 17, 1);
  EXPECT_EQ(frame14.AlphaAt(160, 11), 0);
  EXPECT_NEAR(frame14.AlphaAt(160, 15), 17, 1);
  const std::vector<int> sleeps = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1};
  EXPECT_EQ(recorder.sleeps, sleeps);
}

// Each case builds its own Recorder, which hides the fixture's. Type 9 is expected to act as
// DuiCloseWipeUp.
TEST_F(Animation, CloseWipesLeaveFromTheirSideWithASoftEdge) {
  struct Probe {
    int x, y, alpha;
  };
  struct Case {
    int type;
    std::vector<Probe> frame1;  // alpha 238, 21 or 10 pixels gone
  };
  // Wiping right, x below 21 is gone and x from 21 to 120 ramps up to 238, so x = 71, halfway
  // along, is near 119. The other wipes mirror this from their own side.
  const Case cases[] = {
      {DuiCloseWipeRight, {{10, 75, 0}, {71, 75, 119}, {200, 75, 238}, {W - 3, 75, 238}}},
      {DuiCloseWipeLeft, {{W - 10, 75, 0}, {249, 75, 119}, {100, 75, 238}, {2, 75, 238}}},
      {DuiCloseWipeDown, {{160, 5, 0}, {160, 60, 119}, {160, 120, 238}}},
      {DuiCloseWipeUp, {{160, H - 5, 0}, {160, 89, 119}, {160, 20, 238}}},
      {9, {{160, H - 5, 0}, {160, 89, 119}, {160, 20, 238}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Recorder recorder(window.get(), host);
    PlayCloseAnimation(window.get(), host.memoryDC, host.layeredAlpha, c.type, 0, host.frameStyle, recorder.output);
    ASSERT_EQ(recorder.frames.size(), 17u);
    for (const Probe& probe : c.frame1) {
      EXPECT_NEAR(recorder.frames[1].AlphaAt(probe.x, probe.y), probe.alpha, 3) << probe.x << "," << probe.y;
    }
    // All four wipes pause 8 ms a frame.
    EXPECT_EQ(recorder.sleeps, std::vector<int>(15, 8));
  }
}

TEST_F(Animation, CloseWipeKeepsTheBlurOnTheOpaquePart) {
  Close(DuiCloseWipeRight, 1);
  // With blur on, every wipe frame makes one blur call.
  ASSERT_EQ(recorder.blurs.size(), 15u);
  // 121 is the 21 pixels wiped at frame 1 plus the 100-line soft edge.
  EXPECT_EQ(recorder.blurs[0].left, 121);
  EXPECT_EQ(recorder.blurs[0].right, W - 5);
  // At frame 15 the opaque part is gone and the region shrinks to nothing at the right inset.
  EXPECT_EQ(recorder.blurs[14].left, W - 5);
  EXPECT_EQ(recorder.blurs[0].corner, 6);
}

// The fade goes transparent, then 25 * (frame - 1) for ten frames, then the full image. The window
// is layered only while it fades. The pause is 200 / 10 = 20 ms. Afterwards the window is visible,
// no longer layered, and keeps its window region, which starts 6 pixels in.
TEST_F(Animation, ShowFadeOnAnOrdinaryWindowLayersItOnlyMeanwhile) {
  ASSERT_FALSE(IsWindowVisible(window.get()));
  Show(DuiShowFade, 200);
  ASSERT_EQ(recorder.frames.size(), 12u) << "transparent, 10 frames, the full image";
  EXPECT_EQ(recorder.frames[0].AlphaAt(160, 75), 0);
  for (int frame = 1; frame <= 10; ++frame) {
    EXPECT_NEAR(recorder.frames[frame].AlphaAt(160, 75), 25 * (frame - 1), 1) << frame;
    EXPECT_TRUE(recorder.frames[frame].layered);
    EXPECT_EQ(recorder.frames[frame].hostSuspended, 1);
  }
  EXPECT_EQ(recorder.frames.back().AlphaAt(160, 75), 255);
  EXPECT_EQ(recorder.sleeps, std::vector<int>(10, 20));
  EXPECT_TRUE(IsWindowVisible(window.get()));
  EXPECT_FALSE(Layered());
  EXPECT_EQ(host.suspended, 0);
  UniqueRegion shape(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(window.get(), shape.get()), ERROR) << "the shape stays";
  EXPECT_TRUE(PtInRegion(shape.get(), 6, 75));
  EXPECT_FALSE(PtInRegion(shape.get(), 5, 75));
}

// A host attached as layered keeps the style once the show ends. A 100 ms duration gives 10 ms
// pauses.
TEST_F(Animation, ShowOnALayeredHostKeepsItLayered) {
  TestWindow layeredWindow(WS_POPUP, W, H);
  DuiHost layered;
  AttachOpaqueWhite(layered, layeredWindow.get(), LayeredWhiteHost());
  Recorder own(layeredWindow.get(), layered);
  PlayShowAnimation(layeredWindow.get(), layered.memoryDC, layered.layeredAlpha, DuiShowFade, 0, layered.frameStyle,
                    100, own.output);
  EXPECT_TRUE((GetWindowLongPtrW(layeredWindow.get(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0);
  EXPECT_EQ(own.sleeps, std::vector<int>(10, 10));
}

// Even with a 5000 ms duration the grow pauses 10 down to 1. Frame 2 is frame 1's (27, 9) moved
// out by dx = 3 and dy = 1.
TEST_F(Animation, ShowGrowIgnoresTheDuration) {
  Show(DuiShowGrow, 5000, 1);
  ASSERT_EQ(recorder.frames.size(), 12u);
  const std::vector<int> sleeps = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  EXPECT_EQ(recorder.sleeps, sleeps);
  // Frame 2: (24, 8, 272, 134) at alpha 25.
  EXPECT_EQ(recorder.frames[2].AlphaAt(22, 75), 0);
  EXPECT_NEAR(recorder.frames[2].AlphaAt(26, 75), 25, 1);
  // Each blur sits 5 inside the frame's place: bottom = 8 + 134 - 5. The final call is the whole
  // window's inset, 6 at the left and H - 5 at the bottom.
  ASSERT_EQ(recorder.blurs.size(), 11u) << "one per frame, then the whole window";
  EXPECT_EQ(recorder.blurs[1].left, 24 + 5);
  EXPECT_EQ(recorder.blurs[1].bottom, H - 8 - 5);
  EXPECT_EQ(recorder.blurs.back().left, 6);
  EXPECT_EQ(recorder.blurs.back().bottom, H - 5);
}

TEST_F(Animation, ShowWipesComeInFromTheirSide) {
  struct Probe {
    int x, y, alpha;
  };
  struct Case {
    int type;
    std::vector<Probe> frame3;  // alpha 50, 2 steps in
  };
  const Case cases[] = {
      // Step 32: block x < 64, then the soft edge from 64 (alpha 50) to 163 (alpha 0).
      {DuiShowFromLeft, {{30, 75, 50}, {64, 75, 50}, {113, 75, 26}, {200, 75, 0}}},
      {DuiShowFromRight, {{W - 30, 75, 50}, {W - 65, 75, 50}, {W - 114, 75, 26}, {100, 75, 0}}},
      // Step 15: block y < 30, the edge from 30 to 129.
      {DuiShowFromTop, {{160, 10, 50}, {160, 80, 25}, {160, 140, 0}}},
      {DuiShowFromBottom, {{160, H - 10, 50}, {160, H - 81, 25}, {160, 5, 0}}},
      {2, {{160, H - 10, 50}, {160, H - 81, 25}, {160, 5, 0}}},
  };
  // A new hidden window and host for each case, so every show starts from a window that was never
  // shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TestWindow own(WS_POPUP, W, H);
    DuiHost shown;
    AttachOpaqueWhite(shown, own.get());
    Recorder recorder(own.get(), shown);
    PlayShowAnimation(own.get(), shown.memoryDC, shown.layeredAlpha, c.type, 0, shown.frameStyle, 200,
                      recorder.output);
    // frames[3] is show frame 3, at alpha 25 * 2 = 50.
    ASSERT_EQ(recorder.frames.size(), 12u);
    for (const Probe& probe : c.frame3) {
      EXPECT_NEAR(recorder.frames[3].AlphaAt(probe.x, probe.y), probe.alpha, 2) << probe.x << "," << probe.y;
    }
    // Whatever the direction, the last frame is the full opaque image.
    EXPECT_EQ(recorder.frames.back().AlphaAt(160, 75), 255);
  }
}

// A red control that has not been drawn yet is repainted between every two frames: neither the
// back buffer the frames come from nor any frame shown may take it.
TEST_F(Animation, ARepaintDuringTheAnimationDoesNotReachTheScreen) {
  PlainControl red;
  // The red control is created but not yet composed, so the back buffer under it is still white.
  red.CreateFilled(window.get(), RectF{100, 50, 60, 40}, OpaqueRed);
  ASSERT_EQ(BackBufferPixel(host, 130, 70), OpaqueWhite);
  int repaintsTried = 0;
  // Replacing the sleep callback means no pauses are logged. The counter records instead that each
  // of the 15 pauses saw the host suspended and asked for a full repaint.
  recorder.output.sleep = [&](int) {
    ++repaintsTried;
    EXPECT_EQ(host.suspended, 1);
    RepaintWhole(host, true);
  };
  Close(DuiCloseFade);
  EXPECT_EQ(repaintsTried, 15);
  EXPECT_EQ(BackBufferPixel(host, 130, 70), OpaqueWhite) << "the repaint was composed";
  // The check runs over every frame, from the first image to the empty last one.
  for (std::size_t frame = 0; frame < recorder.frames.size(); ++frame) {
    // Premultiplied white fading out: red, green and blue all equal the alpha.
    const std::uint32_t pixel = recorder.frames[frame].pixels[70 * W + 130];
    EXPECT_EQ(pixel & 0xFF, pixel >> 24) << "frame " << frame << " shows the repaint: " << std::hex << pixel;
    // Red in the composed frame would leave green below the alpha, so equal channels mean the
    // repaint never reached a frame.
    EXPECT_EQ(pixel >> 8 & 0xFF, pixel >> 24) << "frame " << frame;
  }
  EXPECT_EQ(host.suspended, 0);
  // Afterwards the same repaint goes through.
  RepaintWhole(host);
  EXPECT_EQ(BackBufferPixel(host, 130, 70), OpaqueRed);
}

// The window's own procedure destroys it on WM_CLOSE, so the layering shows in the messages it saw.
bool SawExtendedStyleChange(const TestWindow& window) {
  for (const LoggedMessage& m : window.log()) {
    if (m.message == WM_STYLECHANGED && static_cast<int>(m.wparam) == GWL_EXSTYLE) return true;
  }
  return false;
}

// WM_CLOSE on an attached host plays the host's close animation through host.animationOutput
// before the message goes on. With no animation, no frame is shown and the extended style does not
// change.
TEST(HostClose, FadesTheWindowOutBeforeItGoes) {
  struct Case {
    int closeAnimation;
    bool fades;
  };
  for (const Case& c : {Case{DuiCloseFade, true}, Case{DuiAnimationNone, false}}) {
    SCOPED_TRACE(c.closeAnimation);
    TestWindow window(WS_POPUP, W, H);
    DuiHost host;
    ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
    host.Show(0);
    host.SetCloseAnimation(c.closeAnimation);
    Recorder recorder(window.get(), host);
    // The copied output still points at this loop's recorder, which lives until the end of the
    // iteration.
    host.animationOutput = recorder.output;
    // Clearing the log keeps only the messages from the close.
    window.ClearLog();
    SendMessageW(window.get(), WM_CLOSE, 0, 0);
    EXPECT_EQ(SawExtendedStyleChange(window), c.fades);
    EXPECT_TRUE(window.Saw(WM_CLOSE)) << "the close goes on to the window's own procedure";
    EXPECT_EQ(host.suspended, 0);

    // What the window showed while it closed: in its middle, the opaque image fading frame by
    // frame to nothing. Layering alone shows no frame.
    std::string alphas;
    std::vector<int> fading;
    for (const RecordedFrame& frame : recorder.frames) {
      const int alpha = frame.AlphaAt(W / 2, H / 2);
      alphas += " " + std::to_string(alpha);
      // Only alphas strictly between opaque and empty count as fading steps. At least five are
      // required below.
      if (alpha > 0 && alpha < 255) fading.push_back(alpha);
    }
    if (!c.fades) {
      EXPECT_TRUE(recorder.frames.empty()) << alphas;
      // The frame checks apply only when there is a fade.
      continue;
    }
    ASSERT_GE(recorder.frames.size(), 2u) << alphas;
    EXPECT_EQ(recorder.frames.front().AlphaAt(W / 2, H / 2), 255) << alphas;
    EXPECT_EQ(recorder.frames.back().AlphaAt(W / 2, H / 2), 0) << alphas;
    EXPECT_GE(fading.size(), 5u) << alphas;
    // The middle pixel must never get brighter from one frame to the next.
    for (std::size_t i = 1; i < recorder.frames.size(); ++i)
      EXPECT_LE(recorder.frames[i].AlphaAt(W / 2, H / 2), recorder.frames[i - 1].AlphaAt(W / 2, H / 2)) << alphas;
    EXPECT_FALSE(recorder.sleeps.empty()) << "the frames are paced";
  }
}

}  // namespace
