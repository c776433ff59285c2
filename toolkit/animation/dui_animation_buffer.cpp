/*
 * Owns the off-screen buffer that an animation draws its frames into. It blends strips of the
 * window image into that buffer at one constant opacity. Between Begin and End it keeps the
 * window's host marked suspended.
 */
#include "toolkit/animation/dui_animation_buffer.h"

#include "toolkit/core/dui_control_host.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/paint/dui_back_buffer.h"

// CreateBackBuffer fills all four handles, and the destructor hands the same four back to
// FreeBackBuffer.
AnimationBuffer::AnimationBuffer(int width, int height) : size_{width, height} {
  CreateBackBuffer(width, height, dc_, graphics_, dib_, oldBitmap_);
}

AnimationBuffer::~AnimationBuffer() { FreeBackBuffer(dc_, graphics_, dib_, oldBitmap_); }

void AnimationBuffer::Clear(Gdiplus::ARGB color) {
  // A buffer whose graphics could not be made is left as it is.
  if (graphics_ == nullptr) return;
  Gdiplus::DllExports::GdipGraphicsClear(graphics_, color);
  // GDI draws into the same bits next.
  Gdiplus::DllExports::GdipFlush(graphics_, Gdiplus::FlushIntentionSync);
}

void BlendConstant(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                   int sourceWidth, int sourceHeight, int alpha) {
  // With this blend, alpha 255 copies each source pixel unchanged and alpha 0 leaves the target as
  // it was.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
  GdiAlphaBlend(target, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, blend);
}

void BlendConstant(HDC target, const FramePlace& place, HDC source, SIZE sourceSize, int alpha) {
  // The whole source is stretched into place, so a place larger or smaller than sourceSize zooms
  // the image.
  BlendConstant(target, place.x, place.y, place.width, place.height, source, 0, 0, sourceSize.cx, sourceSize.cy,
                alpha);
}

SIZE AnimationWindowSize(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

SuspendedHost::SuspendedHost(HWND window) : window_(window) {}

// The host is looked up each time: a missing or stale property gives none, and the animation
// runs all the same.
void SuspendedHost::Begin() {
  if (DuiControlHost* host = GetControlHost(window_)) host->suspended = 1;
}

void SuspendedHost::End() {
  if (DuiControlHost* host = GetControlHost(window_)) host->suspended = 0;
}
