/*
 * Paints a popup menu's background. The surface is cleared to transparent, and a rounded
 * translucent panel is filled and outlined inside a 6-pixel margin. Three fainter rings are drawn
 * around the panel as a shadow, and a rounded icon column is filled down the left side.
 */
#include "toolkit/core/rect_f.h"
#include "toolkit/menu/dui_menu_drawing.h"
#include "toolkit/menu/dui_menu_window.h"
#include "toolkit/paint/dui_shapes.h"

namespace {

constexpr std::uint32_t Transparent = 0x00FFFFFF;
constexpr std::uint32_t PanelFill = 0xEAFFFFFF;     // white at alpha 234
constexpr std::uint32_t PanelOutline = 0x7D000000;  // black at alpha 125
constexpr int PanelInset = 6;
constexpr int PanelCorner = 4;

struct ShadowRing {
  int corner;
  std::uint32_t color;
};
// Each ring one pixel further out, fainter and rounder.
constexpr ShadowRing ShadowRings[] = {{7, 0x23000000}, {10, 0x0F000000}, {13, 0x05000000}};

constexpr float IconColumnLeft = 8;
constexpr float IconColumnTop = 8;
constexpr float IconColumnWidth = 24;
constexpr float IconColumnBottomRoom = 16;
constexpr int IconColumnCorner = 3;
constexpr std::uint32_t IconColumnColor = 0xFFD1E4EC;  // RGB(209, 228, 236), opaque

}  // namespace

void MenuPaintRoutine(HWND window, Gdiplus::GpGraphics* graphics, int width, int height) {
  PaintMenuBackground(window, graphics, width, height);
}

void PaintMenuBackground(HWND, Gdiplus::GpGraphics* graphics, int width, int height) {
  Gdiplus::DllExports::GdipGraphicsClear(graphics, Transparent);

  // Example: a 200 by 100 menu gets a panel at (6, 6), 188 by 88, leaving the margin for the
  // shadow rings.
  RectF panel{PanelInset, PanelInset, static_cast<float>(width - 2 * PanelInset),
              static_cast<float>(height - 2 * PanelInset)};
  FillRoundRect(graphics, panel, PanelCorner, PanelFill);
  DrawRoundRect(graphics, panel, PanelCorner, PanelOutline);
  for (const ShadowRing& ring : ShadowRings) {
    AdjustRectF(panel, -1, -1, 2, 2);
    DrawRoundRect(graphics, panel, ring.corner, ring.color);
  }

  // The column starts 8 pixels down and, at height minus 16 tall, stops 8 pixels above the bottom.
  const RectF column{IconColumnLeft, IconColumnTop, IconColumnWidth, static_cast<float>(height) - IconColumnBottomRoom};
  UniqueGpPath path = CreateRoundRectPath(column, IconColumnCorner);
  FillPathSolid(graphics, path.get(), IconColumnColor);
  // The outline is drawn in the fill's own colour, so it only widens the filled shape by the pen's
  // edge.
  OutlinePath(graphics, path.get(), IconColumnColor);
  DeletePath(path);
}
