// The host's background for now: the skin colour (or the lent skin) under the controls.
// Skin images drawn by layout, frame lines, window region, border rings and the caption icon
// come with the skin painter.
#include "toolkit/core/colour.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/host/dui_back_buffer.h"
#include "toolkit/host/dui_compositor.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_paint_context.h"

namespace {

constexpr std::uint32_t NoSkinColor = 0xFFFFFFFF;
constexpr int PresentWhole = 0;
constexpr int CrossFade = 1;
constexpr UINT CrossFadePeriodMs = 50;
constexpr Gdiplus::ARGB Transparent = 0;

}  // namespace

int DuiHost::SetSkin(const ByteSet* image, std::optional<std::uint32_t> color, int mode) {
  suspended = 1;
  DuiHost* source = skinSourceWindow != nullptr && IsWindow(skinSourceWindow) ? GetHostRef(skinSourceWindow) : nullptr;
  if (source != nullptr) {
    skinImage = source->skinImage;
    skinColor = source->skinColor;
  } else {
    if (image != nullptr) {
      DisposeImage(skinImage, skinImageMemory);
      skinImage = LoadImageFromBytes(*image, skinImageMemory);
    }
    if (color && *color != NoSkinColor) skinColor = *color;
  }
  const int width = windowSize.width;
  const int height = windowSize.height;
  if (mode == CrossFade && layeredAlpha != DuiNotLayered) {
    CreateDibBuffer(nullptr, width, height, fadeDC, fadeBitmap, fadeOldBitmap);
    BitBlt(fadeDC, 0, 0, width, height, memoryDC, 0, 0, SRCCOPY);
  }
  Gdiplus::DllExports::GdipGraphicsClear(graphics, Transparent);
  const int backgroundAlpha = layeredAlpha == DuiNotLayered ? 255 : layeredAlpha;
  Gdiplus::DllExports::GdipGraphicsClear(graphics, ColorToArgb(skinColor, backgroundAlpha));
  if (onPaint) onPaint(window, graphics, width, height);
  Gdiplus::DllExports::GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  BitBlt(backgroundDC, 0, 0, width, height, memoryDC, 0, 0, SRCCOPY);
  redrawQueue.Init(window, selfRef, graphics);
  LayoutCaption();
  suspended = 0;
  const RectF whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  RepaintRect(window, whole, this, graphics, false);
  if (mode == PresentWhole) {
    PresentRect(window, this, whole);
  } else if (mode == CrossFade) {
    suspended = 1;
    fadeAlpha = 0;
    StartWindowTimer(window, reinterpret_cast<UINT_PTR>(selfRef), CrossFadePeriodMs);
  }
  return 1;
}
