#pragma once
// Text conversion for GDI+ and text measuring.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"
#include "toolkit/core/rect_f.h"

// The text in UTF-16 (c_str() gives the terminated form GDI+ takes); empty for an empty text.
std::wstring AnsiToWide(std::string_view text, UINT codePage = GbkCodePage);
// The UTF-16 text as code-page bytes, without a terminating NUL of its own.
Text WideToAnsi(std::wstring_view wide, UINT codePage = GbkCodePage);

// The text's lines, split at CR LF, a lone LF or a lone CR; no line holds a break character, so
// none is ever drawn as a glyph. An empty text is one empty line.
std::vector<std::wstring_view> SplitTextLines(std::wstring_view text);

// One line of text as GdipMeasureString lays it out in layout; an empty line measures 0 x 0 at
// the layout's corner. False on a GDI+ failure.
bool MeasureLine(Gdiplus::GpGraphics* graphics, std::wstring_view line, Gdiplus::GpFont* font,
                 Gdiplus::GpStringFormat* format, const Gdiplus::RectF& layout, Gdiplus::RectF& bounds);

// Measures the text with GdipMeasureString, line breaks and all, as GDI+ lays it out. No layout
// rectangle (or an all-zero one) means no wrapping and no clipping. False for an empty text or a
// GDI+ failure; *out is then unchanged.
bool MeasureTextAnsi(Gdiplus::GpGraphics* graphics, const Text& text, Gdiplus::GpFont* font,
                     Gdiplus::GpStringFormat* format = nullptr, const RectF* layout = nullptr,
                     RectF* out = nullptr);
// The same for text drawn one line at a time (a multi-line label): each line measured alone,
// the widest line's width and one font height per line.
bool MeasureTextLines(Gdiplus::GpGraphics* graphics, const Text& text, Gdiplus::GpFont* font,
                      Gdiplus::GpStringFormat* format = nullptr, const RectF* layout = nullptr,
                      RectF* out = nullptr);
