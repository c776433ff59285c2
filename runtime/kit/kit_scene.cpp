/*
 * Paints each kit control by rebuilding everything beneath it in an off-screen 32-bit buffer: the
 * frame's background, or a plain fill without one, then every visible control face under it from
 * the bottom of the z-order up, stopping once the target itself is drawn. Controls register their
 * windows here, so the walk can find the object behind each child window. PaintWindow serves
 * WM_PAINT; PaintWholeWindow redraws the top window and every visible registered child through
 * their own DCs.
 */
#include "runtime/kit/kit_scene.h"

#include "runtime/kit/kit_control.h"
#include "runtime/kit/window_ex.h"
#include "runtime/win_handles.h"

namespace {

bool HasVisibleStyle(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

Gdiplus::RectF ToRectF(const RECT& rect) {
  return Gdiplus::RectF(static_cast<Gdiplus::REAL>(rect.left), static_cast<Gdiplus::REAL>(rect.top),
                        static_cast<Gdiplus::REAL>(rect.right - rect.left),
                        static_cast<Gdiplus::REAL>(rect.bottom - rect.top));
}

}  // namespace

KitScene::KitScene(HWND topWindow) : topWindow_(topWindow) {}

void KitScene::Register(HWND window, KitControl& control) { controls_[window] = &control; }

void KitScene::Unregister(HWND window) { controls_.erase(window); }

KitControl* KitScene::Find(HWND window) const {
  const auto found = controls_.find(window);
  return found == controls_.end() ? nullptr : found->second;
}

RECT KitScene::RectInTopWindow(HWND window) const {
  RECT rect{};
  GetClientRect(window, &rect);
  // Both corners of the client rectangle are mapped, giving the window's client area in top-window
  // client coordinates.
  MapWindowPoints(window, topWindow_, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void KitScene::PaintUpTo(Gdiplus::Graphics& graphics, HWND target) const {
  const RECT targetRect = RectInTopWindow(target);
  const Gdiplus::GraphicsState state = graphics.Save();
  // Shifts drawing so top-window coordinates land in the target's own client space: for a target
  // at (40, 20), the point (40, 20) draws at the buffer's origin.
  graphics.TranslateTransform(static_cast<Gdiplus::REAL>(-targetRect.left),
                              static_cast<Gdiplus::REAL>(-targetRect.top));
  RECT topRect{};
  GetClientRect(topWindow_, &topRect);
  const Gdiplus::RectF topArea = ToRectF(topRect);
  RECT area{};
  // The background is limited to area, the part of the top window's client area that the target
  // covers.
  IntersectRect(&area, &topRect, &targetRect);
  if (frame_) {
    frame_->PaintBackground(graphics, topArea.Width, topArea.Height, area);
  } else {
    Gdiplus::SolidBrush plain{Gdiplus::Color(kit_look::BackgroundWithoutSkin)};
    graphics.FillRectangle(&plain, ToRectF(area));
  }
  if (target != topWindow_) PaintChildren(graphics, topWindow_, target, topRect, targetRect);
  graphics.Restore(state);
}

bool KitScene::PaintChildren(Gdiplus::Graphics& graphics, HWND parent, HWND target, const RECT& clip,
                             const RECT& targetRect) const {
  HWND first = GetWindow(parent, GW_CHILD);
  // From the bottom of the z-order up: what lies higher paints later, over it.
  for (HWND child = first ? GetWindow(first, GW_HWNDLAST) : nullptr; child;
       child = GetWindow(child, GW_HWNDPREV)) {
    // A child that is the target or contains it is walked into even when hidden or outside the
    // clip, so the walk can always reach the target.
    const bool leadsToTarget = child == target || IsChild(child, target);
    if (!HasVisibleStyle(child) && !leadsToTarget) continue;
    const RECT childRect = RectInTopWindow(child);
    RECT childClip{};
    if (!IntersectRect(&childClip, &clip, &childRect) && !leadsToTarget) continue;
    RECT overlap{};
    // Any other child is skipped unless it overlaps the target, since nothing else can show
    // beneath it.
    if (!leadsToTarget && !IntersectRect(&overlap, &childClip, &targetRect)) continue;
    if (KitControl* control = Find(child)) {
      const Gdiplus::GraphicsState state = graphics.Save();
      // The clip is the child's rectangle cut by its parent's clip, so a face never paints outside
      // any of its ancestors.
      graphics.SetClip(ToRectF(childClip), Gdiplus::CombineModeIntersect);
      graphics.TranslateTransform(static_cast<Gdiplus::REAL>(childRect.left),
                                  static_cast<Gdiplus::REAL>(childRect.top));
      control->PaintFace(graphics, static_cast<float>(childRect.right - childRect.left),
                         static_cast<float>(childRect.bottom - childRect.top));
      graphics.Restore(state);
    }
    // Returning true ends the walk at every level, so controls above the target in the z-order are
    // not painted into its buffer.
    if (child == target) return true;
    if (PaintChildren(graphics, child, target, childClip, targetRect)) return true;
  }
  return false;
}

template <typename Painter>
void KitScene::PaintThroughBuffer(HDC target, int width, int height, const Painter& paint) {
  if (!target || width <= 0 || height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so row 0 is the top row, matching the Graphics
  // origin.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap buffer(CreateDIBSection(target, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDc memory(CreateCompatibleDC(target));
  if (!buffer || !memory) return;
  const HGDIOBJ previous = SelectObject(memory.get(), buffer.get());
  {
    Gdiplus::Graphics graphics(memory.get());
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    paint(graphics);
  }
  BitBlt(target, 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
  SelectObject(memory.get(), previous);
}

void KitScene::PaintWindow(HWND window) const {
  PAINTSTRUCT paint{};
  HDC screen = BeginPaint(window, &paint);
  RECT client{};
  GetClientRect(window, &client);
  PaintThroughBuffer(screen, client.right - client.left, client.bottom - client.top,
                     [&](Gdiplus::Graphics& graphics) { PaintUpTo(graphics, window); });
  EndPaint(window, &paint);
}

void KitScene::PaintOnItsDc(HWND window) const {
  const HDC dc = GetDC(window);
  RECT client{};
  GetClientRect(window, &client);
  PaintThroughBuffer(dc, client.right, client.bottom, [&](Gdiplus::Graphics& graphics) { PaintUpTo(graphics, window); });
  if (dc) ReleaseDC(window, dc);
}

void KitScene::PaintWholeWindow() const {
  // Through each window's own DC, with no paint message: nothing reaches the screen half done.
  PaintOnItsDc(topWindow_);
  EnumChildWindows(
      topWindow_,
      [](HWND child, LPARAM scene) -> BOOL {
        const auto* self = reinterpret_cast<const KitScene*>(scene);
        if (IsWindowVisible(child) && self->Find(child)) self->PaintOnItsDc(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(this));
}
