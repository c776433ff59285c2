/*
 * Computes, for each numbered frame of the close and show animations, where the window image goes,
 * its opacity and the pause after it. These follow from the frame number, the window size and, for
 * show frames, the duration. Frames count from 1: the close loops run 1 to 15 (20 for the zoom)
 * and the show loops 1 to 10. Each result is truncated toward zero through Trunc.
 */
#include "toolkit/animation/dui_animation_frames.h"

#include <algorithm>

namespace {

constexpr double Epsilon = 1e-7;
constexpr int FullAlpha = 255;
// The alpha steps are the full range over the frame count, truncated (17 and 25).
constexpr int CloseAlphaStep = FullAlpha / CloseFrameCount;
constexpr int ShowAlphaStep = FullAlpha / ShowFrameCount;
constexpr int CloseZoomAlphaStep = 12;
// The zoom first grows by 1.5 pixels a frame, then, from 5 pixels on, shrinks by 2.
constexpr double ZoomGrowth = 1.5;
constexpr double ZoomTurn = 5;
constexpr int ZoomShrinkStep = 2;
constexpr int ZoomFirstShrinkFrame = 3;  // frames after it shrink
constexpr int ZoomSleepStartMs = 16;
constexpr int ZoomSleepFloorMs = 10;
// Shrink and grow cover a tenth of the window over their frames.
constexpr double ShrinkShare = 0.1;
constexpr int ShrinkSleepStartMs = 13;
constexpr int ShrinkSleepFloorMs = 1;
constexpr int GrowSleepStartMs = 11;
constexpr int GrowSleepCeilingMs = 10;
constexpr double WipeEdge = WipeEdgeLines;

int Trunc(double value) { return static_cast<int>(value); }

FramePlace Inset(int x, int y, int width, int height) { return FramePlace{x, y, width - 2 * x, height - 2 * y}; }

}  // namespace

int CloseAnimationKind(int type) {
  // Types 0 to 7 pass through unchanged; anything else, such as 8 or -1, becomes 6.
  return type >= DuiAnimationNone && type <= DuiCloseShrink ? type : DuiCloseWipeUp;
}

int ShowAnimationKind(int type) {
  switch (type) {
    case DuiAnimationNone:
    case DuiShowFade:
    case DuiShowFromLeft:
    case DuiShowFromRight:
    case DuiShowFromTop:
    case DuiShowFromBottom:
    case DuiShowGrow:
      return type;
    default:
      return DuiShowFromBottom;
  }
}

bool IsHorizontalWipe(int kind) {
  return kind == DuiCloseWipeRight || kind == DuiCloseWipeLeft;  // also DuiShowFromLeft, DuiShowFromRight
}

// Frame 15 reaches 255 - 17 * 15 = 0, while the zoom's frame 20 stops at 255 - 240 = 15.
int CloseFrameAlpha(int frame) { return FullAlpha - CloseAlphaStep * frame; }
int CloseZoomAlpha(int frame) { return FullAlpha - CloseZoomAlphaStep * frame; }
// Frame 10 gives only 225; the show's closing full-alpha frame supplies the rest.
int ShowFrameAlpha(int frame) { return ShowAlphaStep * (frame - 1); }

FramePlace CloseZoomFrame(int frame, int width, int height) {
  const double growth = ZoomGrowth * frame;
  // Up to frame 3 the image grows about its centre: growth 4.5 gives offset -2 and width + 4. From
  // frame 4 it shrinks from width + 10. Count 2 gives offset -4 and width + 8, and frame 20 gives
  // offset 12 and width - 24, still centred.
  if (growth - ZoomTurn > Epsilon) {
    const double count = ZoomShrinkStep * (frame - ZoomFirstShrinkFrame);
    const int offset = Trunc(count / 2 - ZoomTurn);
    return FramePlace{offset, offset, Trunc(width + 2 * ZoomTurn - count), Trunc(height + 2 * ZoomTurn - count)};
  }
  const int offset = Trunc(-growth / 2);
  return FramePlace{offset, offset, Trunc(width + growth), Trunc(height + growth)};
}

