/*
 * Small GDI+ drawing helpers over the flat API: round-rect paths, solid and gradient fills, frame
 * looks, lines and clipping, all with ARGB colours. Each drawing helper creates the path, pen or
 * brush it needs on every call and holds it in an owning handle for the length of that call.
 * Outlines and fills are sized width - 1 by height - 1, so their right and bottom edges land on
 * the rect's last pixel column and row. The clip helpers pass straight through to the graphics'
 * clip state, replacing it unless another combine mode is given.
 */
#include "toolkit/paint/dui_shapes.h"

#include "toolkit/core/rect_f.h"

using Gdiplus::GpGraphics;
using Gdiplus::GpPath;
using Gdiplus::GpPen;
using Gdiplus::GpRegion;
using Gdiplus::GpSolidFill;
using Gdiplus::GpLineGradient;
using Gdiplus::FillMode;
using Gdiplus::Unit;
using Gdiplus::CombineMode;
using Gdiplus::LinearGradientMode;
using namespace Gdiplus::DllExports;

namespace {

// Fallback colours of the DrawFrame looks. The two shadows are black at partial alpha and
// FrameLight is nearly opaque white, so frames tint whatever lies beneath them.
constexpr std::uint32_t FrameGrey = 0xFF646464;
constexpr std::uint32_t SunkenShadow = 0xA0000000;
constexpr std::uint32_t RaisedShadow = 0xA8000000;
constexpr std::uint32_t FrameLight = 0xF5FFFFFF;
constexpr std::uint32_t FocusDashColor = 0x78000000;

void DrawLineWith(GpGraphics* graphics, GpPen* pen, float x1, float y1, float x2, float y2) {
  GdipDrawLine(graphics, pen, x1, y1, x2, y2);
}

// The -1 keeps the outline inside rect: x 0 and width 10 draw columns 0 to 9, not 0 to 10.
void DrawOutline(GpGraphics* graphics, GpPen* pen, const RectF& rect) {
  GdipDrawRectangle(graphics, pen, rect.x, rect.y, rect.width - 1, rect.height - 1);
}

}  // namespace

Gdiplus::RectF ToGpRectF(const ::RectF& rect) { return Gdiplus::RectF(rect.x, rect.y, rect.width, rect.height); }

// Adds each delta to its field. AdjustRectF(r, 1, 1, -2, -2) turns (0, 0, 10, 10) into (1, 1, 8,
// 8), one pixel in on every side.
void AdjustRectF(::RectF& rect, float dx, float dy, float dwidth, float dheight) {
  rect.x += dx;
  rect.y += dy;
  rect.width += dwidth;
  rect.height += dheight;
}

