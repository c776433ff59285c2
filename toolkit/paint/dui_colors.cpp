/*
 * Splits packed ARGB values, judges a colour dark by its weighted luminance, and samples a 3 x 3
 * grid of a painted DC to choose white or black text.
 */
#include "toolkit/paint/dui_colors.h"

#include "toolkit/core/rect_f.h"
#include "toolkit/core/colour.h"

namespace {

constexpr double DarkLuminance = 192.0;
constexpr double LuminanceEpsilon = 1e-7;
constexpr float SampleFractions[] = {0.2f, 0.5f, 0.8f};
constexpr int DarkSamplesForWhiteText = 5;

}  // namespace

int SplitArgb(std::uint32_t color, int& alpha, int& red, int& green, int& blue) {
  alpha = static_cast<int>((color >> 24) & 0xFF);
  red = static_cast<int>((color >> 16) & 0xFF);
  green = static_cast<int>((color >> 8) & 0xFF);
  blue = static_cast<int>(color & 0xFF);
  return alpha;
}

ArgbParts SplitArgb(std::uint32_t color) {
  ArgbParts parts;
  SplitArgb(color, parts.alpha, parts.red, parts.green, parts.blue);
  return parts;
}

bool IsDarkColor(std::uint32_t color) {
  const ArgbParts parts = SplitArgb(color);
  // These are the BT.601 luma weights. Mid grey (128, 128, 128) gives 128, which counts as dark,
  // and white gives 255, which counts as light.
  const double luminance = 0.299 * parts.red + 0.587 * parts.green + 0.114 * parts.blue;
  return luminance - DarkLuminance < -LuminanceEpsilon;
}

bool PickTextColor(HDC background, const RectF& rect) {
  if (background == nullptr) return false;
  int darkSamples = 0;
  // There are nine samples, at 20%, 50% and 80% of each side. Five or more dark ones, a majority,
  // choose white text.
  for (float fy : SampleFractions) {
    for (float fx : SampleFractions) {
      const int x = static_cast<int>(rect.x + fx * rect.width);
      const int y = static_cast<int>(rect.y + fy * rect.height);
      // Outside the buffer GetPixel answers CLR_INVALID, which reads as white.
      const COLORREF pixel = GetPixel(background, x, y);
      if (IsDarkColor(ColorToArgb(pixel))) ++darkSamples;
    }
  }
  return darkSamples >= DarkSamplesForWhiteText;
}
