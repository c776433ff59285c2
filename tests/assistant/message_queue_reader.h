#pragma once
// A hidden window of the test's own thread that receives posted messages, and the reading of
// what was posted to it.

#include <windows.h>

#include <vector>

#include "runtime/win_handles.h"

struct PostedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const PostedMessage&) const = default;
};

inline UniqueWindow CreateReceiverWindow(const wchar_t* title = L"posted message receiver") {
  return UniqueWindow(CreateWindowExW(0, L"STATIC", title, WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr));
}

// Everything posted to the window so far (nullptr: to any window of this thread or to the thread
// itself), in order, taken off the queue. Input that the system queues for a window on screen
// (the pointer over it) is no posted message and stays.
inline std::vector<PostedMessage> TakePostedMessages(HWND window) {
  std::vector<PostedMessage> posted;
  MSG msg;
  while (PeekMessageW(&msg, window, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) {
    if (msg.message == WM_PAINT || msg.message == WM_TIMER) {
      DispatchMessageW(&msg);
      continue;
    }
    posted.push_back({msg.message, msg.wParam, msg.lParam});
  }
  return posted;
}
