// DuiHost::SetSkin: builds the host's background once per skin change or resize (skin image by
// layout, skin colour, frame lines, the window's shape, the caption icon) and keeps it in the
// background buffer, then puts the controls' last pictures back over it.
#include <algorithm>
#include <vector>

#include "toolkit/core/colour.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/host/dui_compositor.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_back_buffer.h"
#include "toolkit/paint/dui_paint_context.h"
#include "toolkit/paint/dui_shapes.h"
#include "toolkit/paint/dui_skin_geometry.h"
#include "toolkit/paint/dui_skin_painting.h"

using namespace Gdiplus::DllExports;

namespace {

// Modes of SetSkin: 0 presents the rebuilt window at once, 1 fades the new picture in over the old
// one, and any other value presents nothing here.
constexpr int PresentWhole = 0;
constexpr int CrossFade = 1;
// With StepSkinCrossFade's step of 51, alpha goes 51, 102, 153, 204, 255 on five ticks and a sixth
// tick ends the fade, about 300 ms in all.
constexpr UINT CrossFadePeriodMs = 50;
constexpr Gdiplus::ARGB Transparent = 0;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;

RectF WholeWindow(int width, int height) {
  return RectF{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

// Frame style 1: the image alone over a transparent window.
void PaintPlainSkin(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RECT& margins, int width,
                    int height) {
  if (image == nullptr) return;
  // Empty margins draw the image at its own size from the top-left corner; otherwise the margins
  // mark the nine slices and the image is stretched over the whole window.
  if (IsRectEmpty(&margins)) {
    DrawImageUnscaled(graphics, image, RectF{});
    return;
  }
  RectF slice;
  DrawNineSliceImage(graphics, image, WholeWindow(width, height), RectToRectF(margins, slice));
}

void PaintSkinImage(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, int layout, std::uint32_t skinColor,
                    int width, int height) {
  const int imageWidth = GetImageWidth(image);
  const int imageHeight = GetImageHeight(image);
  // A layout not listed draws no image and leaves only the skin colour.
  switch (layout) {
    // The image keeps its own size at the inset corner, and only two of its sides are faded with
    // the skin colour.
    case DuiSkinAtCorner: {
      GdipDrawImageRect(graphics, image, SkinInnerInset, SkinInnerInset, static_cast<Gdiplus::REAL>(imageWidth),
                        static_cast<Gdiplus::REAL>(imageHeight));
      RectF faded{0, 0, static_cast<float>(imageWidth), static_cast<float>(imageHeight)};
      DrawEdgeFades(graphics, faded, skinColor, DefaultEdgeFadeDepth, EdgeFadeSides{false, false, true, true},
                    DefaultEdgeFadeInset);
      break;
    }
    case DuiSkinStretched: {
      const RectF inner = InsetWindowRect(width, height, SkinInnerInset);
      GdipDrawImageRect(graphics, image, inner.x, inner.y, inner.width, inner.height);
      break;
    }
    case DuiSkinCentred: {
      RectF place = CentredSkinRect(width, height, imageWidth, imageHeight);
      DrawImageUnscaled(graphics, image, place);
      AdjustRectF(place, -1, -1, 1, 1);
      DrawEdgeFades(graphics, place, skinColor, DefaultEdgeFadeDepth, EdgeFadeSides{true, true, true, true},
                    DefaultEdgeFadeInset);
      break;
    }
    default:
      break;
  }
}

// What was drawn so far, again at the constant opacity of a layered host.
void FadeToLayeredAlpha(Gdiplus::GpGraphics* graphics, HBITMAP memoryBitmap, int layeredAlpha, int width,
                        int height) {
  // The flush puts pending drawing into the bitmap before it is copied, and the copy is needed
  // because clearing the graphics clears that same bitmap; if the copy fails, the picture stays
  // fully opaque.
  GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  Gdiplus::GpBitmap* raw = nullptr;
  GdipCreateBitmapFromHBITMAP(memoryBitmap, nullptr, &raw);
  UniqueGpBitmap copy(raw);
  if (!copy) return;
  GdipGraphicsClear(graphics, Transparent);
  DrawImageWithAlpha(graphics, copy.get(), WholeWindow(width, height), layeredAlpha);
}

void DrawFrameLines(Gdiplus::GpGraphics* graphics, int frameStyle, int width, int height) {
  const RectF outer = InsetWindowRect(width, height, OuterFrameInset);
  const RectF inner = InsetWindowRect(width, height, InnerFrameInset);
  const Argb dark = ColorToArgb(Black, FrameLineAlpha);
  const Argb light = ColorToArgb(White, FrameLineAlpha);
  if (!IsRoundedFrame(frameStyle)) {
    DrawFrame(graphics, outer, static_cast<int>(dark));
    DrawFrame(graphics, inner, static_cast<int>(light));
    return;
  }
  DrawRoundRect(graphics, outer, OuterFrameCorner, dark);
  DrawRoundRect(graphics, inner, InnerFrameCorner, light);
}

}  // namespace

const DuiHost* DuiHost::SkinLender() const {
  // Only a lender whose window still exists counts, and a detached host has none.
  if (!IsAttached() || skinSourceWindow == nullptr || !IsWindow(skinSourceWindow)) return nullptr;
  return GetHostRef(skinSourceWindow);
}

Gdiplus::GpImage* DuiHost::SkinImage() const {
  // Looked up each time, never kept: a lender disposes of an image it replaces or leaves.
  std::vector<const DuiHost*> passed{this};
  const DuiHost* owner = this;
  while (const DuiHost* lender = owner->SkinLender()) {
    // Hosts that lend to each other in a ring: the last one not yet passed draws its own.
    if (std::find(passed.begin(), passed.end(), lender) != passed.end()) break;
    passed.push_back(lender);
    owner = lender;
  }
  // The chain ends at a host with no lender, so A borrowing from B, which borrows from C, draws
  // C's image.
  return owner->ownSkinImage;
}

int DuiHost::SetSkin(const ByteSet* image, std::optional<std::uint32_t> color, int mode) {
  // Mouse input is ignored while suspended, so no control is hit-tested over a half-built picture.
  suspended = 1;
  // With a lender, the image and colour passed in are ignored. Without one, a new image replaces
  // the own image and sets the colour to its average, a given colour other than DuiNoSkinColor
  // wins over that, and nullopt keeps the colour.
  if (const DuiHost* lender = SkinLender()) {
    // Shared, not copied: the lending host keeps and disposes the image; ours stays ours.
    skinColor = lender->skinColor;
  } else {
    if (image != nullptr) {
      DisposeImage(ownSkinImage, skinImageMemory);
      ownSkinImage = LoadImageFromBytes(*image, skinImageMemory);
      skinColor = GetAverageImageColor(memoryDC, ownSkinImage);
    }
    if (color && *color != DuiNoSkinColor) skinColor = *color;
  }
  Gdiplus::GpImage* const skinImage = SkinImage();
  const int width = windowSize.width;
  const int height = windowSize.height;
  const bool framed = frameStyle != DuiFramePlain;
  const bool rounded = IsRoundedFrame(frameStyle);
  const bool layered = layeredAlpha != DuiNotLayered;

  // The old picture is kept in the fade buffer, which StepSkinCrossFade shows under the new one; a
  // host that is not layered fades straight onto the window.
  if (mode == CrossFade && layered) {
    CreateDibBuffer(nullptr, width, height, fadeDC, fadeBitmap, fadeOldBitmap);
    BitBlt(fadeDC, 0, 0, width, height, memoryDC, 0, 0, SRCCOPY);
  }
  GdipGraphicsClear(graphics, Transparent);

  if (!framed) {
    PaintPlainSkin(graphics, skinImage, skinMargins, width, height);
  } else {
    // The skin is clipped to the inset shape, and the GDI region is only needed until it has
    // become a GDI+ region.
    UniqueRegion skinClip = CreateInsetRoundRegion(window, width, height, SkinClipInset, SkinClipCorner, rounded);
    UniqueGpRegion skinClipRegion = RegionFromHrgn(skinClip.get());
    skinClip.reset();
    if (skinClipRegion) SetClipRegion(graphics, skinClipRegion.get(), Gdiplus::CombineModeReplace);
    // Without an image the colour itself carries the layered opacity; with one, everything is
    // painted opaque and then faded as a whole.
    if (skinImage == nullptr) {
      GdipGraphicsClear(graphics, ColorToArgb(skinColor, layered ? layeredAlpha : OpaqueAlpha));
    } else {
      GdipGraphicsClear(graphics, ColorToArgb(skinColor, OpaqueAlpha));
      PaintSkinImage(graphics, skinImage, skinLayout, skinColor, width, height);
      if (layered) FadeToLayeredAlpha(graphics, memoryBitmap, layeredAlpha, width, height);
    }
    if ((style & DuiStyleCaptionIcon) != 0) {
      // GDI draws the icon into the same bitmap, so pending GDI+ drawing is flushed first to keep
      // the order.
      GdipFlush(graphics, Gdiplus::FlushIntentionSync);
      DrawIconEx(memoryDC, CaptionIconLeft, CaptionIconTop, GetWindowIconHandle(window, false), CaptionIconSize,
                 CaptionIconSize, 0, nullptr, DI_NORMAL);
    }
    if (onPaint) onPaint(window, graphics, width, height);
    DrawFrameLines(graphics, frameStyle, width, height);
    ResetClip(graphics);
    skinClipRegion.reset();
    // A window that is not layered is cut to shape by its window region; a layered one gets border
    // rings instead, black by default.
    if (!layered) {
      SetRoundWindowRegion(window, width, height, WindowRegionInset, WindowRegionCorner, rounded);
    } else {
      DrawBorderRings(graphics, InsetWindowRect(width, height, SkinInnerInset), rounded,
                      borderColor == DuiDefaultBorderColor ? Black : borderColor);
    }
  }
  if (!framed && onPaint) onPaint(window, graphics, width, height);

  GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  // The background buffer takes the picture before any control is drawn, so it holds the bare
  // skin.
  BitBlt(backgroundDC, 0, 0, width, height, memoryDC, 0, 0, SRCCOPY);
  if (framed) {
    DeleteRegion(clipRegion);
    UniqueRegion controlClip =
        CreateInsetRoundRegion(window, width, height, ControlClipInset, ControlClipCorner, rounded);
    // The control clip stays with the host until the next skin or OnDestroy, and keeps the
    // controls drawn below inside the frame.
    clipRegion = RegionFromHrgn(controlClip.get()).release();
    if (clipRegion != nullptr) SetClipRegion(graphics, clipRegion, Gdiplus::CombineModeReplace);
  }
  redrawQueue.Init(window, selfRef, graphics);
  LayoutCaption();
  DrawControlBitmaps(firstControl, graphics);
  if (framed) ResetClip(graphics);
  GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  suspended = 0;
  if (blurBehind != 0 && layered) {
    EnableBlurBehind(window, SkinBlurInsetTopLeft, SkinBlurInsetTopLeft, width - SkinBlurInsetBottomRight,
                     height - SkinBlurInsetBottomRight, SkinBlurCorner, frameStyle);
  }
  // During a cross-fade the host stays suspended until the last timer tick clears the flag and
  // repaints the window.
  if (mode == PresentWhole) {
    PresentRect(window, this, WholeWindow(width, height));
  } else if (mode == CrossFade) {
    suspended = 1;
    fadeAlpha = 0;
    StartWindowTimer(window, reinterpret_cast<UINT_PTR>(selfRef), CrossFadePeriodMs);
  }
  return 1;
}
