/*
 * Wraps GDI+ paths, brushes, pens, image attributes and regions in std::unique_ptr owners whose
 * deleters pass the pointer to the matching flat-API delete call, or the dispose call for image
 * attributes, when the owner is reset or leaves scope. std::unique_ptr never calls its deleter on
 * null, so an owner left empty after a failed create is released without a check.
 */
#pragma once
// Owners for the GDI+ objects of the painting code that the core handles do not cover.

#include <memory>

#include "runtime/gdiplus_api.h"
#include "toolkit/core/gdiplus_handles.h"

struct GdipPathDeleter {
  void operator()(Gdiplus::GpPath* path) const { Gdiplus::DllExports::GdipDeletePath(path); }
};
struct GdipBrushDeleter {
  void operator()(Gdiplus::GpBrush* brush) const { Gdiplus::DllExports::GdipDeleteBrush(brush); }
};
struct GdipPenDeleter {
  void operator()(Gdiplus::GpPen* pen) const { Gdiplus::DllExports::GdipDeletePen(pen); }
};
struct GdipImageAttributesDeleter {
  void operator()(Gdiplus::GpImageAttributes* attributes) const {
    Gdiplus::DllExports::GdipDisposeImageAttributes(attributes);
  }
};
struct GdipRegionDeleter {
  void operator()(Gdiplus::GpRegion* region) const { Gdiplus::DllExports::GdipDeleteRegion(region); }
};

using UniquePath = std::unique_ptr<Gdiplus::GpPath, GdipPathDeleter>;
using UniqueBrush = std::unique_ptr<Gdiplus::GpBrush, GdipBrushDeleter>;
using UniquePen = std::unique_ptr<Gdiplus::GpPen, GdipPenDeleter>;
using UniqueImageAttributes = std::unique_ptr<Gdiplus::GpImageAttributes, GdipImageAttributesDeleter>;
using UniqueGpRegion = std::unique_ptr<Gdiplus::GpRegion, GdipRegionDeleter>;