int CloseZoomSleepMs(int frame) {
  const int wanted = ZoomSleepStartMs - frame;
  // Frames 1 to 6 sleep 15 down to 10 ms; from frame 7 the wanted value falls below 10 and the
  // floor holds.
  return wanted - ZoomSleepFloorMs < -Epsilon ? ZoomSleepFloorMs : wanted;
}

FramePlace CloseShrinkFrame(int frame, int width, int height) {
  // At width 600, dx is 60 / 15 = 4. Frame 1 is not inset, and frame 15 insets 56 per side,
  // leaving 488.
  const int dx = Trunc(width * ShrinkShare / CloseFrameCount);
  const int dy = Trunc(height * ShrinkShare / CloseFrameCount);
  return Inset(dx * (frame - 1), dy * (frame - 1), width, height);
}

int CloseShrinkSleepMs(int frame) {
  const int wanted = ShrinkSleepStartMs - frame;
  // Frames 1 to 12 sleep 12 down to 1 ms, and frames 13 to 15, at 0 or below, sleep the 1 ms
  // floor.
  return wanted > Epsilon ? wanted : ShrinkSleepFloorMs;
}

FramePlace ShowGrowFrame(int frame, int width, int height) {
  const int dx = Trunc(width * ShrinkShare / ShowFrameCount);
  const int dy = Trunc(height * ShrinkShare / ShowFrameCount);
  // k counts down to 0, so the image reaches full size at frame 10. At width 600, dx is 6 and
  // frame 1 insets 54 per side.
  const int k = ShowFrameCount - frame;
  return Inset(dx * k, dy * k, width, height);
}

int ShowGrowSleepMs(int frame) {
  const int wanted = GrowSleepStartMs - frame;
  return wanted - GrowSleepCeilingMs > Epsilon ? GrowSleepCeilingMs : wanted;
}

int ShowFrameSleepMs(int durationMs) { return std::max(Trunc(durationMs / static_cast<double>(ShowFrameCount)), 0); }

int WipeStep(int kind, int width, int height, int frameCount) {
  const int span = IsHorizontalWipe(kind) ? width : height;
  // Truncation can leave a remainder: 601 pixels over 15 frames gives 40, so a close wipe's last
  // offset is 600 and one line stays.
  return Trunc(span / static_cast<double>(frameCount));
}

int CloseWipeLineAlpha(int alpha, int line, int lineCount) {
  const int edge = Trunc(lineCount - WipeEdge);
  if (line < edge) return alpha;
  return Trunc(alpha / WipeEdge * (lineCount - line));
}

int ShowWipeLineAlpha(int alpha, int line) { return Trunc(alpha / WipeEdge * (WipeEdgeLines + 1 - line)); }

RECT CloseWipeBlurRect(int kind, int offset, int width, int height) {
  // Far sides are pulled in by 5 and near sides by 6. A close rectangle starts 100 lines past the
  // moving edge, clear of the soft edge, and min and max keep it from crossing the opposite inset.
  // Width 600, offset 40, wiping right gives left 140 and right 595.
  const int right = width - AnimationBlurInsetFar;
  const int bottom = height - AnimationBlurInsetFar;
  const int inset = AnimationBlurInset;
  switch (kind) {
    case DuiCloseWipeRight:
      return RECT{std::min(offset + WipeEdgeLines, right), inset, right, bottom};
    case DuiCloseWipeLeft:
      return RECT{inset, inset, std::max(width - offset - WipeEdgeLines, inset), bottom};
    case DuiCloseWipeDown:
      return RECT{inset, std::min(offset + WipeEdgeLines, bottom), right, bottom};
    default:
      return RECT{inset, inset, right, std::max(height - offset - WipeEdgeLines, inset)};
  }
}

RECT ShowWipeBlurRect(int kind, int offset, int width, int height) {
  const int right = width - AnimationBlurInsetFar;
  const int bottom = height - AnimationBlurInsetFar;
  const int inset = AnimationBlurInset;
  switch (kind) {
    case DuiShowFromLeft:
      return RECT{inset, inset, std::min(offset, right), bottom};
    case DuiShowFromRight:
      return RECT{std::max(width - offset, inset), inset, right, bottom};
    case DuiShowFromTop:
      return RECT{inset, inset, right, std::min(offset, bottom)};
    default:
      return RECT{inset, std::max(height - offset, inset), right, bottom};
  }
}
