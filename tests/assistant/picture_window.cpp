/*
 * Puts a topmost window on screen that paints a BitmapObject from a 32-bit top-down copy of its
 * pixels. The constructor blocks until the screen shows that picture. The window procedure finds
 * its PictureWindow through the pointer stored at WM_NCCREATE and draws on WM_PAINT with
 * SetDIBitsToDevice. WaitForPicture decides the picture is shown when five screen pixels match it
 * within a small tolerance. PumpMessages dispatches pending messages for a short while so that
 * other windows get painted.
 */
#include "picture_window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

const wchar_t PictureWindowClass[] = L"TqTestPictureWindow";
// If the picture is still not on screen after this many milliseconds, WaitForPicture throws.
constexpr ULONGLONG PictureWaitLimitMs = 10000;

constexpr int ColourTolerance = 8;  // a display of less than 24 bits rounds colours

// Compares only the three low bytes of the COLORREFs (red, green, blue) and ignores the top byte.
// For example, 0x0080FF00 and 0x0088F808 differ by 8, 7 and 8, so they count as near.
bool NearColour(COLORREF a, COLORREF b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > ColourTolerance)
      return false;
  }
  return true;
}

// Whether the window's client area shows the picture at its corners and its centre.
bool ShowsPicture(HWND window, const BitmapObject& picture) {
  RECT client{};
  GetClientRect(window, &client);
  // Samples stay 2 to 3 pixels inside the area that both the client area and the picture cover.
  // For a 100 x 60 picture in a 100 x 60 client area, the samples are (2,2), (97,2), (2,57),
  // (97,57) and (48,28).
  const int right = std::min<int>(client.right, picture.width) - 3;
  const int bottom = std::min<int>(client.bottom, picture.height) - 3;
  // An area too small to sample counts as not shown, so the wait goes on until its limit.
  if (right < 2 || bottom < 2) return false;
  const HDC dc = GetDC(window);
  bool shown = true;
  for (const POINT point : {POINT{2, 2}, POINT{right, 2}, POINT{2, bottom}, POINT{right, bottom},
                            POINT{right / 2, bottom / 2}}) {
    // GetPixel on the window's DC reads what is on screen, so a window that is covered or not yet
    // painted fails here.
    if (!NearColour(GetPixel(dc, point.x, point.y), BitmapGetPixel(picture, point.x, point.y))) shown = false;
  }
  ReleaseDC(window, dc);
  return shown;
}

}  // namespace

PictureWindow::PictureWindow(const Text& gbkTitle, const BitmapObject& picture, DWORD style) : picture_(picture) {
  info_.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info_.bmiHeader.biWidth = picture.width;
  // A negative height makes the DIB top-down, so element 0 of pixels_ is the top-left pixel.
  info_.bmiHeader.biHeight = -picture.height;
  info_.bmiHeader.biPlanes = 1;
  info_.bmiHeader.biBitCount = 32;
  info_.bmiHeader.biCompression = BI_RGB;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t colour = BitmapGetPixel(picture, x, y);  // 0x00BBGGRR to 0x00RRGGBB
      // Swaps the red and blue bytes, from BitmapGetPixel's order into the byte order that a
      // BI_RGB DIB expects.
      pixels_.push_back((colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF));
    }
  }
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = PictureWindowClass;
  RegisterClassW(&windowClass);
  // Passing this as the creation parameter lets Procedure find the object. The window is exactly
  // the picture's size, so with WS_POPUP the client area equals the picture.
  window_.reset(CreateWindowExW(WS_EX_TOPMOST, PictureWindowClass, GbkToWide(gbkTitle).c_str(), style,
                                PictureWindowLeft, PictureWindowTop, picture.width, picture.height, nullptr,
                                nullptr, windowClass.hInstance, this));
  // The window is shown without taking activation, and UpdateWindow sends its first WM_PAINT at
  // once.
  ShowWindow(window_.get(), SW_SHOWNOACTIVATE);
  UpdateWindow(window_.get());
  WaitForPicture();
}

void PictureWindow::WaitForPicture() const {
  const ULONGLONG start = GetTickCount64();
  while (!ShowsPicture(window_.get(), picture_)) {
    if (GetTickCount64() - start > PictureWaitLimitMs) {
      throw std::runtime_error("the picture window never showed its picture within " +
                               std::to_string(PictureWaitLimitMs) + " ms");
    }
    MSG msg;
    // Dispatches every pending message of this thread, then waits 10 ms before checking the screen
    // again.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}

LRESULT CALLBACK PictureWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE carries the constructor's pointer, and it is kept in the window's user data for
  // WM_PAINT.
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (message == WM_PAINT) {
    const auto* self = reinterpret_cast<const PictureWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    // BeginPaint and EndPaint run even without the object, which validates the update region so
    // that WM_PAINT is not sent again.
    if (self) {
      // The row count comes back from the negated biHeight, and the whole DIB is copied to the
      // client origin.
      const auto height = static_cast<UINT>(-self->info_.bmiHeader.biHeight);
      SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(self->info_.bmiHeader.biWidth), height, 0, 0, 0, height,
                        self->pixels_.data(), &self->info_, DIB_RGB_COLORS);
    }
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Twenty rounds of draining the queue, each followed by a 10 ms sleep: at least 200 ms in all.
void PumpMessages() {
  for (int round = 0; round < 20; ++round) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}
