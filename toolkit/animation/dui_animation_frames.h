#pragma once
// The frame tables of the window animations: which picture each frame shows, at what opacity,
// and how long the thread sleeps after it. Pure arithmetic in double precision, truncated toward
// zero, so that every frame can be checked without a window.

#include <windows.h>

// Close animation types; any other value wipes out upward like DuiCloseWipeUp.
inline constexpr int DuiAnimationNone = 0;
inline constexpr int DuiCloseFade = 1;
inline constexpr int DuiCloseZoom = 2;
inline constexpr int DuiCloseWipeRight = 3;  // the left edge moves right
inline constexpr int DuiCloseWipeLeft = 4;   // the right edge moves left
inline constexpr int DuiCloseWipeDown = 5;   // the top edge moves down
inline constexpr int DuiCloseWipeUp = 6;     // the bottom edge moves up
inline constexpr int DuiCloseShrink = 7;

// Show animation types; 2 and any other value wipe in from the bottom like DuiShowFromBottom.
inline constexpr int DuiShowFade = 1;
inline constexpr int DuiShowFromLeft = 3;
inline constexpr int DuiShowFromRight = 4;
inline constexpr int DuiShowFromTop = 5;
inline constexpr int DuiShowFromBottom = 6;
inline constexpr int DuiShowGrow = 7;

inline constexpr int CloseFrameCount = 15;
inline constexpr int CloseZoomFrameCount = 20;
inline constexpr int ShowFrameCount = 10;
// The soft edge of a wipe, in lines.
inline constexpr int WipeEdgeLines = 100;
// Blur regions of an animated window are inset like its skin.
inline constexpr int AnimationBlurInset = 6;
inline constexpr int AnimationBlurInsetFar = 5;
inline constexpr int AnimationBlurCorner = 6;
inline constexpr int GrowBlurInset = 5;

// Where the window image goes in the animation buffer (it may reach past the buffer).
struct FramePlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const FramePlace&, const FramePlace&) = default;
};

// The type a close or show animation actually plays (unknown types become the upward wipe and
// the wipe in from the bottom).
int CloseAnimationKind(int type);
int ShowAnimationKind(int type);
bool IsHorizontalWipe(int kind);

// 255 - 17 j (fades, wipes, shrink) and 255 - 12 j (zoom).
int CloseFrameAlpha(int frame);
int CloseZoomAlpha(int frame);
// 25 (j - 1): the first show frame is fully transparent.
int ShowFrameAlpha(int frame);

FramePlace CloseZoomFrame(int frame, int width, int height);
int CloseZoomSleepMs(int frame);
FramePlace CloseShrinkFrame(int frame, int width, int height);
int CloseShrinkSleepMs(int frame);
FramePlace ShowGrowFrame(int frame, int width, int height);
int ShowGrowSleepMs(int frame);
// A show frame of the fade and the wipes lasts a tenth of the duration (none when negative).
int ShowFrameSleepMs(int durationMs);

// Pixels a wipe moves per frame: the span (width for horizontal wipes) over the frame count.
int WipeStep(int kind, int width, int height, int frameCount);

// Opacity of the k-th of n remaining lines of a close wipe: the last 100 ramp down to 0.
int CloseWipeLineAlpha(int alpha, int line, int lineCount);
// Opacity of the k-th line ahead of a show wipe's block: from alpha down to alpha / 100.
int ShowWipeLineAlpha(int alpha, int line);

// The still fully opaque part of a wiping window, as a blur rectangle (left, top, right, bottom).
RECT CloseWipeBlurRect(int kind, int offset, int width, int height);
RECT ShowWipeBlurRect(int kind, int offset, int width, int height);
