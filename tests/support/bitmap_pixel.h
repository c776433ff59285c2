#pragma once
// One pixel of a GDI+ bitmap, of the flat API or of its C++ classes. A read that fails fails the
// test: the value it leaves behind would pass for a transparent or an opaque black pixel.

#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/gdiplus_api.h"

inline std::uint32_t CheckedPixelRead(Gdiplus::GpStatus status, Gdiplus::ARGB colour, const void* bitmap, int x,
                                      int y) {
  EXPECT_EQ(status, Gdiplus::Ok) << "reading pixel (" << x << ", " << y << ") of bitmap " << bitmap;
  return colour;
}

inline std::uint32_t BitmapPixel(Gdiplus::GpBitmap* bitmap, int x, int y) {
  Gdiplus::ARGB colour = 0;
  const Gdiplus::GpStatus status = Gdiplus::DllExports::GdipBitmapGetPixel(bitmap, x, y, &colour);
  return CheckedPixelRead(status, colour, bitmap, x, y);
}

inline std::uint32_t BitmapPixel(Gdiplus::Bitmap& bitmap, int x, int y) {
  Gdiplus::Color colour;
  const Gdiplus::Status status = bitmap.GetPixel(x, y, &colour);
  return CheckedPixelRead(status, colour.GetValue(), &bitmap, x, y);
}
