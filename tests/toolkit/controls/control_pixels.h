#pragma once
// Reading a control's own bitmap in tests: pixels, and where a caption's ink lies (the pixels
// that differ from a picture of the same control without its caption).

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "runtime/gdiplus_api.h"
#include "pixel_canvas.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_fonts.h"
#include "toolkit/core/toolkit_globals.h"

// The toolkit's default font, made once per test program as start-up would.
inline void EnsureDefaultFont() {
  if (!duiDefaultFont) duiDefaultFont = CreateDefaultFont();
  ASSERT_TRUE(duiDefaultFont) << "no font for captions";
}

// A control's bitmap as non-premultiplied ARGB, row by row.
class ControlPicture {
 public:
  explicit ControlPicture(DuiControl& control) {
    if (!control.bitmap) return;
    Gdiplus::DllExports::GdipFlush(control.graphics.get(), Gdiplus::FlushIntentionSync);
    UINT w = 0;
    UINT h = 0;
    Gdiplus::DllExports::GdipGetImageWidth(control.bitmap.get(), &w);
    Gdiplus::DllExports::GdipGetImageHeight(control.bitmap.get(), &h);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    pixels.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels[static_cast<std::size_t>(y) * width + x] = BitmapPixel(control.bitmap.get(), x, y);
      }
    }
  }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

inline int AlphaOf(std::uint32_t argb) { return Channel(argb, 24); }

inline int LargestChannelDifference(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (int shift : {24, 16, 8, 0}) largest = std::max(largest, std::abs(Channel(a, shift) - Channel(b, shift)));
  return largest;
}

// The bounding box of the pixels that differ by more than a trace between two pictures of the
// same size; empty when none differ.
struct InkBox {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
  int count = 0;
};

inline constexpr int InkThreshold = 40;

inline InkBox FindInk(const ControlPicture& picture, const ControlPicture& without) {
  InkBox box{picture.width, picture.height, 0, 0, 0};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (LargestChannelDifference(picture.At(x, y), without.At(x, y)) <= InkThreshold) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x + 1);
      box.bottom = std::max(box.bottom, y + 1);
      ++box.count;
    }
  }
  return box;
}

// Ink on a picture whose background is transparent.
inline InkBox FindInk(const ControlPicture& picture) {
  ControlPicture transparent = picture;
  std::fill(transparent.pixels.begin(), transparent.pixels.end(), 0u);
  return FindInk(picture, transparent);
}

// The rows that hold ink, as runs of consecutive rows [first, last).
inline std::vector<std::pair<int, int>> InkRowBands(const ControlPicture& picture) {
  std::vector<std::pair<int, int>> bands;
  for (int y = 0; y < picture.height; ++y) {
    bool ink = false;
    for (int x = 0; x < picture.width && !ink; ++x) ink = AlphaOf(picture.At(x, y)) > InkThreshold;
    if (!ink) continue;
    if (!bands.empty() && bands.back().second == y) {
      bands.back().second = y + 1;
    } else {
      bands.emplace_back(y, y + 1);
    }
  }
  return bands;
}
