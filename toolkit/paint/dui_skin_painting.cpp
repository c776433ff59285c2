/*
 * Drawing steps for a host's background, built on GDI+ and GDI. Images are drawn scaled, at their
 * own size, nine-sliced, or at partial opacity through a colour matrix. The nine-slice cells, fade
 * bands and ring sizes come from the skin geometry helpers, so this file only turns them into
 * drawing calls. Window regions are made with CreateRoundRectRgn; SetRoundWindowRegion hands its
 * region to the window. GetAverageImageColor turns the image into a GDI bitmap and reads its
 * pixels back before averaging them.
 */
#include "toolkit/paint/dui_skin_painting.h"

#include <vector>

#include "toolkit/core/colour.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/paint/dui_shapes.h"
#include "toolkit/paint/dui_skin_geometry.h"

using namespace Gdiplus::DllExports;

namespace {

// The highest alpha that DrawNineSliceImage sends through a colour matrix; anything above it is
// drawn without one.
constexpr int HighestTranslucentAlpha = 254;
constexpr int BitsPerPixel = 32;
// The background that transparent pixels are composited onto when the image becomes an HBITMAP, so
// those pixels are averaged with its colour.
constexpr Gdiplus::ARGB AverageBackground = 0;
constexpr int HorizontalGradient = Gdiplus::LinearGradientModeHorizontal;
constexpr int VerticalGradient = Gdiplus::LinearGradientModeVertical;

// An identity colour matrix whose alpha entry is alpha / OpaqueAlpha, so every pixel's alpha is
// scaled by that factor. It applies to bitmaps only. If the attributes cannot be created, the
// empty handle is returned without a matrix.
UniqueGpImageAttributes AlphaAttributes(int alpha) {
  Gdiplus::ColorMatrix matrix{};
  matrix.m[0][0] = 1;
  matrix.m[1][1] = 1;
  matrix.m[2][2] = 1;
  matrix.m[3][3] = static_cast<Gdiplus::REAL>(alpha) / OpaqueAlpha;
  matrix.m[4][4] = 1;
  Gdiplus::GpImageAttributes* raw = nullptr;
  GdipCreateImageAttributes(&raw);
  UniqueGpImageAttributes attributes(raw);
  if (attributes) {
    GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix, nullptr,
                                      Gdiplus::ColorMatrixFlagsDefault);
  }
  return attributes;
}

// One pixel larger on every side: (5, 5, 10, 10) becomes (4, 4, 12, 12).
RectF Grown(const RectF& rect) { return RectF{rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2}; }

}  // namespace

std::uint32_t GetAverageImageColor(HDC referenceDC, Gdiplus::GpImage* image) {
  HBITMAP raw = nullptr;
  if (image != nullptr) {
    GdipCreateHBITMAPFromBitmap(static_cast<Gdiplus::GpBitmap*>(image), &raw, AverageBackground);
  }
  UniqueBitmap bitmap(raw);
  UniqueMemoryDc dc(CreateCompatibleDC(referenceDC));
  const int width = GetImageWidth(image);
  const int height = GetImageHeight(image);
  // Any failure so far, including a null image, gives 0 (black) without reading pixels.
  if (!bitmap || !dc || width <= 0 || height <= 0) return 0;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A positive height asks GetDIBits for bottom-up rows. Row order does not change the average.
  info.bmiHeader.biHeight = height;  // bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = BitsPerPixel;
  info.bmiHeader.biCompression = BI_RGB;
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  info.bmiHeader.biSizeImage = static_cast<DWORD>(pixelCount * 4);
  std::vector<std::uint8_t> pixels(pixelCount * 4);
  // GetDIBits converts the bitmap to 32-bit pixels in the buffer; a return of 0 means no rows were
  // read.
  if (GetDIBits(dc.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) == 0) {
    return 0;
  }
  return AverageColorOfPixels(pixels.data(), pixelCount);
}

void DrawImageInRect(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect) {
  GdipDrawImageRect(graphics, image, rect.x, rect.y, rect.width, rect.height);
}

void DrawImageWithAlpha(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect, int alpha) {
  if (alpha == OpaqueAlpha) {
    DrawImageInRect(graphics, image, rect);
    return;
  }
  const UniqueGpImageAttributes attributes = AlphaAttributes(alpha);
  // The source rectangle is the destination size in pixels, so the image is drawn 1:1 from its
  // top-left corner and cropped to rect.
  GdipDrawImageRectRect(graphics, image, rect.x, rect.y, rect.width, rect.height, 0, 0, rect.width, rect.height,
                        Gdiplus::UnitPixel, attributes.get(), nullptr, nullptr);
}

