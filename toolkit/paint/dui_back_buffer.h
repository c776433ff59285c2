#pragma once
// Off-screen 32-bpp buffers (a host's, an animation's) and putting one on a layered window with
// per-pixel alpha. Also the small window-style services the rendering code needs.

#include <windows.h>

#include "runtime/gdiplus_api.h"

// The layered alpha of a window that is not layered: presented by BitBlt, not UpdateLayeredWindow.
inline constexpr int DuiNotLayered = -1;

// Releases what the three handles hold, then makes a bottom-up 32-bpp DIB section of the size
// selected into a new memory DC compatible with referenceDC (nullptr = the screen).
void CreateDibBuffer(HDC referenceDC, int width, int height, HDC& dc, HBITMAP& dib, HBITMAP& oldBitmap);
// Puts the old bitmap back, deletes the DIB and the DC, and leaves the three handles null.
void FreeDibBuffer(HDC& dc, HBITMAP& dib, HBITMAP& oldBitmap);
// A DIB buffer plus an anti-aliasing GDI+ graphics on its DC.
void CreateBackBuffer(int width, int height, HDC& dc, Gdiplus::GpGraphics*& graphics, HBITMAP& dib,
                      HBITMAP& oldBitmap);
void FreeBackBuffer(HDC& dc, Gdiplus::GpGraphics*& graphics, HBITMAP& dib, HBITMAP& oldBitmap);

void PresentLayered(HWND window, HDC sourceDC, SIZE size);

void AddWindowStyle(HWND window, LONG bits, bool extended = false);
void RemoveWindowStyle(HWND window, LONG bits, bool extended = false);
bool HasWindowStyle(HWND window, LONG bits, bool extended = false);

// Blur needs version 6 or later and any frame style but plain (1).
bool BlurBehindAllowed(int osMajorVersion, int frameStyle);
// True when composition was on and the request was made.
bool EnableBlurBehind(HWND window, int left, int top, int right, int bottom, int cornerSize, int frameStyle);
bool EnableBlurBehind(HWND window, int left, int top, int right, int bottom, int cornerSize, int frameStyle,
                      int osMajorVersion);
