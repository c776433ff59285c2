#include "toolkit/host/dui_compositor.h"

#include "toolkit/core/dui_control.h"
#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/host/dui_back_buffer.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_shapes.h"

using namespace Gdiplus::DllExports;

namespace {

constexpr double OverlapEpsilon = 1e-7;
constexpr int OpaqueAlpha255 = 255;
constexpr int DisabledAlphaDivisor = 3;

void DrawControl(DuiControl* control, DuiComposeRecord& record, Gdiplus::GpGraphics* graphics) {
  if (control->disabled != 0) {
    DrawImageWithAlpha(graphics, control->bitmap.get(), record.rect, control->targetAlpha / DisabledAlphaDivisor);
    return;
  }
  const LRESULT answer =
      DispatchControlEvent(control, DuiComposeRequest, 0, reinterpret_cast<LPARAM>(&record));
  if (answer > 0) return;  // the control drew itself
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
  return ax - (bx + bw) < -OverlapEpsilon && (ax + aw) - bx > OverlapEpsilon && (ay + ah) - by > OverlapEpsilon &&
         ay - (by + bh) < -OverlapEpsilon;
}

void DrawImageInRect(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect) {
  GdipDrawImageRect(graphics, image, rect.x, rect.y, rect.width, rect.height);
}

void DrawImageWithAlpha(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect, int alpha) {
  if (alpha == OpaqueAlpha255) {
    DrawImageInRect(graphics, image, rect);
    return;
  }
  Gdiplus::ColorMatrix matrix{};
  matrix.m[0][0] = 1;
  matrix.m[1][1] = 1;
  matrix.m[2][2] = 1;
  matrix.m[3][3] = static_cast<Gdiplus::REAL>(alpha) / 255;
  matrix.m[4][4] = 1;
  Gdiplus::GpImageAttributes* raw = nullptr;
  GdipCreateImageAttributes(&raw);
  UniqueGpImageAttributes attributes(raw);
  GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix, nullptr,
                                    Gdiplus::ColorMatrixFlagsDefault);
  GdipDrawImageRectRect(graphics, image, rect.x, rect.y, rect.width, rect.height, 0, 0, rect.width, rect.height,
                        Gdiplus::UnitPixel, attributes.get(), nullptr, nullptr);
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
      SetClipRectF(graphics, record.rect, Gdiplus::CombineModeIntersect);
      DrawControlTree(control->firstChild, dirty, graphics);
      if (saved) SetClipRegion(graphics, saved.get(), Gdiplus::CombineModeReplace);
    }
  }
}

void RepaintRect(HWND window, const RectF& dirty, DuiHost* host, Gdiplus::GpGraphics* graphics, bool present) {
  if (host == nullptr || host->suspended == 1) return;
  if (host->clipRegion != nullptr) SetClipRegion(graphics, host->clipRegion, Gdiplus::CombineModeReplace);
  SetClipRectF(graphics, dirty, Gdiplus::CombineModeIntersect);
  const int x = static_cast<int>(dirty.x);
  const int y = static_cast<int>(dirty.y);
  BitBlt(host->memoryDC, x, y, static_cast<int>(dirty.width), static_cast<int>(dirty.height), host->backgroundDC, x,
         y, SRCCOPY);
  DrawControlTree(host->firstControl, dirty, graphics);
  ResetClip(graphics);
  GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  if (present) PresentRect(window, host, dirty);
}
