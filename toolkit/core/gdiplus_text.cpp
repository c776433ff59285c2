/*
 * Converts between code-page Text and the UTF-16 that GDI+ takes, splits text into lines and
 * measures it. MeasureTextAnsi hands the whole text to GDI+ once. MeasureTextLines does the same
 * for a text without breaks. For several lines, it measures each line in a zero-height layout and
 * builds the box from the widest line and one font height per line. Both return false and leave
 * *out alone when the text converts to nothing.
 */
#include "toolkit/core/gdiplus_text.h"

#include <algorithm>

std::wstring AnsiToWide(std::string_view text, UINT codePage) {
  if (text.empty()) return {};
  // Two passes: the first gets the length in UTF-16 units, the second fills a string of exactly
  // that length. Since the input length is explicit, no terminator is counted or written.
  const int units =
      MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  // An invalid code page or bytes that cannot be converted give an empty result, not an error.
  if (units <= 0) return {};
  std::wstring wide(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
  return wide;
}

Text WideToAnsi(std::wstring_view wide, UINT codePage) {
  // A caller's buffer may carry its terminator (and whatever follows); the text ends there.
  wide = wide.substr(0, wide.find(L'\0'));
  // Example: a LOGFONT buffer holding L"Arial" followed by NULs is cut to L"Arial" before
  // conversion.
  if (wide.empty()) return {};
  const int bytes = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                        nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  Text text(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), bytes,
                      nullptr, nullptr);
  return text;
}

std::vector<std::wstring_view> SplitTextLines(std::wstring_view text) {
  std::vector<std::wstring_view> lines;
  std::size_t start = 0;
  // Example: L"a\r\nb\rc\n" yields "a", then "b" (the LF after CR is skipped), then "c". The final
  // push adds "" after the trailing LF, giving four lines.
  for (std::size_t at = text.find_first_of(L"\r\n"); at != std::wstring_view::npos;
       at = text.find_first_of(L"\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 1;
    if (text[at] == L'\r' && start < text.size() && text[start] == L'\n') ++start;
  }
  lines.push_back(text.substr(start));
  return lines;
}

bool MeasureLine(Gdiplus::GpGraphics* graphics, std::wstring_view line, Gdiplus::GpFont* font,
                 Gdiplus::GpStringFormat* format, const Gdiplus::RectF& layout, Gdiplus::RectF& bounds) {
  // bounds is preset to the layout corner, so an empty line reports 0 x 0 there without calling
  // GDI+.
  bounds = Gdiplus::RectF(layout.X, layout.Y, 0, 0);
  if (line.empty()) return true;
  // A view from SplitTextLines is not NUL-terminated, so a terminated copy is made. The length -1
  // then lets GDI+ read up to that terminator.
  return Gdiplus::DllExports::GdipMeasureString(graphics, std::wstring(line).c_str(), -1, font, &layout, format,
                                                &bounds, nullptr, nullptr) == Gdiplus::Ok;
}

namespace {

Gdiplus::RectF GdiLayout(const RectF* layout) {
  // A missing layout becomes all zeros, the no-wrap, no-clip case.
  const RectF layoutRect = layout ? *layout : RectF{};
  return Gdiplus::RectF(layoutRect.x, layoutRect.y, layoutRect.width, layoutRect.height);
}

}  // namespace

bool MeasureTextAnsi(Gdiplus::GpGraphics* graphics, const Text& text, Gdiplus::GpFont* font,
                     Gdiplus::GpStringFormat* format, const RectF* layout, RectF* out) {
  const std::wstring wide = AnsiToWide(text);
  // An empty text and a failed conversion both end here with false.
  if (wide.empty()) return false;
  Gdiplus::RectF bounds;
  if (!MeasureLine(graphics, wide, font, format, GdiLayout(layout), bounds)) return false;
  if (out) *out = RectF{bounds.X, bounds.Y, bounds.Width, bounds.Height};
  return true;
}

bool MeasureTextLines(Gdiplus::GpGraphics* graphics, const Text& text, Gdiplus::GpFont* font,
                      Gdiplus::GpStringFormat* format, const RectF* layout, RectF* out) {
  const std::wstring wide = AnsiToWide(text);
  if (wide.empty()) return false;
  const std::vector<std::wstring_view> lines = SplitTextLines(wide);
  const Gdiplus::RectF gdiLayout = GdiLayout(layout);
  // A text without breaks keeps the caller's full layout, so it measures exactly as
  // MeasureTextAnsi would.
  if (lines.size() == 1) {
    Gdiplus::RectF bounds;
    if (!MeasureLine(graphics, wide, font, format, gdiLayout, bounds)) return false;
    if (out) *out = RectF{bounds.X, bounds.Y, bounds.Width, bounds.Height};
    return true;
  }
  // Each line alone: a break is never measured as a glyph, nor does it end the layout early.
  Gdiplus::REAL lineHeight = 0;
  // The font height in this graphics' units is the height of one line.
  if (Gdiplus::DllExports::GdipGetFontHeight(font, graphics, &lineHeight) != Gdiplus::Ok) return false;
  // The caller's width is kept, so a long line wraps as before; the height is 0 for every line.
  const Gdiplus::RectF lineLayout(gdiLayout.X, gdiLayout.Y, gdiLayout.Width, 0);
  Gdiplus::REAL widest = 0;
  for (std::wstring_view line : lines) {
    Gdiplus::RectF lineBounds;
    if (!MeasureLine(graphics, line, font, format, lineLayout, lineBounds)) return false;
    widest = std::max(widest, lineBounds.Width);
  }
  // Example: three lines at a height of 16.5 give 49.5. The x and y come from the layout, not from
  // the measured bounds.
  const auto height = lineHeight * static_cast<Gdiplus::REAL>(lines.size());
  if (out) *out = RectF{gdiLayout.X, gdiLayout.Y, widest, height};
  return true;
}
