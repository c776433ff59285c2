#include "runtime/capture/window_capture.h"

#include <cstring>

#include "runtime/bitmap/bmp_format.h"
#include "runtime/win_handles.h"

namespace {

constexpr int CaptureBitDepth = 24;

}  // namespace

// BitBlt from the window DC rather than PrintWindow: the latter draws nothing for another
// process's window under Wine.
ByteSet CaptureWindowImage(HWND window) {
  if (!IsWindow(window)) return {};
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return {};
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  // The file first: a size it refuses, or memory that cannot be had, needs no picture taken.
  ByteSet file = NewBmpFile(width, height, CaptureBitDepth);
  if (file.empty()) return {};

  WindowDc windowDc(window, GetWindowDC(window));
  if (!windowDc) return {};
  UniqueMemoryDc memoryDc(CreateCompatibleDC(windowDc.get()));
  if (!memoryDc) return {};

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as the BMP file stores it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = CaptureBitDepth;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap section(CreateDIBSection(windowDc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!section || !bits) return {};

  const HGDIOBJ previous = SelectObject(memoryDc.get(), section.get());
  const BOOL copied = BitBlt(memoryDc.get(), 0, 0, width, height, windowDc.get(), 0, 0, SRCCOPY);
  GdiFlush();
  SelectObject(memoryDc.get(), previous);
  if (!copied) return {};

  std::memcpy(file.data() + BmpHeadersSize, bits, file.size() - BmpHeadersSize);
  return file;
}
