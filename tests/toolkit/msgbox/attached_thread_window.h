#pragma once
// A window on a thread of its own whose input is attached to the creating thread's, as the
// window of an input method or an accessibility tool is once its thread attaches its input to
// ours: both threads then share one active window and one focus.

#include <windows.h>

#include <future>
#include <thread>

#include "tests/support/window_class.h"
class AttachedThreadWindow {
 public:
  AttachedThreadWindow() : attachedTo_(GetCurrentThreadId()) {
    std::promise<HWND> created;
    std::future<HWND> window = created.get_future();
    thread_ = std::thread([this, &created] { Run(created); });
    window_ = window.get();
  }
  ~AttachedThreadWindow() {
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    thread_.join();
  }
  AttachedThreadWindow(const AttachedThreadWindow&) = delete;
  AttachedThreadWindow& operator=(const AttachedThreadWindow&) = delete;

  HWND get() const { return window_; }
  bool attached() const { return attached_; }
  // On the window's own thread, as the tool itself would.
  void ActivateAndFocus() const { SendMessageW(window_, ActivateAndFocusMessage, 0, 0); }
  // Back to a queue of its own, before the window goes.
  void Detach() const { SendMessageW(window_, DetachMessage, 0, 0); }

 private:
  static constexpr wchar_t ClassName[] = L"TqAttachedThreadWindow";
  static constexpr UINT ActivateAndFocusMessage = WM_APP + 1;
  static constexpr UINT DetachMessage = WM_APP + 2;

  void Run(std::promise<HWND>& created) {
    static const bool registered = RegisterTestWindowClass(ClassName, Procedure);
    const HWND window = registered ? CreateWindowExW(0, ClassName, L"", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100,
                                                     nullptr, nullptr, GetModuleHandleW(nullptr), this)
                                   : nullptr;
    // The other thread attaches its input to ours.
    if (window != nullptr) attached_ = AttachThreadInput(GetCurrentThreadId(), attachedTo_, TRUE) != 0;
    created.set_value(window);
    if (window == nullptr) return;
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    DetachOnOwnThread();
  }
  void DetachOnOwnThread() {
    if (attached_) AttachThreadInput(GetCurrentThreadId(), attachedTo_, FALSE);
    attached_ = false;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<AttachedThreadWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
      case ActivateAndFocusMessage:
        SetActiveWindow(window);
        SetFocus(window);
        return 0;
      case DetachMessage:
        if (self != nullptr) self->DetachOnOwnThread();
        return 0;
      case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
      default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
  }

  DWORD attachedTo_;
  bool attached_ = false;
  HWND window_ = nullptr;
  std::thread thread_;
};
