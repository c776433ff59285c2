#include "runtime/desktop/desktop.h"

#include <shellapi.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr int OpaqueAlpha = 255;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

void SetWindowAlpha(HWND window, int alpha) {
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (!(style & WS_EX_LAYERED)) SetWindowLongPtrW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(std::clamp(alpha, 0, OpaqueAlpha)), LWA_ALPHA);
}

bool IsWebAddress(const Text& address) {
  std::string_view rest;
  for (std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithIgnoringCase(address, scheme)) rest = std::string_view(address).substr(scheme.size());
  }
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F;
  });
}

void OpenWebPage(const Text& address) {
  if (!IsWebAddress(address)) return;
  ShellExecuteW(nullptr, L"open", GbkToWide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
