#include "toolkit/core/gdiplus_text.h"

std::wstring AnsiToWide(std::string_view text, UINT codePage) {
  if (text.empty()) return {};
  const int units =
      MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (units <= 0) return {};
  std::wstring wide(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
  return wide;
}

Text WideToAnsi(std::wstring_view wide, UINT codePage) {
  // A caller's buffer may carry its terminator (and whatever follows); the text ends there.
  wide = wide.substr(0, wide.find(L'\0'));
  if (wide.empty()) return {};
  const int bytes = WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                                        nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  Text text(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), bytes,
                      nullptr, nullptr);
  return text;
}

bool MeasureTextAnsi(Gdiplus::GpGraphics* graphics, const Text& text, Gdiplus::GpFont* font,
                     Gdiplus::GpStringFormat* format, const RectF* layout, RectF* out) {
  const std::wstring wide = AnsiToWide(text);
  if (wide.empty()) return false;
  const RectF layoutRect = layout ? *layout : RectF{};
  const Gdiplus::RectF gdiLayout(layoutRect.x, layoutRect.y, layoutRect.width, layoutRect.height);
  Gdiplus::RectF bounds;
  if (Gdiplus::DllExports::GdipMeasureString(graphics, wide.c_str(), -1, font, &gdiLayout, format,
                                             &bounds, nullptr, nullptr) != Gdiplus::Ok) {
    return false;
  }
  if (out) *out = RectF{bounds.X, bounds.Y, bounds.Width, bounds.Height};
  return true;
}
