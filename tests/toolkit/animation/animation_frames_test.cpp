// The frame tables of the window animations: places, opacities and pauses of every frame.
#include <gtest/gtest.h>

#include "toolkit/animation/dui_animation_frames.h"

namespace {

// Every expected place, step and blur rectangle below is worked out for a 320 by 150 window.
constexpr int W = 320;
constexpr int H = 150;

// Close kinds 0 to 3, 6 and 7 map to themselves, and 8, 9 and negative values become 6. Show kinds
// 1 and 3 to 7 map to themselves, while 2, 8 and negative values become 6.
TEST(AnimationKinds, UnknownTypesWipeUpOrInFromTheBottom) {
  const int closeCases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {6, 6}, {7, 7}, {8, 6}, {9, 6}, {-1, 6}};
  for (const auto& c : closeCases) EXPECT_EQ(CloseAnimationKind(c[0]), c[1]) << c[0];
  const int showCases[][2] = {{1, 1}, {2, 6}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 6}, {-3, 6}};
  for (const auto& c : showCases) EXPECT_EQ(ShowAnimationKind(c[0]), c[1]) << c[0];
}

// The alpha tables at their ends. The close fade drops 17 a frame, so 238 at frame 1 and 0 at
// frame 15. The zoom drops 12, so 243 at frame 1 and 255 - 240 = 15 at frame 20. The show fade is
// 25 * (frame - 1), so 0 at frame 1 and 225 at frame 10.
TEST(AnimationAlphas, ComputedSteps) {
  EXPECT_EQ(CloseFrameAlpha(1), 238);
  EXPECT_EQ(CloseFrameAlpha(15), 0);
  EXPECT_EQ(CloseZoomAlpha(1), 243);
  EXPECT_EQ(CloseZoomAlpha(20), 15);
  EXPECT_EQ(ShowFrameAlpha(1), 0);
  EXPECT_EQ(ShowFrameAlpha(10), 225);
}

TEST(CloseZoom, GrowsThenShrinksAboutTheCentre) {
  struct Case {
    int frame;
    FramePlace place;
    int sleepMs;
  };
  // Frames 1 to 4 grow outwards, up to 4 pixels a side. Frames 5 and 6 shrink back, so frame 8 is
  // the full window again, and frame 20 is inset 12 on every side. Pauses fall by one from 15 down
  // to 10 and then stay at 10.
  const Case cases[] = {
      {1, {0, 0, W + 1, H + 1}, 15},     {2, {-1, -1, W + 3, H + 3}, 14}, {3, {-2, -2, W + 4, H + 4}, 13},
      {4, {-4, -4, W + 8, H + 8}, 12},   {5, {-3, -3, W + 6, H + 6}, 11}, {6, {-2, -2, W + 4, H + 4}, 10},
      {8, {0, 0, W, H}, 10},             {20, {12, 12, W - 24, H - 24}, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CloseZoomFrame(c.frame, W, H), c.place) << c.frame;
    EXPECT_EQ(CloseZoomSleepMs(c.frame), c.sleepMs) << c.frame;
  }
}

TEST(CloseShrink, TowardsTheCentreWithShorterPauses) {
  // Frame 15 is inset 28 across and 14 down, so width and height lose 56 and 28. Pauses fall by
  // one from 12 to 1 at frame 12 and stay at 1 through frame 15.
  EXPECT_EQ(CloseShrinkFrame(1, W, H), (FramePlace{0, 0, W, H}));
  EXPECT_EQ(CloseShrinkFrame(15, W, H), (FramePlace{28, 14, 264, 122}));
  const int sleeps[] = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1};
  for (int frame = 1; frame <= CloseFrameCount; ++frame) EXPECT_EQ(CloseShrinkSleepMs(frame), sleeps[frame - 1]);
}

TEST(ShowGrow, FromTheCentreIgnoringTheDuration) {
  // dx = trunc(32 / 10) = 3, dy = trunc(15 / 10) = 1.
  EXPECT_EQ(ShowGrowFrame(1, W, H), (FramePlace{27, 9, W - 54, H - 18}));
  EXPECT_EQ(ShowGrowFrame(10, W, H), (FramePlace{0, 0, W, H}));
  // ShowGrowSleepMs takes no duration, so the pauses are always 10 down to 1.
  for (int frame = 1; frame <= ShowFrameCount; ++frame) EXPECT_EQ(ShowGrowSleepMs(frame), 11 - frame);
}

