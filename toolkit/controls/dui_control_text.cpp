/*
 * Shared helpers for the text controls: font metrics, accelerator registration, font ownership,
 * string formats, caption measuring and caption colour. The font makers hand back raw fonts that a
 * control's DuiControlFont takes over through Reset, and that object deletes every font except the
 * shared default. Plain setters go through StoreAndRepaint. Font and format setters replace the
 * object, call the derived control's MeasureText so textWidth and textHeight match, and then
 * invalidate.
 */
#include "toolkit/controls/dui_control_text.h"

#include <cmath>

#include "toolkit/core/colour.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_fonts.h"
#include "toolkit/core/dui_messages.h"
#include "toolkit/core/dui_string_format.h"
#include "toolkit/core/gdiplus_text.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_colors.h"

using namespace Gdiplus::DllExports;

namespace {

constexpr char MnemonicMark = '&';
constexpr Colour White = 0xFFFFFF;
constexpr Colour Black = 0x000000;

// std::lround rounds halves away from zero, so 12.5 gives 13 and -2.5 gives -3.
int RoundHalfAway(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// Each metric reader gives 0 for a null font, and also when GDI+ fails, because its status is
// ignored.
float GetFontHeight(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font) {
  Gdiplus::REAL height = 0;
  if (font) GdipGetFontHeight(font, graphics, &height);
  return height;
}

float GetFontSize(Gdiplus::GpFont* font) {
  Gdiplus::REAL size = 0;
  if (font) GdipGetFontSize(font, &size);
  return size;
}

int GetFontStyle(Gdiplus::GpFont* font) {
  INT style = 0;
  if (font) GdipGetFontStyle(font, &style);
  return style;
}

// "&File" gives 'F' (70) and "Save&" gives 0. In "a&&b" the first mark is followed by '&', so the
// code is 38. Bytes above 127 come out negative.
int MnemonicCode(const Text& caption) {
  const auto mark = caption.find(MnemonicMark);
  if (mark == Text::npos || mark + 1 >= caption.size()) return 0;
  return static_cast<signed char>(caption[mark + 1]);
}

bool RegisterMnemonic(DuiControl* control, const Text& caption) {
  if (control == nullptr || control->hostWindow == nullptr) return false;
  // The control pointer travels in wparam and the accelerator code in lparam.
  const LRESULT answer = SendMessageW(control->hostWindow, DuiRegisterAccelerator, reinterpret_cast<WPARAM>(control),
                                      static_cast<LPARAM>(MnemonicCode(caption)));
  return answer == 1;
}

void DuiControlFont::Reset(Gdiplus::GpFont* font) {
  // Without this check, Release would delete the very font that is about to be kept.
  if (font == font_) return;
  Release();
  font_ = font;
}

void DuiControlFont::Release() {
  // The default font is shared by many controls, so it is only forgotten here, never deleted.
  if (font_ && font_ != duiDefaultFont.get()) GdipDeleteFont(font_);
  font_ = nullptr;
}

Gdiplus::GpFont* CreateCaptionFont(const std::optional<Text>& fontName, const std::optional<int>& fontSize,
                                   const std::optional<int>& fontStyle) {
  // This is the shared default font itself, not a copy, so Release leaves it alive.
  if (!fontName && !fontSize && !fontStyle) return duiDefaultFont.get();
  // With only fontSize 16 given, the font has the default face, 16 pixels and regular style.
  const Text face = fontName ? *fontName : GetFontFaceName(duiDefaultFont.get());
  return CreateFontByName(face, static_cast<float>(fontSize.value_or(DuiDefaultCaptionFontSize)),
                          fontStyle.value_or(DuiFontStyleRegular))
      .release();
}

Gdiplus::GpFont* CreateFontLike(Gdiplus::GpFont* current, const std::optional<Text>& face,
                                const std::optional<float>& size, const std::optional<int>& style) {
  // Each property that is not given is read from current, which gives 0 when current is null.
  return CreateFontByName(face ? *face : GetFontFaceName(current), size ? *size : GetFontSize(current),
                          style ? *style : GetFontStyle(current))
      .release();
}

UniqueGpStringFormat CreateCaptionFormat(int alignment, int trimming, int hotkeyPrefix) {
  DuiStringFormat format;
  // Null when the format cannot be made; the settings are applied only to a format that exists.
  if (!format.Create(StringFormatNoWrap, LANG_NEUTRAL, 0)) return nullptr;
  format.Align(alignment);
  format.Trimming(trimming);
  format.HotkeyPrefix(hotkeyPrefix);
  // With autoDelete off the temporary leaves the format alive for its new owner.
  return UniqueGpStringFormat(format.Handle());
}

CaptionSize MeasureCaption(Gdiplus::GpGraphics* graphics, const Text& caption, Gdiplus::GpFont* font,
                           Gdiplus::GpStringFormat* format, const RectF& layout, CaptionLayout lines) {
  RectF box;
  // This check runs before any measuring, so a missing graphics or font gives 0 x 0.
  if (graphics == nullptr || font == nullptr) return {};
  if (lines == CaptionLayout::LineByLine) {
    MeasureTextLines(graphics, caption, font, format, &layout, &box);
  } else {
    MeasureTextAnsi(graphics, caption, font, format, &layout, &box);
  }
  return CaptionSize{RoundHalfAway(box.width), RoundHalfAway(box.height)};
}

std::uint32_t AutoCaptionColor(std::uint32_t textColor, bool darkBackground) {
  // The alpha is the top byte of textColor: with 0xD2000000 on a dark background the caption is
  // white at alpha 0xD2.
  return ColorToArgb(darkBackground ? White : Black, static_cast<int>(textColor >> 24));
}

std::uint32_t CaptionColor(std::uint32_t textColor, int autoTextColor, HWND hostWindow, const RectF& rect) {
  // With automatic colour off, the given colour is used as it stands and the host is not
  // consulted.
  if (autoTextColor == 0) return textColor;
  const DuiHost* host = GetHostRef(hostWindow);
  return AutoCaptionColor(textColor, PickTextColor(host != nullptr ? host->backgroundDC : nullptr, rect));
}

std::uint32_t DuiTextControl::TextColor(std::optional<std::uint32_t> value) {
  return StoreAndRepaint(*this, textColor, value);
}

int DuiTextControl::TextEffect(std::optional<int> value) { return StoreAndRepaint(*this, textEffect, value); }

std::uint32_t DuiTextControl::EffectColor(std::optional<std::uint32_t> value) {
  return StoreAndRepaint(*this, effectColor, value);
}

int DuiTextControl::AutoTextColor(std::optional<int> value) { return StoreAndRepaint(*this, autoTextColor, value); }

void DuiTextControl::ReplaceFont(Gdiplus::GpFont* newFont) {
  // The new font is taken first so that MeasureText measures with it.
  font.Reset(newFont);
  MeasureText();
  Invalidate();
}

Text DuiTextControl::FontName(std::optional<Text> face) {
  if (face) ReplaceFont(CreateFontLike(font.get(), *face, std::nullopt, std::nullopt));
  return GetFontFaceName(font.get());
}

int DuiTextControl::FontStyle(std::optional<int> style) {
  if (style) ReplaceFont(CreateFontLike(font.get(), std::nullopt, std::nullopt, *style));
  return GetFontStyle(font.get());
}

int DuiTextControl::FontSize(std::optional<int> pixels) {
  if (pixels) ReplaceFont(CreateFontLike(font.get(), std::nullopt, static_cast<float>(*pixels), std::nullopt));
  return static_cast<int>(GetFontSize(font.get()));
}

Gdiplus::GpFont* DuiTextControl::Font(std::optional<Gdiplus::GpFont*> value) {
  // The given pointer is taken over even when it is null.
  if (value) ReplaceFont(*value);
  return font.get();
}

Gdiplus::GpStringFormat* DuiTextControl::TextFormat(std::optional<Gdiplus::GpStringFormat*> value) {
  if (value) {
    // Taking over the format already held must not delete it.
    if (*value != stringFormat.get()) stringFormat.reset(*value);
    MeasureText();
    Invalidate();
  }
  return stringFormat.get();
}

// After this the control holds no font, and the text calls that read the font get 0.
void DuiTextControl::ReleaseFont() { font.Release(); }
