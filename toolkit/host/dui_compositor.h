#pragma once
// Compositing: a dirty rectangle of the back buffer gets the skin back under it, then every
// visible control that overlaps it, parents before children, each child clipped to its parent,
// each control's bitmap at its own opacity; then the back buffer is put on screen.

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
// The last painted bitmaps of the visible controls of the chain and their children, each at
// its own opacity; nothing is repainted.
void DrawControlBitmaps(DuiControl* first, Gdiplus::GpGraphics* graphics);

// Answers WM_PAINT by copying the invalid part of the back buffer to windowDC.
void OnHostPaint(HWND window, HDC windowDC, HDC sourceDC);
// The rectangle (truncated) of an ordinary window; the whole image of a layered one.
void PresentRect(HWND window, DuiHost* host, const RectF& rect);
