/*
 * Pure geometry for a host's background. It sizes the edge-fade bands, insets window rectangles,
 * splits a nine-slice destination into cells, places images drawn at their own size, and averages
 * the colour of raw pixels. No drawing is done here; the painting helpers take these rectangles
 * and numbers and draw them.
 */
#include "toolkit/paint/dui_skin_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// A fade is as deep as asked unless the side is not longer than that; then it covers half.
constexpr double FadeDepthEpsilon = 1e-7;

// The full depth is used only when the side is longer than it by more than FadeDepthEpsilon;
// otherwise half the side is used, truncated. Side 150 with depth 100 gives 100; side 100 gives
// 50; side 99 gives 49.
int FadeSize(float side, int depth) {
  const double size = side - depth > FadeDepthEpsilon ? depth : side / 2.0;
  return static_cast<int>(size);
}

}  // namespace

// Width 200, height 100 and inset 5 give (5, 5, 190, 90).
RectF InsetWindowRect(int width, int height, int inset) {
  return RectF{static_cast<float>(inset), static_cast<float>(inset), static_cast<float>(width - 2 * inset),
               static_cast<float>(height - 2 * inset)};
}

RectF RectToRectF(const RECT& rect, RectF& result) {
  result = RectF{static_cast<float>(rect.left), static_cast<float>(rect.top),
                 static_cast<float>(rect.right - rect.left), static_cast<float>(rect.bottom - rect.top)};
  return result;
}

// Example: rect (0, 0, 300, 80), depth 100, inset 6. moved is (6, 6, 300, 80), hs = 100 and vs =
// 40. top is (0, 0, 300, 40), left is (0, 0, 100, 80), bottom is (6, 46, 300, 41) and right is
// (206, 6, 101, 80). moved keeps the caller's size and only shifts.
EdgeFadeBands ComputeEdgeFadeBands(const RectF& rect, int depth, int inset) {
  EdgeFadeBands bands;
  const auto n = static_cast<float>(inset);
  bands.moved = RectF{rect.x + n, rect.y + n, rect.width, rect.height};
  const RectF& m = bands.moved;
  const auto hs = static_cast<float>(FadeSize(m.width, depth));
  const auto vs = static_cast<float>(FadeSize(m.height, depth));
  // Top and left sit at the caller's own corner; bottom and right at the moved one, one pixel
  // longer so that the opaque end reaches the last row or column.
  bands.top = RectF{m.x - n, m.y - n, m.width, vs};
  bands.left = RectF{m.x - n, m.y - n, hs, m.height};
  bands.bottom = RectF{m.x, m.y + m.height - vs, m.width, vs + 1};
  bands.right = RectF{m.x + m.width - hs, m.y, hs + 1, m.height};
  return bands;
}

// Negative inputs count as 0. Span 100 with ends 30 and 20 gives {30, 50, 20}; span 40 gives {24,
// 0, 16}. The division runs only when first + last exceeds a span of at least 0, so it never
// divides by zero.
NineSliceSpan SplitNineSliceSpan(float span, float first, float last) {
  span = std::max(span, 0.0f);
  first = std::max(first, 0.0f);
  last = std::max(last, 0.0f);
  if (first + last <= span) return {first, span - first - last, last};
  // Too short for both ends: they shrink in proportion and leave no middle.
  const float shrunkFirst = span * first / (first + last);
  return {shrunkFirst, 0.0f, span - shrunkFirst};
}

std::array<NineSliceCell, 9> NineSliceCells(int imageWidth, int imageHeight, const RectF& destination,
                                            const RectF& slice) {
  // L and T are the image margins left of and above the slice, and R and B the margins right of
  // and below it. A 30 x 30 image with slice (10, 10, 10, 10) has R = B = 10. Drawn into (0, 0,
  // 100, 50), its columns are {10, 80, 10} and its rows {10, 30, 10}.
  const auto iw = static_cast<float>(imageWidth);
  const auto ih = static_cast<float>(imageHeight);
  const float X = destination.x, Y = destination.y;
  const float L = slice.x, T = slice.y, SW = slice.width, SH = slice.height;
  const float R = iw - L - SW;
  const float B = ih - T - SH;
  const NineSliceSpan columns = SplitNineSliceSpan(destination.width, L, R);
  const NineSliceSpan rows = SplitNineSliceSpan(destination.height, T, B);
  const float middleX = X + columns.first;
  const float rightX = middleX + columns.middle;
  const float middleY = Y + rows.first;
  const float bottomY = middleY + rows.middle;
  return {{
      {{X, Y, columns.first, rows.first}, {0, 0, L, T}},
      {{middleX, Y, columns.middle, rows.first}, {L, 0, iw - L - R, T}},
      {{rightX, Y, columns.last, rows.first}, {iw - R, 0, R, T}},
      {{X, middleY, columns.first, rows.middle}, {0, T, L, SH}},
      {{middleX, middleY, columns.middle, rows.middle}, {L, T, SW, SH}},
      {{rightX, middleY, columns.last, rows.middle}, {iw - R, T, R, SH}},
      {{X, bottomY, columns.first, rows.last}, {0, ih - B, L, B}},
      {{middleX, bottomY, columns.middle, rows.last}, {L, ih - B, iw - L - R, B}},
      {{rightX, bottomY, columns.last, rows.last}, {iw - R, ih - B, R, B}},
  }};
}

// Centring subtracts half the overhang. rect x 0 and width 10 with a 15-wide image give -2.5,
// which std::round makes -3. The arithmetic is in double so the half is kept until rounding.
RectF UnscaledImagePlace(const RectF& rect, int imageWidth, int imageHeight, bool centre) {
  RectF place{rect.x, rect.y, static_cast<float>(imageWidth), static_cast<float>(imageHeight)};
  if (centre) {
    place.x = static_cast<float>(std::round(rect.x - (imageWidth - static_cast<double>(rect.width)) / 2.0));
    place.y = static_cast<float>(std::round(rect.y - (imageHeight - static_cast<double>(rect.height)) / 2.0));
  }
  return place;
}

// Width 101 and image width 50 give x = 25.5; this value is left unrounded.
RectF CentredSkinRect(int width, int height, int imageWidth, int imageHeight) {
  return RectF{static_cast<float>((width - imageWidth) / 2.0), static_cast<float>((height - imageHeight) / 2.0),
               static_cast<float>(imageWidth), static_cast<float>(imageHeight)};
}

// Each pixel takes 4 bytes, and the fourth is skipped. The bytes are read in blue, green, red
// order but handed to RGB red first. Integer division truncates each mean, and a null or empty
// input gives 0, which is black.
std::uint32_t AverageColorOfPixels(const std::uint8_t* bgrx, std::size_t pixelCount) {
  if (bgrx == nullptr || pixelCount == 0) return 0;
  // 64-bit sums: a large skin would overflow 32 bits.
  std::uint64_t blue = 0, green = 0, red = 0;
  for (std::size_t i = 0; i < pixelCount; ++i) {
    blue += bgrx[4 * i];
    green += bgrx[4 * i + 1];
    red += bgrx[4 * i + 2];
  }
  return RGB(red / pixelCount, green / pixelCount, blue / pixelCount);
}
