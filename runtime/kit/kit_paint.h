#pragma once
// Drawing helpers and the look shared by the kit's controls.

#include <memory>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"

namespace kit_look {
inline constexpr Gdiplus::ARGB Text = 0xFFE6EEFF;
inline constexpr Gdiplus::ARGB CaptionText = 0xFFFFFFFF;
inline constexpr Gdiplus::ARGB Accent = 0xFF6FA8DC;
inline constexpr Gdiplus::ARGB AccentBright = 0xFFA8D4FF;
inline constexpr Gdiplus::ARGB PanelFill = 0x50000814;
inline constexpr Gdiplus::ARGB BoxFill = 0xFFF4F8FF;
inline constexpr Gdiplus::ARGB Tick = 0xFF1E6FC8;
inline constexpr Gdiplus::ARGB EditFill = 0xFF0E1C30;
inline constexpr COLORREF EditFillColour = RGB(0x0E, 0x1C, 0x30);
inline constexpr COLORREF EditTextColour = RGB(0xDC, 0xE8, 0xFF);
inline constexpr Gdiplus::ARGB BackgroundWithoutSkin = 0xFF1A2C44;
inline constexpr int FontPixels = 12;
}  // namespace kit_look

// Fonts every control draws with; made once per scene, after GDI+ has started.
class KitFonts {
 public:
  KitFonts();
  const Gdiplus::Font& Regular() const { return *regular_; }
  const Gdiplus::Font& Bold() const { return *bold_; }

 private:
  std::unique_ptr<Gdiplus::FontFamily> family_;
  std::unique_ptr<Gdiplus::Font> regular_;
  std::unique_ptr<Gdiplus::Font> bold_;
};

void AddRoundedRectangle(Gdiplus::GraphicsPath& path, const Gdiplus::RectF& rect, float radius);

enum class TextAlign { Left, Centre };
// One line of GBK text, vertically centred in the rectangle: whole whenever it fits the
// rectangle's width (no side padding), trimmed by character otherwise.
void DrawKitText(Gdiplus::Graphics& graphics, const Text& text, const Gdiplus::Font& font,
                 Gdiplus::ARGB colour, const Gdiplus::RectF& rect, TextAlign align);
// The width the text's glyphs take in the font, without side padding.
float MeasureKitText(Gdiplus::Graphics& graphics, const Text& text, const Gdiplus::Font& font);
