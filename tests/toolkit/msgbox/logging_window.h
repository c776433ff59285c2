/*
 * Creates a hidden WS_POPUP window and records each message its procedure receives, in order, for
 * tests to inspect. The class is registered once per process. The object's pointer travels as the
 * create parameter, is stored in GWLP_USERDATA at WM_NCCREATE, and is cleared at WM_NCDESTROY.
 * Messages that arrive before WM_NCCREATE or after WM_NCDESTROY are not logged. If class
 * registration fails, no window is made and get() returns null.
 */
#pragma once
// A hidden top-level window that logs the messages it receives.

#include <windows.h>

#include <algorithm>
#include <vector>

#include "tests/support/window_class.h"
class LoggingWindow {
 public:
  // The place is given as left, top, right and bottom, and is converted to a width and a height
  // for CreateWindowExW.
  explicit LoggingWindow(RECT place = RECT{0, 0, 100, 100}) {
    static const bool registered = RegisterTestWindowClass(ClassName, Procedure);
    if (registered) {
      window_ = CreateWindowExW(0, ClassName, L"", WS_POPUP, place.left, place.top, place.right - place.left,
                                place.bottom - place.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    }
  }
  ~LoggingWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
  }
  LoggingWindow(const LoggingWindow&) = delete;
  LoggingWindow& operator=(const LoggingWindow&) = delete;

  HWND get() const { return window_; }
  const std::vector<MSG>& log() const { return log_; }
  int Count(UINT message) const {
    return static_cast<int>(std::count_if(log_.begin(), log_.end(), [message](const MSG& m) { return m.message == message; }));
  }

 private:
  static constexpr wchar_t ClassName[] = L"TqMessageBoxTestWindow";
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    }
    if (auto* self = reinterpret_cast<LoggingWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      // Only the window, message and parameters are kept. The time and point stay zero.
      self->log_.push_back(MSG{window, message, wparam, lparam, 0, {}});
      // Clears the pointer after the last message, so a late message cannot reach a destroyed
      // object.
      if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }
  HWND window_ = nullptr;
  std::vector<MSG> log_;
};
