/*
 * Supplies the kit's shared text and shape drawing. KitFonts builds the regular and bold fonts
 * from one family, falling back to the generic sans-serif family when the kit face is not
 * installed. The text helpers convert GBK text to UTF-16 and draw or measure it with a typographic
 * string format.
 */
#include "runtime/kit/kit_paint.h"

namespace {

// The kit's face is SimSun, as on Chinese Windows; any sans-serif stands in where it is missing.
constexpr const wchar_t* KitFontFace = L"\u5B8B\u4F53";  // 宋体

// Typographic: no side padding, so a line that fits its rectangle is never trimmed and its
// measured width is the width of its glyphs.
std::unique_ptr<Gdiplus::StringFormat> TypographicFormat() {
  // Cloned so each caller owns, and may change, its own copy rather than the shared generic
  // format.
  return std::unique_ptr<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic()->Clone());
}

void SetUpSingleLine(Gdiplus::StringFormat& format, TextAlign align) {
  format.SetFormatFlags(format.GetFormatFlags() | Gdiplus::StringFormatFlagsNoWrap);
  format.SetAlignment(align == TextAlign::Centre ? Gdiplus::StringAlignmentCenter
                                                 : Gdiplus::StringAlignmentNear);
  format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
  // No wrapping keeps the text on one line, centred line alignment centres it vertically, and
  // character trimming cuts only what overflows the width.
  format.SetTrimming(Gdiplus::StringTrimmingCharacter);
}

}  // namespace

KitFonts::KitFonts() {
  family_ = std::make_unique<Gdiplus::FontFamily>(KitFontFace);
  if (!family_->IsAvailable()) family_.reset(Gdiplus::FontFamily::GenericSansSerif()->Clone());
  regular_ = std::make_unique<Gdiplus::Font>(family_.get(), static_cast<Gdiplus::REAL>(kit_look::FontPixels),
                                             Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
  bold_ = std::make_unique<Gdiplus::Font>(family_.get(), static_cast<Gdiplus::REAL>(kit_look::FontPixels),
                                          Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
}

void AddRoundedRectangle(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& rect, float radius) {
  // Each corner arc sits in a square whose side is twice the radius; with radius 4 the arcs use
  // 8x8 corner squares, joined by straight edges when the figure closes.
  const float d = radius * 2;
  path.AddArc(rect.X, rect.Y, d, d, 180, 90);
  path.AddArc(rect.X + rect.Width - d, rect.Y, d, d, 270, 90);
  path.AddArc(rect.X + rect.Width - d, rect.Y + rect.Height - d, d, d, 0, 90);
  path.AddArc(rect.X, rect.Y + rect.Height - d, d, d, 90, 90);
  path.CloseFigure();
}

void DrawKitText(Gdiplus::Graphics& graphics, const Text& text, const Gdiplus::Font& font,
                 Gdiplus::ARGB colour, const Gdiplus::RectF& rect, TextAlign align) {
  // Empty text returns before any conversion or GDI+ call.
  if (text.empty()) return;
  const std::wstring wide = GbkToWide(text);
  const std::unique_ptr<Gdiplus::StringFormat> format = TypographicFormat();
  SetUpSingleLine(*format, align);
  const Gdiplus::SolidBrush brush{Gdiplus::Color(colour)};
  graphics.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &font, rect, format.get(), &brush);
}

float MeasureKitText(Gdiplus::Graphics& graphics, const Text& text, const Gdiplus::Font& font) {
  if (text.empty()) return 0;
  const std::wstring wide = GbkToWide(text);
  Gdiplus::RectF bounds;
  graphics.MeasureString(wide.c_str(), static_cast<INT>(wide.size()), &font, Gdiplus::PointF(0, 0),
                         TypographicFormat().get(), &bounds);
  return bounds.Width;
}
