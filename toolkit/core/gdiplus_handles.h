/*
 * Ties each GDI+ flat-API object kind the toolkit creates to the function that frees it. Each
 * deleter is a stateless functor. The aliases pair it with std::unique_ptr, so an object is freed
 * exactly once, when its owner is destroyed or reset. unique_ptr skips the deleter for nullptr, so
 * a failed creation that leaves nullptr costs no call. Ownership moves only by moving the pointer,
 * because these owners cannot be copied.
 */
#pragma once
// RAII owners for the GDI+ flat-API objects the toolkit creates.

#include <memory>

#include "runtime/gdiplus_api.h"

struct GpImageDeleter {
  // Images are disposed with GdipDisposeImage, not deleted. UniqueGpBitmap reuses this deleter.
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
  // Frees families from GdipCreateFontFamilyFromName as well as the ones GdipGetFamily hands out,
  // as dui_fonts does.
  void operator()(Gdiplus::GpFontFamily* family) const {
    Gdiplus::DllExports::GdipDeleteFontFamily(family);
  }
};
struct GpPathDeleter {
  void operator()(Gdiplus::GpPath* path) const { Gdiplus::DllExports::GdipDeletePath(path); }
};
struct GpBrushDeleter {
  // A single call serves every brush kind, since each is a GpBrush to the flat API.
  void operator()(Gdiplus::GpBrush* brush) const { Gdiplus::DllExports::GdipDeleteBrush(brush); }
};
struct GpPenDeleter {
  void operator()(Gdiplus::GpPen* pen) const { Gdiplus::DllExports::GdipDeletePen(pen); }
};
struct GpImageAttributesDeleter {
  void operator()(Gdiplus::GpImageAttributes* attributes) const {
    // Image attributes, like images, are disposed rather than deleted.
    Gdiplus::DllExports::GdipDisposeImageAttributes(attributes);
  }
};
struct GpRegionDeleter {
  void operator()(Gdiplus::GpRegion* region) const { Gdiplus::DllExports::GdipDeleteRegion(region); }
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
using UniqueGpPath = std::unique_ptr<Gdiplus::GpPath, GpPathDeleter>;
using UniqueGpBrush = std::unique_ptr<Gdiplus::GpBrush, GpBrushDeleter>;
using UniqueGpPen = std::unique_ptr<Gdiplus::GpPen, GpPenDeleter>;
using UniqueGpImageAttributes = std::unique_ptr<Gdiplus::GpImageAttributes, GpImageAttributesDeleter>;
using UniqueGpRegion = std::unique_ptr<Gdiplus::GpRegion, GpRegionDeleter>;
