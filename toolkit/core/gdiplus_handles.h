#pragma once
// RAII owners for the GDI+ flat-API objects the toolkit creates.

#include <memory>

#include "runtime/gdiplus_api.h"

struct GpImageDeleter {
  void operator()(Gdiplus::GpImage* image) const { Gdiplus::DllExports::GdipDisposeImage(image); }
};
struct GpGraphicsDeleter {
  void operator()(Gdiplus::GpGraphics* graphics) const {
    Gdiplus::DllExports::GdipDeleteGraphics(graphics);
  }
};
struct GpFontDeleter {
  void operator()(Gdiplus::GpFont* font) const { Gdiplus::DllExports::GdipDeleteFont(font); }
};
struct GpFontFamilyDeleter {
  void operator()(Gdiplus::GpFontFamily* family) const {
    Gdiplus::DllExports::GdipDeleteFontFamily(family);
  }
};
struct GpStringFormatDeleter {
  void operator()(Gdiplus::GpStringFormat* format) const {
    Gdiplus::DllExports::GdipDeleteStringFormat(format);
  }
};

using UniqueGpImage = std::unique_ptr<Gdiplus::GpImage, GpImageDeleter>;
// A bitmap is an image to GDI+: it is disposed the same way.
using UniqueGpBitmap = std::unique_ptr<Gdiplus::GpBitmap, GpImageDeleter>;
using UniqueGpGraphics = std::unique_ptr<Gdiplus::GpGraphics, GpGraphicsDeleter>;
using UniqueGpFont = std::unique_ptr<Gdiplus::GpFont, GpFontDeleter>;
using UniqueGpFontFamily = std::unique_ptr<Gdiplus::GpFontFamily, GpFontFamilyDeleter>;
using UniqueGpStringFormat = std::unique_ptr<Gdiplus::GpStringFormat, GpStringFormatDeleter>;
