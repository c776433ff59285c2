#pragma once
// A 32-bpp ARGB GDI+ bitmap to draw on in tests, pixels read back as non-premultiplied ARGB.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "bitmap_pixel.h"
#include "gdiplus_session.h"
#include "runtime/gdiplus_api.h"
#include "toolkit/core/gdiplus_handles.h"

// The graphics is created on the bitmap, so drawing through graphics() lands in bitmap().
class PixelCanvas {
 public:
  PixelCanvas(int width, int height) {
    Gdiplus::GpBitmap* bitmap = nullptr;
    Gdiplus::DllExports::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap);
    bitmap_.reset(bitmap);
    Gdiplus::GpGraphics* graphics = nullptr;
    Gdiplus::DllExports::GdipGetImageGraphicsContext(bitmap, &graphics);
    graphics_.reset(graphics);
    // Clearing to 0 leaves every pixel fully transparent.
    Gdiplus::DllExports::GdipGraphicsClear(graphics, 0);
  }
  Gdiplus::GpGraphics* graphics() const { return graphics_.get(); }
  Gdiplus::GpBitmap* bitmap() const { return bitmap_.get(); }
  std::uint32_t At(int x, int y) const {
    // Flushing synchronously makes the read see all drawing done before it.
    Gdiplus::DllExports::GdipFlush(graphics_.get(), Gdiplus::FlushIntentionSync);
    return BitmapPixel(bitmap_.get(), x, y);
  }

 private:
  UniqueGpBitmap bitmap_;
  // Declared after the bitmap, so it is destroyed first and never outlives the bitmap it draws on.
  UniqueGpGraphics graphics_;
};

inline int Channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// Every channel within tolerance.
inline testing::AssertionResult ArgbNear(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
  // Alpha is compared too, so a pixel of the right colour but the wrong opacity fails.
  for (int shift : {24, 16, 8, 0}) {
    if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance) {
      return testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
    }
  }
  return testing::AssertionSuccess();
}
