#pragma once
// What the text controls (push button, label, menu items) share: font metrics, the caption's
// accelerator, the font a control holds and the measuring of a caption.

#include <optional>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/core/rect_f.h"

// Black at alpha 120: the dashed frame around a text control that shows the keyboard focus.
inline constexpr std::uint32_t FocusFrameColor = 0x78000000;

// Black at alpha 210: the caption colour when none is given.
inline constexpr std::uint32_t DuiDefaultTextColor = 0xD2000000;
inline constexpr int DuiDefaultCaptionFontSize = 12;

float GetFontHeight(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font);
float GetFontSize(Gdiplus::GpFont* font);
int GetFontStyle(Gdiplus::GpFont* font);

// The accelerator code of a caption: the byte after its first "&" as a signed 8-bit value; 0
// when there is no "&" or it is the last byte.
int MnemonicCode(const Text& caption);
// Tells the control's host which character is the control's accelerator; code 0 removes it.
// False when the control has no host window or the host does not answer 1.
bool RegisterMnemonic(DuiControl* control, const Text& caption);

// A control's font: the shared default font, which is never deleted, or one the control owns.
class DuiControlFont {
 public:
  DuiControlFont() = default;
  ~DuiControlFont() { Release(); }
  DuiControlFont(const DuiControlFont&) = delete;
  DuiControlFont& operator=(const DuiControlFont&) = delete;

  Gdiplus::GpFont* get() const { return font_; }
  // Takes the font over; the old one is released unless it is the same font.
  void Reset(Gdiplus::GpFont* font);
  // Deletes the font unless it is the default font, and forgets it so it is never used again.
  void Release();

 private:
  Gdiplus::GpFont* font_ = nullptr;
};

// The font a text control's Create starts with: the default font when no font option is given,
// otherwise a new font of the face (default: the default font's face), size (default 12 pixels)
// and style (default regular). Null when no font can be made.
Gdiplus::GpFont* CreateCaptionFont(const std::optional<Text>& fontName, const std::optional<int>& fontSize,
                                   const std::optional<int>& fontStyle);
// A new font like current with one property changed; the others are read from current.
Gdiplus::GpFont* CreateFontLike(Gdiplus::GpFont* current, const std::optional<Text>& face,
                                const std::optional<float>& size, const std::optional<int>& style);

// A property setter's common form: store a given value and have the control repainted; the
// current value in every case.
template <typename T>
T StoreAndRepaint(DuiControl& control, T& field, const std::optional<T>& value) {
  if (value) {
    field = *value;
    control.Invalidate();
  }
  return field;
}

// The caption's string format, made without wrapping through a temporary DuiStringFormat that
// hands the format over to the caller.
UniqueGpStringFormat CreateCaptionFormat(int alignment, int trimming, int hotkeyPrefix);

// The caption's width and height, each rounded to the nearest whole pixel (halves away from
// zero); 0 x 0 when it cannot be measured (empty caption, no graphics, no font). A caption drawn
// line by line is measured line by line; any other as GDI+ lays it out.
struct CaptionSize {
  int width = 0;
  int height = 0;
};
enum class CaptionLayout { Whole, LineByLine };
CaptionSize MeasureCaption(Gdiplus::GpGraphics* graphics, const Text& caption, Gdiplus::GpFont* font,
                           Gdiplus::GpStringFormat* format, const RectF& layout,
                           CaptionLayout lines = CaptionLayout::Whole);

// The caption colour: textColor, or white or black with textColor's alpha when the colour is
// chosen against what lies under the control.
std::uint32_t CaptionColor(std::uint32_t textColor, int autoTextColor, HWND hostWindow, const RectF& rect);
std::uint32_t AutoCaptionColor(std::uint32_t textColor, bool darkBackground);

// The push button and the label: a caption drawn in a font and a string format, in a colour and
// with an effect, and the setters they share. A new font or format measures the caption again;
// every change repaints the control.
class DuiTextControl : public DuiControl {
 public:
  Text caption;
  DuiControlFont font;
  UniqueGpStringFormat stringFormat;
  std::uint32_t textColor = 0;
  int textEffect = 0;
  std::uint32_t effectColor = 0;
  int autoTextColor = 0;
  int textWidth = 0;
  int textHeight = 0;

  // Fills textWidth and textHeight from the caption, the font and the format.
  virtual void MeasureText() = 0;
  virtual std::uint32_t TextColor(std::optional<std::uint32_t> value = std::nullopt);
  virtual int TextEffect(std::optional<int> value = std::nullopt);
  virtual std::uint32_t EffectColor(std::optional<std::uint32_t> value = std::nullopt);
  virtual int AutoTextColor(std::optional<int> value = std::nullopt);
  virtual Text FontName(std::optional<Text> face = std::nullopt);
  virtual int FontStyle(std::optional<int> style = std::nullopt);
  virtual int FontSize(std::optional<int> pixels = std::nullopt);
  // The control takes a given font over.
  virtual Gdiplus::GpFont* Font(std::optional<Gdiplus::GpFont*> value = std::nullopt);
  // The control takes a given format over and deletes its old one.
  virtual Gdiplus::GpStringFormat* TextFormat(std::optional<Gdiplus::GpStringFormat*> value = std::nullopt);
  virtual void ReleaseFont();

 private:
  void ReplaceFont(Gdiplus::GpFont* newFont);
};
