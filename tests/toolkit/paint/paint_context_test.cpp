// The paint bracket of a control on a real host.
#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/paint/dui_paint_context.h"

namespace {

// A white host attached to a test window, with one control filled opaque red at 10, 10 and sized
// 40 by 30.
class PaintBracket : public testing::Test {
 protected:
  void SetUp() override {
    // Attach must succeed before the control is created on the same window.
    ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
    control.CreateFilled(window.get(), RectF{10, 10, 40, 30}, OpaqueRed);
  }
  // The fade timer's id is the control's address; TimerRunning probes with KillTimer, so it also
  // stops any timer it finds.
  UINT_PTR TimerId() { return reinterpret_cast<UINT_PTR>(&control); }
  bool TimerRunning() { return KillTimer(window.get(), TimerId()) != FALSE; }

  TestWindow window;
  DuiHost host;
  PlainControl control;
};

// A pixel that cannot be read must not pass for a transparent one.
TEST(BitmapPixelRead, AReadThatFailsFailsTheTest) {
  // Reading from a null bitmap must raise a non-fatal failure whose message names the pixel.
  EXPECT_NONFATAL_FAILURE(BitmapPixel(nullptr, 0, 0), "reading pixel (0, 0)");
}

TEST_F(PaintBracket, FillsTheContextFromControlAndHost) {
  DuiPaintContext context;
  std::optional<RectF> rect;
  ASSERT_TRUE(BeginControlPaint(&control, context, rect, 1));
  ASSERT_TRUE(rect);
  // The paint rect is in the control's own space, 0, 0 sized 40 by 30, not its place on the host;
  // a cleared bitmap leaves alpha 0 at 20, 15.
  EXPECT_EQ(*rect, (RectF{0, 0, 40, 30}));
  EXPECT_EQ(context.rect, *rect);
  EXPECT_EQ(context.window, window.get());
  EXPECT_EQ(context.hostRef, &host);
  EXPECT_EQ(context.hostMemoryDC, host.memoryDC);
  EXPECT_EQ(context.hostGraphics, host.graphics);
  EXPECT_EQ(context.graphics, control.graphics.get());
  EXPECT_EQ(Channel(BitmapPixel(control.bitmap.get(), 20, 15), 24), 0) << "cleared to transparent";

  PlainControl notCreated;
  DuiPaintContext unused;
  // A control that was never created cannot begin painting.
  EXPECT_FALSE(BeginControlPaint(&notCreated, unused, 1));
}

// Current alpha 102 below target 255 counts as a fade: begin keeps the red picture as a snapshot
// and stops the fade timer.
TEST_F(PaintBracket, FadeKeepsTheOldPictureAndRestsTheTimer) {
  control.targetAlpha = 255;
  control.currentAlpha = 102;
  SetTimer(window.get(), TimerId(), 1000, nullptr);
  DuiPaintContext context;
  ASSERT_TRUE(BeginControlPaint(&control, context, 1));
  ASSERT_TRUE(control.fadeSnapshot);
  EXPECT_EQ(BitmapPixel(control.fadeSnapshot.get(), 20, 15), OpaqueRed);
  EXPECT_FALSE(TimerRunning());
}

// With no fade under way, begin makes no snapshot and leaves the timer running.
TEST_F(PaintBracket, NoFadeNoSnapshotAndTimerLeftAlone) {
  SetTimer(window.get(), TimerId(), 1000, nullptr);
  DuiPaintContext context;
  ASSERT_TRUE(BeginControlPaint(&control, context, 1));
  EXPECT_FALSE(control.fadeSnapshot);
  EXPECT_TRUE(TimerRunning());
}

// End queues one compose request and copies the control to the host's back buffer at its place, so
// control pixel 20, 15 shows at 30, 25; with a fade interval set the timer runs again.
TEST_F(PaintBracket, EndQueuesThePlaceAndStartsTheFadeTimer) {
  control.fadeInterval = 60;
  DuiPaintContext context;
  ASSERT_TRUE(BeginControlPaint(&control, context, 1));
  control.Fill(OpaqueBlue);
  const int composed = control.EventCount(DuiComposeRequest);
  EndControlPaint(&control, context);
  EXPECT_EQ(control.EventCount(DuiComposeRequest), composed + 1);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 30, 25), OpaqueBlue));
  EXPECT_TRUE(TimerRunning());
}

// The snapshot taken at begin is dropped at end, and no timer starts, with fadeInterval left as
// built.
TEST_F(PaintBracket, EndWithoutFadeDropsTheSnapshot) {
  control.targetAlpha = 255;
  control.currentAlpha = 0;
  DuiPaintContext context;
  ASSERT_TRUE(BeginControlPaint(&control, context, 1));
  ASSERT_TRUE(control.fadeSnapshot);
  EndControlPaint(&control, context);
  EXPECT_FALSE(control.fadeSnapshot);
  EXPECT_FALSE(TimerRunning());
}

// A suspended host gets neither a snapshot nor a compose request; the flag is reset before the
// fixture is torn down.
TEST_F(PaintBracket, NothingQueuedWhileTheHostIsSuspended) {
  control.targetAlpha = 255;
  control.currentAlpha = 0;
  host.suspended = 1;
  DuiPaintContext context;
  ASSERT_TRUE(BeginControlPaint(&control, context, 1));
  EXPECT_FALSE(control.fadeSnapshot) << "no snapshot while suspended";
  const int composed = control.EventCount(DuiComposeRequest);
  EndControlPaint(&control, context);
  EXPECT_EQ(control.EventCount(DuiComposeRequest), composed);
  host.suspended = 0;
}

}  // namespace
