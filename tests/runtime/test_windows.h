#pragma once
// Plain hidden windows for tests, with a procedure that records what reaches it.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/win_handles.h"
#include "tests/support/window_class.h"

struct RecordedMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// Every message of interest that reached a RecordingWindow, in arrival order (UI thread only).
inline std::vector<RecordedMessage>& MessageRecord() {
  static std::vector<RecordedMessage> record;
  return record;
}

inline LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HOTKEY || message >= WM_USER) MessageRecord().push_back({window, message, wParam, lParam});
  return DefWindowProcW(window, message, wParam, lParam);
}

inline UniqueWindow CreateRecordingWindow(HWND parent = nullptr) {
  static const bool registered = RegisterTestWindowClass(L"TqTestRecordingWindow", RecordingProcedure);
  (void)registered;
  const DWORD style = parent ? WS_CHILD : WS_POPUP;
  return UniqueWindow(CreateWindowExW(0, L"TqTestRecordingWindow", L"", style, 0, 0, 100, 100, parent, nullptr,
                                      GetModuleHandleW(nullptr), nullptr));
}

// Dispatches what is queued for this thread.
inline void PumpMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
