#pragma once
// Compositing: a dirty rectangle of the back buffer gets the skin back under it, then every
// visible control that overlaps it, parents before children, each child clipped to its parent,
// each control's bitmap at its own opacity.

#include <windows.h>

#include "runtime/gdiplus_api.h"
#include "toolkit/core/rect_f.h"

class DuiControl;
class DuiHost;

// Handed (by address, as lparam) to a control with DuiComposeRequest; valid during the event.
struct DuiComposeRecord {
  Gdiplus::GpGraphics* graphics = nullptr;
  Gdiplus::GpBitmap* bitmap = nullptr;
  Gdiplus::GpBitmap* fadeSnapshot = nullptr;
  RectF rect;
};

void RepaintRect(HWND window, const RectF& dirty, DuiHost* host, Gdiplus::GpGraphics* graphics, bool present);
void DrawControlTree(DuiControl* first, const RectF& dirty, Gdiplus::GpGraphics* graphics);
// Rectangles that only touch do not overlap; an empty one overlaps nothing.
bool RectsOverlap(const RectF& a, const RectF& b);
// The image at its own scale from its top-left corner, cropped to rect, at alpha/255 opacity.
void DrawImageWithAlpha(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect, int alpha);
// The whole image scaled into rect.
void DrawImageInRect(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect);
