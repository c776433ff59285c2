/*
 * Repaints a dirty rectangle of a host's back buffer and puts it on screen. RepaintRect sets the
 * host's clip and the rectangle, copies the skin background from backgroundDC into memoryDC, and
 * hands the top-level chain to DrawControlTree. DrawControlTree draws each control before its
 * children and clips every subtree to its parent's rectangle. PresentRect then copies the result
 * to the window. A control may draw itself when it answers DuiComposeRequest; otherwise its bitmap
 * is blended, with its fade snapshot underneath while a fade runs.
 */
#include "toolkit/host/dui_compositor.h"

#include "toolkit/core/dui_control.h"
#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_back_buffer.h"
#include "toolkit/paint/dui_shapes.h"
#include "toolkit/paint/dui_skin_painting.h"

using namespace Gdiplus::DllExports;

namespace {

constexpr double OverlapEpsilon = 1e-7;
constexpr int DisabledAlphaDivisor = 3;

void DrawControl(DuiControl* control, DuiComposeRecord& record, Gdiplus::GpGraphics* graphics) {
  if (control->disabled != 0) {
    // A disabled control is not asked to compose. Its last bitmap is drawn at a third of its
    // target opacity, so 255 becomes 85.
    DrawImageWithAlpha(graphics, control->bitmap.get(), record.rect, control->targetAlpha / DisabledAlphaDivisor);
    return;
  }
  const LRESULT answer =
      DispatchControlEvent(control, DuiComposeRequest, 0, reinterpret_cast<LPARAM>(&record));
  if (answer > 0) return;  // the control drew itself
  // During a fade the snapshot takes the opacity the bitmap lacks: with target 255 and current
  // 100, the snapshot is drawn at 155 under the bitmap at 100.
  if (record.fadeSnapshot != nullptr) {
    DrawImageWithAlpha(graphics, record.fadeSnapshot, record.rect, control->targetAlpha - control->currentAlpha);
  }
  DrawImageWithAlpha(graphics, control->bitmap.get(), record.rect, control->currentAlpha);
}

// The clip in force, exactly (a rounded host clip stays rounded); nullptr when GDI+ fails.
UniqueGpRegion CopyClip(Gdiplus::GpGraphics* graphics) {
  Gdiplus::GpRegion* region = nullptr;
  if (GdipCreateRegion(&region) != Gdiplus::Ok) return UniqueGpRegion();
  UniqueGpRegion copy(region);
  if (GdipGetClip(graphics, region) != Gdiplus::Ok) return UniqueGpRegion();
  return copy;
}

}  // namespace

bool RectsOverlap(const RectF& a, const RectF& b) {
  const double ax = a.x, ay = a.y, aw = a.width, ah = a.height;
  const double bx = b.x, by = b.y, bw = b.width, bh = b.height;
  // The comparisons are strict and carry slack. If a starts at 0 with width 10 and b starts at 10,
  // then (0 + 10) - 10 = 0, which is not above the epsilon, so rectangles that only touch do not
  // overlap.
  return ax - (bx + bw) < -OverlapEpsilon && (ax + aw) - bx > OverlapEpsilon && (ay + ah) - by > OverlapEpsilon &&
         ay - (by + bh) < -OverlapEpsilon;
}

void DrawControlTree(DuiControl* first, const RectF& dirty, Gdiplus::GpGraphics* graphics) {
  DuiComposeRecord record;
  for (DuiControl* control = first; control != nullptr; control = control->nextSibling) {
    if (control->visible != 1) continue;
    record.rect = control->rect;
    if (!RectsOverlap(dirty, record.rect)) continue;
    record.bitmap = control->bitmap.get();
    record.fadeSnapshot = control->fadeSnapshot.get();
    record.graphics = graphics;
    DrawControl(control, record, graphics);
    if (control->firstChild != nullptr) {
      // The siblings after this control are drawn under the same clip as before its children.
      const UniqueGpRegion saved = CopyClip(graphics);
      // Intersecting into the clip in force keeps each grandchild inside every one of its
      // ancestors, not just its own parent.
      SetClipRectF(graphics, record.rect, Gdiplus::CombineModeIntersect);
      DrawControlTree(control->firstChild, dirty, graphics);
      if (saved) SetClipRegion(graphics, saved.get(), Gdiplus::CombineModeReplace);
    }
  }
}

void RepaintRect(HWND window, const RectF& dirty, DuiHost* host, Gdiplus::GpGraphics* graphics, bool present) {
  if (host == nullptr || host->suspended == 1) return;
  // The host's region replaces any earlier clip, so a rounded window stays rounded before the
  // dirty rectangle narrows it.
  if (host->clipRegion != nullptr) SetClipRegion(graphics, host->clipRegion, Gdiplus::CombineModeReplace);
  SetClipRectF(graphics, dirty, Gdiplus::CombineModeIntersect);
  const int x = static_cast<int>(dirty.x);
  const int y = static_cast<int>(dirty.y);
  // The skin is restored under the dirty area so controls blend over a fresh background rather
  // than over the last frame. The coordinates are truncated, so an x of 3.7 becomes 3.
  BitBlt(host->memoryDC, x, y, static_cast<int>(dirty.width), static_cast<int>(dirty.height), host->backgroundDC, x,
         y, SRCCOPY);
  DrawControlTree(host->firstControl, dirty, graphics);
  ResetClip(graphics);
  // The synchronous flush makes GDI+ finish drawing into memoryDC before PresentRect reads it with
  // BitBlt.
  GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  if (present) PresentRect(window, host, dirty);
}

void OnHostPaint(HWND window, HDC windowDC, HDC sourceDC) {
  PAINTSTRUCT paint{};
  BeginPaint(window, &paint);
  const RECT& area = paint.rcPaint;
  BitBlt(windowDC, area.left, area.top, area.right - area.left, area.bottom - area.top, sourceDC, area.left,
         area.top, SRCCOPY);
  EndPaint(window, &paint);
}

void PresentRect(HWND window, DuiHost* host, const RectF& rect) {
  if (host == nullptr || host->suspended == 1) return;
  // A layered window is updated only as a whole image, so for one the rectangle is ignored and the
  // full windowSize is pushed.
  if (host->layeredAlpha == DuiNotLayered) {
    const int x = static_cast<int>(rect.x);
    const int y = static_cast<int>(rect.y);
    BitBlt(host->windowDC, x, y, static_cast<int>(rect.width), static_cast<int>(rect.height), host->memoryDC, x, y,
           SRCCOPY);
    return;
  }
  PresentLayered(window, host->memoryDC, SIZE{host->windowSize.width, host->windowSize.height});
}

void DrawControlBitmaps(DuiControl* first, Gdiplus::GpGraphics* graphics) {
  for (DuiControl* control = first; control != nullptr; control = control->nextSibling) {
    if (control->visible != 1) continue;
    // Unlike DrawControlTree, this does no overlap test and no clipping, and each bitmap is drawn
    // at targetAlpha rather than currentAlpha.
    const RectF place = control->rect;
    if (control->bitmap) DrawImageWithAlpha(graphics, control->bitmap.get(), place, control->targetAlpha);
    if (control->firstChild != nullptr) DrawControlBitmaps(control->firstChild, graphics);
  }
}
