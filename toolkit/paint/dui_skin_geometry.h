#pragma once
// Where the pieces of a host's background go: frame styles, skin layouts, the fixed insets of
// the frame lines, regions and rings, the bands of the edge fades and the cells of a nine-slice
// drawing. Pure arithmetic, so each rule can be checked without a window.

#include <windows.h>

#include <array>
#include <cstdint>

#include "toolkit/core/rect_f.h"

// Frame styles: 0 square, 1 plain (no frame at all), any other value rounded.
inline constexpr int DuiFrameSquare = 0;
inline constexpr int DuiFramePlain = 1;
inline constexpr int DuiFrameRounded = 7;

// Skin layouts of an image on a framed host; any other value draws no image.
inline constexpr int DuiSkinAtCorner = 0;
inline constexpr int DuiSkinStretched = 1;
inline constexpr int DuiSkinCentred = 2;

// Skin colour -1: take the skin image's average colour.
inline constexpr std::uint32_t DuiNoSkinColor = 0xFFFFFFFF;
// Border colour -1: black.
inline constexpr std::uint32_t DuiDefaultBorderColor = 0xFFFFFFFF;

// The inner rectangle (skin area of layouts 0 and 1, base of the shadow rings).
inline constexpr int SkinInnerInset = 5;
// The skin is painted only inside this region.
inline constexpr int SkinClipInset = 6;
inline constexpr int SkinClipCorner = 4;
// Two frame lines just inside the skin clip, a dark one and a light one.
inline constexpr int OuterFrameInset = 6;
inline constexpr int OuterFrameCorner = 7;
inline constexpr int InnerFrameInset = 7;
inline constexpr int InnerFrameCorner = 6;
inline constexpr int FrameLineAlpha = 102;
// The shape of an ordinary (not layered) window.
inline constexpr int WindowRegionInset = 6;
inline constexpr int WindowRegionCorner = 5;
// Controls are clipped to this region, inside the frame lines.
inline constexpr int ControlClipInset = 7;
inline constexpr int ControlClipCorner = 3;
// Blur-behind area of a layered window: (6, 6) to (w - 5, h - 5).
inline constexpr int SkinBlurInsetTopLeft = 6;
inline constexpr int SkinBlurInsetBottomRight = 5;
inline constexpr int SkinBlurCorner = 6;
// The window's small icon in the caption.
inline constexpr int CaptionIconLeft = 11;
inline constexpr int CaptionIconTop = 11;
inline constexpr int CaptionIconSize = 16;
// Edge fades.
inline constexpr int DefaultEdgeFadeDepth = 100;
inline constexpr int DefaultEdgeFadeInset = 6;

inline bool IsRoundedFrame(int frameStyle) { return frameStyle != DuiFrameSquare; }

// The rectangle inset by n on every side of a w x h window.
RectF InsetWindowRect(int width, int height, int inset);

// RECT to RectF: x = left, y = top, width = right - left, height = bottom - top; written into
// the caller's RectF and returned.
RectF RectToRectF(const RECT& rect, RectF& result);

// The bands of DrawEdgeFades and the rectangle it leaves behind (moved by the inset).
struct EdgeFadeBands {
  RectF moved;
  RectF top;
  RectF left;
  RectF bottom;
  RectF right;
};
EdgeFadeBands ComputeEdgeFadeBands(const RectF& rect, int depth, int inset);

// The four shadow rings of a layered host, innermost first.
struct BorderRing {
  int squareCorner;
  int roundedCorner;
  int alpha;
};
inline constexpr std::array<BorderRing, 4> BorderRings{{{1, 10, 60}, {4, 12, 35}, {7, 15, 15}, {11, 18, 5}}};

// One cell of a nine-slice drawing: where it goes and which part of the image it shows.
struct NineSliceCell {
  RectF destination;
  RectF source;
};
// One side of a nine-slice destination split into its first end, stretched middle and last end.
struct NineSliceSpan {
  float first;
  float middle;
  float last;
};
// The ends keep their image sizes while they fit; in a span too short for both they shrink in
// proportion and the middle is empty. No part is below 0 and the parts add up to the span.
NineSliceSpan SplitNineSliceSpan(float span, float first, float last);
// The nine cells in drawing order (top row, middle row, bottom row; left to right) for an
// image of imageWidth x imageHeight drawn into destination with the centre slice given. Every
// cell lies inside the destination, however small it is.
std::array<NineSliceCell, 9> NineSliceCells(int imageWidth, int imageHeight, const RectF& destination,
                                            const RectF& slice);

// Where an image drawn at its own size in rect goes: at rect's corner, or, centred, with the
// offsets rounded to the nearest pixel, halves away from zero.
RectF UnscaledImagePlace(const RectF& rect, int imageWidth, int imageHeight, bool centre);

// Layout 2: the top-left of the image centred on the window (not rounded).
RectF CentredSkinRect(int width, int height, int imageWidth, int imageHeight);

// The average of the red, green and blue bytes of 32-bit BGRx pixels, as a COLORREF.
std::uint32_t AverageColorOfPixels(const std::uint8_t* bgrx, std::size_t pixelCount);
