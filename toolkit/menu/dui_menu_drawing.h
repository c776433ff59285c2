#pragma once
// Small drawing routines of the popup menu and its items. Colours are ARGB (0xAARRGGBB).

#include <cstdint>
#include <vector>

#include "runtime/gdiplus_api.h"
#include "toolkit/core/gdiplus_handles.h"

struct RectF;

// A point in floats, laid out as GDI+ lays out its own float points.
struct PointF {
  float x = 0;
  float y = 0;
};

// Fills the path with a solid colour.
void FillPathSolid(Gdiplus::GpGraphics* graphics, Gdiplus::GpPath* path, std::uint32_t color);
// Outlines the path with a pen of the colour and width.
void OutlinePath(Gdiplus::GpGraphics* graphics, Gdiplus::GpPath* path, std::uint32_t color = 0,
                 float penWidth = 1.0f);
// Releases the path now and leaves the variable empty.
void DeletePath(UniqueGpPath& path);

// Fills (x, y, width - 1, height - 1) of the rectangle.
void FillRectSolid(Gdiplus::GpGraphics* graphics, const RectF& rect, std::uint32_t color);
// The colour with its alpha replaced by the low byte of alpha.
constexpr std::uint32_t ReplaceAlpha(std::uint32_t color, int alpha) {
  return (color & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha & 0xFF) << 24);
}
// Fills the polygon (alternate fill mode).
void FillPolygon(Gdiplus::GpGraphics* graphics, const std::vector<PointF>& points, std::uint32_t color);
void DrawPolygon(Gdiplus::GpGraphics* graphics, const std::vector<PointF>& points, std::uint32_t color,
                 float penWidth = 1.0f);