// If GDI+ cannot create the path, the empty handle is returned before anything is added, so
// callers pass a null path on to GDI+.
UniqueGpPath CreateRoundRectPath(const ::RectF& rect, int corner, FillMode fillMode) {
  GpPath* raw = nullptr;
  GdipCreatePath(fillMode, &raw);
  UniqueGpPath path(raw);
  if (!path) return path;
  if (corner <= 0) {
    // Zero-size arcs are not a dependable way to a square corner.
    GdipAddPathRectangle(path.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
  } else {
    // The four quarter arcs run clockwise from the top-left, and GDI+ joins each arc to the next
    // with a straight edge. For rect (0, 0, 20, 10) and corner 4: right = 15 and bottom = 5, so
    // the right arcs' boxes end at column 19 and the bottom arcs' boxes end at row 9.
    const float d = static_cast<float>(corner);
    const float right = rect.x + rect.width - d - 1;
    const float bottom = rect.y + rect.height - d - 1;
    GdipAddPathArc(path.get(), rect.x, rect.y, d, d, 180, 90);
    GdipAddPathArc(path.get(), right, rect.y, d, d, 270, 90);
    GdipAddPathArc(path.get(), right, bottom, d, d, 0, 90);
    GdipAddPathArc(path.get(), rect.x, bottom, d, d, 90, 90);
  }
  // Closing the figure adds the left edge, from the end of the bottom-left arc back to the start
  // of the top-left one.
  GdipClosePathFigure(path.get());
  return path;
}

// The handle holds nullptr if GDI+ fails to create the brush.
UniqueGpBrush CreateArgbBrush(std::uint32_t color) {
  GpSolidFill* brush = nullptr;
  GdipCreateSolidFill(color, &brush);
  return UniqueGpBrush(brush);
}

UniqueGpPen CreateArgbPen(std::uint32_t color, float width, Unit unit) {
  GpPen* pen = nullptr;
  GdipCreatePen1(color, width, unit, &pen);
  return UniqueGpPen(pen);
}

// The float corner is truncated for the path, so 4.7 gives a 4-pixel arc diameter.
void FillRoundRect(GpGraphics* graphics, const ::RectF& rect, float corner, std::uint32_t color) {
  UniqueGpPath path = CreateRoundRectPath(rect, static_cast<int>(corner));
  UniqueGpBrush brush = CreateArgbBrush(color);
  GdipFillPath(graphics, brush.get(), path.get());
}

void DrawRoundRect(GpGraphics* graphics, const ::RectF& rect, int corner, std::uint32_t color, float penWidth) {
  UniqueGpPath path = CreateRoundRectPath(rect, corner);
  UniqueGpPen pen = CreateArgbPen(color, penWidth);
  GdipDrawPath(graphics, pen.get(), path.get());
}

// The gradient spans the full rect, but the fill covers width - 1 by height - 1, like the
// outlines. gradientMode is cast straight to LinearGradientMode, and TileFlipXY mirrors the
// gradient for points that fall outside the brush rect.
void FillGradientRect(GpGraphics* graphics, const ::RectF& rect, std::uint32_t color1, std::uint32_t color2,
                      int gradientMode) {
  const Gdiplus::RectF area = ToGpRectF(rect);
  GpLineGradient* brush = nullptr;
  GdipCreateLineBrushFromRect(&area, color1, color2, static_cast<LinearGradientMode>(gradientMode),
                              Gdiplus::WrapModeTileFlipXY, &brush);
  UniqueGpBrush owner(brush);
  GdipFillRectangle(graphics, owner.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
}

void DrawFrame(GpGraphics* graphics, const ::RectF& rect, int style, std::optional<std::uint32_t> color,
               float penWidth) {
  // right and bottom are the last pixel column and row inside rect, where the light and dark edges
  // are drawn.
  const float right = rect.x + rect.width - 1;
  const float bottom = rect.y + rect.height - 1;
  switch (style) {
    case DuiFrameNone:
      return;
    // Dark top and left edges with lighter, half-width bottom and right edges make the area look
    // pressed in. The color argument is not used for this look.
    case DuiFrameSunken: {
      UniqueGpPen dark = CreateArgbPen(SunkenShadow, penWidth);
      DrawLineWith(graphics, dark.get(), rect.x, rect.y, right, rect.y);
      DrawLineWith(graphics, dark.get(), rect.x, rect.y, rect.x, bottom);
      UniqueGpPen light = CreateArgbPen(FrameLight, penWidth / 2);
      DrawLineWith(graphics, light.get(), rect.x, bottom, right, bottom);
      DrawLineWith(graphics, light.get(), right, rect.y, right, bottom);
      return;
    }
    // The mirror of sunken. The light edges stop one pixel short, at right - 1 and bottom - 1, so
    // the dark bottom and right edges keep the far corners.
    case DuiFrameRaised: {
      UniqueGpPen light = CreateArgbPen(FrameLight, penWidth / 2);
      DrawLineWith(graphics, light.get(), rect.x, rect.y, right - 1, rect.y);
      DrawLineWith(graphics, light.get(), rect.x, rect.y, rect.x, bottom - 1);
      UniqueGpPen dark = CreateArgbPen(RaisedShadow, penWidth);
      DrawLineWith(graphics, dark.get(), rect.x, bottom, right, bottom);
      DrawLineWith(graphics, dark.get(), right, rect.y, right, bottom - 1);
      return;
    }
    case DuiFrameSingle: {
      UniqueGpPen pen = CreateArgbPen(color.value_or(FrameGrey), penWidth);
      DrawOutline(graphics, pen.get(), rect);
      return;
    }
    case DuiFrameFocusDash: {
      UniqueGpPen pen = CreateArgbPen(color.value_or(FocusDashColor), penWidth);
      GdipSetPenDashStyle(pen.get(), Gdiplus::DashStyleDash);
      DrawOutline(graphics, pen.get(), rect);
      return;
    }
    // Any other style is read as an ARGB colour. The int 0xFF000000, which is negative, converts
    // back to opaque black. The values 0 to 4 always pick a named look instead.
    default: {
      UniqueGpPen pen = CreateArgbPen(static_cast<std::uint32_t>(style), penWidth);
      DrawOutline(graphics, pen.get(), rect);
      return;
    }
  }
}

void DrawLine(GpGraphics* graphics, std::uint32_t color, float x1, float y1, float x2, float y2, float penWidth) {
  UniqueGpPen pen = CreateArgbPen(color, penWidth, Gdiplus::UnitWorld);
  GdipDrawLine(graphics, pen.get(), x1, y1, x2, y2);
}

// Unlike the outlines, the clip uses the full width and height.
void SetClipRectF(GpGraphics* graphics, const ::RectF& rect, CombineMode mode) {
  GdipSetClipRect(graphics, rect.x, rect.y, rect.width, rect.height, mode);
}

void SetClipPath(GpGraphics* graphics, GpPath* path, CombineMode mode) { GdipSetClipPath(graphics, path, mode); }

void SetClipRegion(GpGraphics* graphics, GpRegion* region, CombineMode mode) {
  GdipSetClipRegion(graphics, region, mode);
}

void ResetClip(GpGraphics* graphics) { GdipResetClip(graphics); }

::RectF GetVisibleClipBounds(GpGraphics* graphics) {
  // The bounds are the clip intersected with the graphics' visible area. If the call fails, they
  // stay as Gdiplus::RectF's default of all zeros.
  Gdiplus::RectF bounds;
  GdipGetVisibleClipBounds(graphics, &bounds);
  return ::RectF{bounds.X, bounds.Y, bounds.Width, bounds.Height};
}
