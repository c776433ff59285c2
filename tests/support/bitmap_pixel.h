#pragma once
// One pixel of a GDI+ bitmap. A read that fails fails the test: the zero it leaves behind would
// pass for a transparent pixel.

#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/gdiplus_api.h"

inline std::uint32_t BitmapPixel(Gdiplus::GpBitmap* bitmap, int x, int y) {
  Gdiplus::ARGB colour = 0;
  const Gdiplus::GpStatus status = Gdiplus::DllExports::GdipBitmapGetPixel(bitmap, x, y, &colour);
  EXPECT_EQ(status, Gdiplus::Ok) << "reading pixel (" << x << ", " << y << ") of bitmap " << bitmap;
  return colour;
}