TEST(ShowPause, TenthOfTheDurationNeverNegative) {
  // A tenth of the duration, truncated: 205 gives 20 and 9 gives 0. Zero and negative durations
  // also give 0.
  const int cases[][2] = {{200, 20}, {205, 20}, {9, 0}, {0, 0}, {-200, 0}};
  for (const auto& c : cases) EXPECT_EQ(ShowFrameSleepMs(c[0]), c[1]) << c[0];
}

TEST(Wipes, StepAndSoftEdge) {
  // The step is the wiped side divided by the frame count and truncated: 320 / 15 = 21, 150 / 15 =
  // 10, 320 / 10 = 32 and 150 / 10 = 15.
  EXPECT_EQ(WipeStep(DuiCloseWipeRight, W, H, CloseFrameCount), 21);
  EXPECT_EQ(WipeStep(DuiCloseWipeUp, W, H, CloseFrameCount), 10);
  EXPECT_EQ(WipeStep(DuiShowFromLeft, W, H, ShowFrameCount), 32);
  EXPECT_EQ(WipeStep(DuiShowFromBottom, W, H, ShowFrameCount), 15);
  // 299 lines left after frame 1 of a 320-wide wipe: the last 100 ramp down.
  const int closeCases[][3] = {{1, 238}, {198, 238}, {199, 238}, {200, 235}, {249, 119}, {299, 0}};
  for (const auto& c : closeCases) EXPECT_EQ(CloseWipeLineAlpha(238, c[0], 299), c[1]) << c[0];
  // 200 * (50 - 1) / 100 = 98: with only 50 lines the ramp starts at once.
  EXPECT_EQ(CloseWipeLineAlpha(200, 1, 50), 98) << "fewer than 100 lines ramp all the way";
  const int showCases[][2] = {{1, 200}, {51, 100}, {100, 2}};
  for (const auto& c : showCases) EXPECT_EQ(ShowWipeLineAlpha(200, c[0]), c[1]) << c[0];
}

TEST(Wipes, BlurCoversTheStillOpaquePart) {
  struct Case {
    bool close;
    int kind, offset;
    RECT rect;
  };
  // Blur rectangles stay within 6..315 by 6..145, that is 6 in at the left and top and 5 in at the
  // right and bottom. For close wipes the 100-line soft edge is left out: wiping right by 21
  // starts at 121, and wiping up by 10 ends at 150 - 10 - 100 = 40. Show wipes cover only what has
  // come in: from the right by 64 starts at 256. An offset of 0 from the bottom gives top 150
  // below bottom 145, an empty rectangle.
  const Case cases[] = {
      {true, DuiCloseWipeRight, 21, {121, 6, 315, 145}},  {true, DuiCloseWipeRight, 300, {315, 6, 315, 145}},
      {true, DuiCloseWipeLeft, 21, {6, 6, 199, 145}},     {true, DuiCloseWipeLeft, 300, {6, 6, 6, 145}},
      {true, DuiCloseWipeDown, 10, {6, 110, 315, 145}},   {true, DuiCloseWipeUp, 10, {6, 6, 315, 40}},
      {false, DuiShowFromLeft, 64, {6, 6, 64, 145}},      {false, DuiShowFromRight, 64, {256, 6, 315, 145}},
      {false, DuiShowFromTop, 200, {6, 6, 315, 145}},     {false, DuiShowFromBottom, 30, {6, 120, 315, 145}},
      {false, DuiShowFromBottom, 0, {6, 150, 315, 145}},
  };
  for (const Case& c : cases) {
    const RECT r = c.close ? CloseWipeBlurRect(c.kind, c.offset, W, H) : ShowWipeBlurRect(c.kind, c.offset, W, H);
    // RECT has no equality operator, so the fields are compared one by one and printed when they
    // differ.
    EXPECT_TRUE(r.left == c.rect.left && r.top == c.rect.top && r.right == c.rect.right && r.bottom == c.rect.bottom)
        << c.kind << " at " << c.offset << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

}  // namespace
