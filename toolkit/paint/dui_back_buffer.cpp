/*
 * Makes and frees 32-bpp DIB sections selected into memory DCs, optionally with an anti-aliasing
 * GDI+ graphics on the DC, and presents such a buffer to a layered window using its per-pixel
 * alpha. The DC, DIB and old-bitmap handles travel together by reference: creating frees whatever
 * they held first, and freeing leaves all three null. Small helpers set and test style bits.
 * Blur-behind is requested only on major version 6 or later, with a frame other than plain and
 * with composition on.
 */
#include "toolkit/paint/dui_back_buffer.h"

#include <dwmapi.h>

#include "toolkit/core/toolkit_globals.h"

using namespace Gdiplus::DllExports;

namespace {

constexpr int BitsPerPixel = 32;
constexpr int PlainFrameStyle = 1;
constexpr int FirstVersionWithBlur = 6;

int StyleIndex(bool extended) { return extended ? GWL_EXSTYLE : GWL_STYLE; }

}  // namespace

void FreeDibBuffer(HDC& dc, HBITMAP& dib, HBITMAP& oldBitmap) {
  // A non-null DC marks a live buffer. The old bitmap goes back in first, because GDI cannot
  // delete a bitmap that is still selected into a DC.
  if (dc != nullptr) {
    SelectObject(dc, oldBitmap);
    DeleteObject(dib);
    DeleteDC(dc);
  }
  dc = nullptr;
  dib = nullptr;
  oldBitmap = nullptr;
}

void CreateDibBuffer(HDC referenceDC, int width, int height, HDC& dc, HBITMAP& dib, HBITMAP& oldBitmap) {
  // Calling this again on the same handles replaces the earlier buffer instead of leaking it.
  FreeDibBuffer(dc, dib, oldBitmap);
  dc = CreateCompatibleDC(referenceDC);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: rows bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = BitsPerPixel;
  info.bmiHeader.biCompression = BI_RGB;
  // Example: 320 x 150 at 32 bits is 320 * 150 * 4 = 192000 bytes.
  info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * BitsPerPixel / 8;
  dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
  oldBitmap = static_cast<HBITMAP>(SelectObject(dc, dib));
}

void CreateBackBuffer(int width, int height, HDC& dc, Gdiplus::GpGraphics*& graphics, HBITMAP& dib,
                      HBITMAP& oldBitmap) {
  // The old graphics is deleted here, before CreateDibBuffer deletes the DC it was drawing on.
  if (graphics != nullptr) GdipDeleteGraphics(graphics);
  graphics = nullptr;
  CreateDibBuffer(nullptr, width, height, dc, dib, oldBitmap);
  // On failure the DIB buffer stays allocated with a null graphics, and FreeBackBuffer still
  // releases it.
  if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) {
    graphics = nullptr;
    return;
  }
  GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeAntiAlias);
  GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHintAntiAliasGridFit);
}

void FreeBackBuffer(HDC& dc, Gdiplus::GpGraphics*& graphics, HBITMAP& dib, HBITMAP& oldBitmap) {
  if (graphics != nullptr) GdipDeleteGraphics(graphics);
  graphics = nullptr;
  FreeDibBuffer(dc, dib, oldBitmap);
}

void PresentLayered(HWND window, HDC sourceDC, SIZE size) {
  // The buffer's own alpha decides, pixel by pixel, how opaque the window is.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  POINT sourceOrigin{0, 0};
  // A null destination point leaves the window where it is; only its size and content change.
  UpdateLayeredWindow(window, nullptr, nullptr, &size, sourceDC, &sourceOrigin, 0, &blend, ULW_ALPHA);
}

void AddWindowStyle(HWND window, LONG bits, bool extended) {
  const LONG style = GetWindowLongA(window, StyleIndex(extended));
  if ((style & bits) == 0) SetWindowLongA(window, StyleIndex(extended), style | bits);
}

void RemoveWindowStyle(HWND window, LONG bits, bool extended) {
  const LONG style = GetWindowLongA(window, StyleIndex(extended));
  if ((style & bits) != 0) SetWindowLongA(window, StyleIndex(extended), style & ~bits);
}

bool HasWindowStyle(HWND window, LONG bits, bool extended) {
  // True when any of the bits is set.
  return (GetWindowLongA(window, StyleIndex(extended)) & bits) != 0;
}

bool BlurBehindAllowed(int osMajorVersion, int frameStyle) {
  return osMajorVersion >= FirstVersionWithBlur && frameStyle != PlainFrameStyle;
}

bool EnableBlurBehind(HWND window, int left, int top, int right, int bottom, int cornerSize, int frameStyle,
                      int osMajorVersion) {
  if (!BlurBehindAllowed(osMajorVersion, frameStyle)) return false;
  BOOL composition = FALSE;
  // The function returns false when nothing was requested: blur is not allowed, composition is
  // off, or the composition query failed.
  if (FAILED(DwmIsCompositionEnabled(&composition)) || !composition) return false;
  HRGN region = CreateRoundRectRgn(left, top, right, bottom, cornerSize, cornerSize);
  DWM_BLURBEHIND request{};
  request.dwFlags = DWM_BB_ENABLE | DWM_BB_BLURREGION;
  request.fEnable = TRUE;
  request.hRgnBlur = region;
  request.fTransitionOnMaximized = FALSE;
  // The request's own result is not checked, so a true return means only that the request was
  // made.
  DwmEnableBlurBehindWindow(window, &request);
  DeleteObject(region);
  return true;
}

bool EnableBlurBehind(HWND window, int left, int top, int right, int bottom, int cornerSize, int frameStyle) {
  // The version comes from the toolkit's global duiOsMajorVersion.
  return EnableBlurBehind(window, left, top, right, bottom, cornerSize, frameStyle, duiOsMajorVersion);
}
