#include "picture_window.h"

namespace {

const wchar_t PictureWindowClass[] = L"TqTestPictureWindow";

}  // namespace

PictureWindow::PictureWindow(const Text& gbkTitle, const BitmapObject& picture, DWORD style) {
  info_.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info_.bmiHeader.biWidth = picture.width;
  info_.bmiHeader.biHeight = -picture.height;
  info_.bmiHeader.biPlanes = 1;
  info_.bmiHeader.biBitCount = 32;
  info_.bmiHeader.biCompression = BI_RGB;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t colour = BitmapGetPixel(picture, x, y);  // 0x00BBGGRR to 0x00RRGGBB
      pixels_.push_back((colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF));
    }
  }
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = PictureWindowClass;
  RegisterClassW(&windowClass);
  window_.reset(CreateWindowExW(WS_EX_TOPMOST, PictureWindowClass, GbkToWide(gbkTitle).c_str(), style,
                                PictureWindowLeft, PictureWindowTop, picture.width, picture.height, nullptr,
                                nullptr, windowClass.hInstance, this));
  ShowWindow(window_.get(), SW_SHOWNOACTIVATE);
  UpdateWindow(window_.get());
  PumpMessages();
}

LRESULT CALLBACK PictureWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (message == WM_PAINT) {
    const auto* self = reinterpret_cast<const PictureWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    if (self) {
      const auto height = static_cast<UINT>(-self->info_.bmiHeader.biHeight);
      SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(self->info_.bmiHeader.biWidth), height, 0, 0, 0, height,
                        self->pixels_.data(), &self->info_, DIB_RGB_COLORS);
    }
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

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
