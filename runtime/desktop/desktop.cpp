#include "runtime/desktop/desktop.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "runtime/desktop/com_apartment.h"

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

void OpenWebPage(const Text& address) { OpenWebPageThrough(address, ShellExecuteExW); }

void OpenWebPageThrough(const Text& address, const ShellExecuteRoutine& execute) {
  if (!IsWebAddress(address)) return;
  // The shell may hand the launch to extensions that need COM, and the program ends right after
  // this call: the launch must be complete when it returns, or it can be lost with the process.
  const ScopedComApartment apartment;
  const std::wstring file = GbkToWide(address);
  SHELLEXECUTEINFOW request{};
  request.cbSize = sizeof(request);
  // No error or "open with" dialog of the shell: the call waits for it, and the program, its
  // window already faded out, would not end until someone answered it.
  request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  request.lpVerb = L"open";
  request.lpFile = file.c_str();
  request.nShow = SW_SHOWNORMAL;
  execute(&request);  // a failure changes nothing: the program goes on to its end
}