void DrawImageUnscaled(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& rect, bool centre) {
  if (graphics == nullptr || image == nullptr) return;
  DrawImageInRect(graphics, image, UnscaledImagePlace(rect, GetImageWidth(image), GetImageHeight(image), centre));
}

void DrawNineSliceImage(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& destination,
                        const RectF& slice, std::optional<int> alpha) {
  if (graphics == nullptr || image == nullptr) return;
  UniqueGpImageAttributes attributes;
  // An alpha that is absent or outside 0 to 254 leaves attributes empty, and the cells are drawn
  // opaque.
  if (alpha && *alpha >= 0 && *alpha <= HighestTranslucentAlpha) attributes = AlphaAttributes(*alpha);
  for (const NineSliceCell& cell : NineSliceCells(GetImageWidth(image), GetImageHeight(image), destination, slice)) {
    // For example, the middle column has width 0 when the destination is too narrow for both ends.
    if (cell.destination.width <= 0 || cell.destination.height <= 0) continue;  // squeezed out
    DrawImageRect(graphics, image, cell.destination, &cell.source, attributes.get());
  }
}

UniqueRegion CreateInsetRoundRegion(HWND, int width, int height, int inset, int corner, bool rounded) {
  const int k = rounded ? corner : 0;
  // k = 0 gives square corners. The +1 on right and bottom keeps the region symmetric with its
  // left and top inset. Width 200 with inset 6 gives a right coordinate of 195.
  return UniqueRegion(CreateRoundRectRgn(inset, inset, width - inset + 1, height - inset + 1, k, k));
}

UniqueGpRegion RegionFromHrgn(HRGN region) {
  Gdiplus::GpRegion* result = nullptr;
  // Both a null HRGN and a GDI+ failure give an empty handle.
  if (region == nullptr || GdipCreateRegionHrgn(region, &result) != Gdiplus::Ok) return UniqueGpRegion();
  return UniqueGpRegion(result);
}

void DrawEdgeFades(Gdiplus::GpGraphics* graphics, RectF& rect, std::uint32_t color, int depth, EdgeFadeSides sides,
                   int inset) {
  const EdgeFadeBands bands = ComputeEdgeFadeBands(rect, depth, inset);
  // rect is updated before any band is drawn, so the caller gets the moved rectangle even if every
  // side is off.
  rect = bands.moved;
  const Argb opaque = ColorToArgb(color, OpaqueAlpha);
  const Argb clear = ColorToArgb(color, 0);
  // Top and left bands go from opaque at the window edge to clear inward; bottom and right go from
  // clear to opaque toward the edge. Vertical gradients are used for top and bottom, horizontal
  // ones for left and right.
  if (sides.top) FillGradientRect(graphics, bands.top, opaque, clear, VerticalGradient);
  if (sides.left) FillGradientRect(graphics, bands.left, opaque, clear, HorizontalGradient);
  if (sides.bottom) FillGradientRect(graphics, bands.bottom, clear, opaque, VerticalGradient);
  if (sides.right) FillGradientRect(graphics, bands.right, clear, opaque, HorizontalGradient);
}

void SetRoundWindowRegion(HWND window, int width, int height, int inset, int corner, bool rounded) {
  const int k = rounded ? corner : 0;
  // A maximised window reaches past the work area; its region grows by one pixel to match.
  const int n = IsZoomed(window) ? inset - 1 : inset;
  UniqueRegion region(CreateRoundRectRgn(n, n, width - n + 1, height - n + 1, k, k));
  if (!region) return;
  // The window owns the region once SetWindowRgn accepts it.
  if (SetWindowRgn(window, region.get(), TRUE) != 0) region.release();
}

void DrawBorderRings(Gdiplus::GpGraphics* graphics, const RectF& rect, bool rounded, std::uint32_t color) {
  RectF ring = rect;
  // Rings go outward one pixel at a time, starting at rect itself. rect (5, 5, 100, 50) gives
  // rings at (5, 5, 100, 50), (4, 4, 102, 52), (3, 3, 104, 54) and (2, 2, 106, 56). The alphas are
  // 60, 35, 15 and 5, and the corners are 10 to 18 when rounded or 1 to 11 when square.
  for (const BorderRing& ringLook : BorderRings) {
    DrawRoundRect(graphics, ring, rounded ? ringLook.roundedCorner : ringLook.squareCorner, ColorToArgb(color, ringLook.alpha));
    ring = Grown(ring);
  }
}
