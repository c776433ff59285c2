#pragma once
// The picture of a window's whole rectangle (title bar and borders included).

#include <windows.h>

#include "runtime/text.h"

// 24-bit BMP file bytes, rows bottom-up padded to 4 bytes; empty when the handle is not a
// window or the picture cannot be taken. Parts of the window that are covered or off screen
// come out as the screen shows them.
ByteSet CaptureWindowImage(HWND window);
