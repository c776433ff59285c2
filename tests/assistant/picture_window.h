#pragma once
// A borderless, topmost window on screen that shows a picture, standing in for the game's
// window: captures of it read back the picture.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "runtime/bitmap/bitmap_object.h"
#include "runtime/text.h"
#include "runtime/win_handles.h"

inline constexpr int PictureWindowLeft = 40;
inline constexpr int PictureWindowTop = 30;

class PictureWindow {
 public:
  PictureWindow(const Text& gbkTitle, const BitmapObject& picture, DWORD style = WS_POPUP);
  PictureWindow(const PictureWindow&) = delete;
  PictureWindow& operator=(const PictureWindow&) = delete;
  HWND get() const { return window_.get(); }
  void Close() { window_.reset(); }
  // Dispatches messages until the window shows the picture, as after it was restored; throws if
  // it never does, so that no capture is taken of a window not yet painted.
  void WaitForPicture() const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  BitmapObject picture_;
  BITMAPINFO info_{};
  std::vector<std::uint32_t> pixels_;  // top-down 32-bit rows
  UniqueWindow window_;
};

// Dispatches what is pending for a moment, so that windows get painted.
void PumpMessages();
