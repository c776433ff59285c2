/*
 * Draws text with an optional glow or halo behind it. DrawTextWithEffect picks a default glow
 * colour from how dark the text is, lets DrawGlowText paint the blurred glow, and then draws the
 * text itself on top. DrawGlowText draws five shifted copies of the text onto a bitmap larger than
 * rect, shrinks that bitmap by the blur factor, and stretches it back over the target. It offsets
 * the result by GlowInset so the centred copy lines up with the real text.
 */
#include "toolkit/paint/dui_text_effects.h"

#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/core/rect_f.h"
#include "toolkit/paint/dui_colors.h"
#include "toolkit/paint/dui_shapes.h"

using namespace Gdiplus::DllExports;

namespace {

constexpr std::uint32_t LightGlow = 0x55FFFFFF;  // white, alpha 85
constexpr std::uint32_t DarkGlow = 0x4B000000;   // black, alpha 75
// Room around the text for the shifted copies; the centred copy sits 4 pixels in.
constexpr float GlowMargin = 7.0f;
// The glow bitmap is drawn at rect.x - 4 and rect.y - 4, which puts the copy drawn at (4, 4)
// exactly under the text.
constexpr float GlowInset = 4.0f;
// The five copies: one pixel right, left, up, down, then centred.
constexpr float GlowOffsets[][2] = {{5, 4}, {3, 4}, {4, 3}, {4, 5}, {4, 4}};

// A width or height of 0 or less skips the GDI+ call and returns an empty handle.
UniqueGpBitmap MakeArgbBitmap(int width, int height) {
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (width > 0 && height > 0) {
    GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap);
  }
  return UniqueGpBitmap(bitmap);
}

// An empty bitmap gives an empty graphics handle; callers check this and stop.
UniqueGpGraphics GraphicsOn(Gdiplus::GpBitmap* bitmap) {
  Gdiplus::GpGraphics* graphics = nullptr;
  if (bitmap) GdipGetImageGraphicsContext(bitmap, &graphics);
  return UniqueGpGraphics(graphics);
}

}  // namespace

void DrawTextWithEffect(Gdiplus::GpGraphics* graphics, const RectF& rect, const wchar_t* text, Gdiplus::GpFont* font,
                        std::uint32_t color, Gdiplus::GpStringFormat* format, int effect, std::uint32_t effectColor) {
  // An effectColor of 0 means no colour was chosen: dark text gets a white glow and light text a
  // black one. Effects other than glow and halo draw no glow, only the text. The length of -1
  // tells GDI+ that text is null-terminated.
  if (effectColor == 0) effectColor = IsDarkColor(color) ? LightGlow : DarkGlow;
  if (effect == DuiTextEffectGlow) {
    DrawGlowText(graphics, rect, text, font, format, effectColor, DuiGlowSoftBlur);
  } else if (effect == DuiTextEffectHalo) {
    DrawGlowText(graphics, rect, text, font, format, effectColor, DuiGlowSharpBlur);
  }
  UniqueGpBrush brush = CreateArgbBrush(color);
  const Gdiplus::RectF layout = ToGpRectF(rect);
  GdipDrawString(graphics, text, -1, font, &layout, format, brush.get());
}

void DrawGlowText(Gdiplus::GpGraphics* graphics, const RectF& rect, const wchar_t* text, Gdiplus::GpFont* font,
                  Gdiplus::GpStringFormat* format, std::uint32_t glowColor, float blurFactor) {
  // Example: rect 100 x 20 gives a bitmap of 107 x 27. With a blur factor of 2, the small bitmap
  // is 53 x 13, because 107 / 2 truncates.
  const float bigWidth = rect.width + GlowMargin;
  const float bigHeight = rect.height + GlowMargin;
  UniqueGpBitmap big = MakeArgbBitmap(static_cast<int>(bigWidth), static_cast<int>(bigHeight));
  UniqueGpGraphics bigGraphics = GraphicsOn(big.get());
  // If the big bitmap cannot be made, no glow is drawn; DrawTextWithEffect still draws the text
  // afterwards.
  if (!bigGraphics) return;
  GdipSetSmoothingMode(bigGraphics.get(), Gdiplus::SmoothingModeAntiAlias);
  GdipSetTextRenderingHint(bigGraphics.get(), Gdiplus::TextRenderingHintAntiAliasGridFit);
  {
    UniqueGpBrush brush = CreateArgbBrush(glowColor);
    // All five copies share one translucent brush, so where they overlap their alpha builds up and
    // the glow is densest near the strokes.
    for (const auto& offset : GlowOffsets) {
      const Gdiplus::RectF layout(offset[0], offset[1], rect.width, rect.height);
      GdipDrawString(bigGraphics.get(), text, -1, font, &layout, format, brush.get());
    }
  }

  // Shrinking and stretching back blurs the copies; a larger factor gives a softer glow.
  const float smallWidth = static_cast<float>(static_cast<int>(bigWidth / blurFactor));
  const float smallHeight = static_cast<float>(static_cast<int>(bigHeight / blurFactor));
  UniqueGpBitmap small = MakeArgbBitmap(static_cast<int>(smallWidth), static_cast<int>(smallHeight));
  UniqueGpGraphics smallGraphics = GraphicsOn(small.get());
  // A blur factor large enough to truncate the small size to 0 leaves no bitmap, and the glow is
  // skipped.
  if (!smallGraphics) return;
  GdipSetSmoothingMode(smallGraphics.get(), Gdiplus::SmoothingModeAntiAlias);
  GdipSetCompositingQuality(smallGraphics.get(), Gdiplus::CompositingQualityGammaCorrected);
  GdipSetInterpolationMode(smallGraphics.get(), Gdiplus::InterpolationModeHighQualityBilinear);
  GdipDrawImageRectRect(smallGraphics.get(), big.get(), 0, 0, smallWidth, smallHeight, 0, 0, bigWidth, bigHeight,
                        Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
  // The small bitmap is stretched back to the full big size, and bilinear scaling in both
  // directions softens the copies into a blur.
  GdipDrawImageRectRect(graphics, small.get(), rect.x - GlowInset, rect.y - GlowInset, bigWidth, bigHeight, 0, 0,
                        smallWidth, smallHeight, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}
