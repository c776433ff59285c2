#pragma once
// The whole-window alpha a layered window was given; 255 for a window that is not layered, -1
// when the alpha cannot be read.
#include <windows.h>

inline int WindowAlpha(HWND window) {
  if (!(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED)) return 255;
  BYTE alpha = 0;
  return GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr) ? alpha : -1;
}
