/*
 * Converts between GBK, UTF-16 and UTF-8 with the Win32 conversion calls: each call first asks for
 * the needed length with a null buffer, then converts into a string of exactly that length.
 * GbkFromUtf8 goes through UTF-16 and reuses WideToGbk.
 */
#include "text.h"

#include <windows.h>

std::wstring GbkToWide(std::string_view gbk) {
  // Returned early because the conversion calls treat a zero input length as an error.
  if (gbk.empty()) return {};
  // The calls take int lengths, so the size is narrowed here.
  const int size = static_cast<int>(gbk.size());
  const int length = MultiByteToWideChar(GbkCodePage, 0, gbk.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(GbkCodePage, 0, gbk.data(), size, wide.data(), length);
  return wide;
}

Text WideToGbk(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(GbkCodePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  Text gbk(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(GbkCodePage, 0, wide.data(), size, gbk.data(), length, nullptr, nullptr);
  return gbk;
}

Text GbkFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return WideToGbk(wide);
}
