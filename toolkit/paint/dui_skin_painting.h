#pragma once
// The drawing steps a host's background is built from: skin images by layout, edge fades,
// shadow rings, rounded regions; and images drawn whole or at an opacity.

#include <windows.h>

#include <cstdint>
#include <optional>

#include "runtime/gdiplus_api.h"
#include "runtime/win_handles.h"
#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/core/rect_f.h"

// The mean colour of the image's pixels as a COLORREF (black when the pixels cannot be read).
// Transparent pixels count with the colour they are converted to.
std::uint32_t GetAverageImageColor(HDC referenceDC, Gdiplus::GpImage* image);

// The image at its own scale from its top-left corner, cropped to rect, at alpha/255 opacity.
void DrawImageWithAlpha(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect, int alpha);
// The whole image scaled into rect.
void DrawImageInRect(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect);
// The image at its own size, at rect's top-left or centred on rect.
void DrawImageUnscaled(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect,
                       bool centre = false);

// Corners 1:1, edges stretched along one axis, the centre slice in both. An alpha of 0 to 254
// draws through a colour matrix; 255 or none draws opaque.
void DrawNineSliceImage(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& destination,
                        const RectF& slice, std::optional<int> alpha = std::nullopt);

// CreateRoundRectRgn(n, n, width - n + 1, height - n + 1, k, k), square when not rounded.
UniqueRegion CreateInsetRoundRegion(HWND window, int width, int height, int inset, int corner, bool rounded);
// A GDI+ copy of the region; nullptr on failure. The HRGN stays the caller's.
UniqueGpRegion RegionFromHrgn(HRGN region);

struct EdgeFadeSides {
  bool top = false;
  bool left = false;
  bool bottom = false;
  bool right = false;
};
// Bands in the colour that go from opaque at the window's edge side to transparent, so a skin
// image blends into the skin colour. rect is moved by the inset, as the caller sees afterwards.
void DrawEdgeFades(Gdiplus::GpGraphics* graphics, RectF& rect, std::uint32_t color, int depth,
                   EdgeFadeSides sides, int inset);

// Gives the window a (rounded) rectangle region, one pixel larger on each side while maximised.
void SetRoundWindowRegion(HWND window, int width, int height, int inset, int corner, bool rounded);

// Four 1-pixel outlines, each one pixel further out and fainter: the soft shadow of a layered
// host. color is a COLORREF.
void DrawBorderRings(Gdiplus::GpGraphics* graphics, const RectF& rect, bool rounded, std::uint32_t color);
