/*
 * Thin GDI+ wrappers for the menu's drawing. Each routine makes a solid brush or pen from an ARGB
 * colour, draws once and leaves the release to its owning handle. Polygons go straight to GDI+ as
 * its own points.
 */
#include "toolkit/menu/dui_menu_drawing.h"

#include <type_traits>

#include "toolkit/core/rect_f.h"
#include "toolkit/paint/dui_shapes.h"

using namespace Gdiplus::DllExports;

// This layout check is what lets AsGdiplusPoints hand the vector's storage to GDI+ without a copy.
static_assert(sizeof(PointF) == sizeof(Gdiplus::PointF) && std::is_standard_layout_v<PointF>,
              "menu points are handed to GDI+ as its own float points");

namespace {

const Gdiplus::PointF* AsGdiplusPoints(const std::vector<PointF>& points) {
  return reinterpret_cast<const Gdiplus::PointF*>(points.data());
}

}  // namespace

void FillPathSolid(Gdiplus::GpGraphics* graphics, Gdiplus::GpPath* path, std::uint32_t color) {
  UniqueGpBrush brush = CreateArgbBrush(color);
  GdipFillPath(graphics, brush.get(), path);
}

void OutlinePath(Gdiplus::GpGraphics* graphics, Gdiplus::GpPath* path, std::uint32_t color, float penWidth) {
  UniqueGpPen pen = CreateArgbPen(color, penWidth);
  GdipDrawPath(graphics, pen.get(), path);
}

void DeletePath(UniqueGpPath& path) { path.reset(); }

void FillRectSolid(Gdiplus::GpGraphics* graphics, const RectF& rect, std::uint32_t color) {
  UniqueGpBrush brush = CreateArgbBrush(color);
  // One pixel is taken off each size, so a rectangle w wide is filled w - 1 pixels across.
  GdipFillRectangle(graphics, brush.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
}

void FillPolygon(Gdiplus::GpGraphics* graphics, const std::vector<PointF>& points, std::uint32_t color) {
  // An empty list draws nothing and makes no brush; a count of zero is never passed to GDI+.
  if (points.empty()) return;
  UniqueGpBrush brush = CreateArgbBrush(color);
  GdipFillPolygon(graphics, brush.get(), AsGdiplusPoints(points), static_cast<INT>(points.size()),
                  Gdiplus::FillModeAlternate);
}

void DrawPolygon(Gdiplus::GpGraphics* graphics, const std::vector<PointF>& points, std::uint32_t color,
                 float penWidth) {
  if (points.empty()) return;
  UniqueGpPen pen = CreateArgbPen(color, penWidth);
  GdipDrawPolygon(graphics, pen.get(), AsGdiplusPoints(points), static_cast<INT>(points.size()));
}
