// A process that owns one hidden top-level window titled by its first argument, for tests of
// the window search's process-name criterion. It ends when the window is closed, or after a
// minute in case nobody closes it.

#include <windows.h>

#include <string>

namespace {

constexpr UINT_PTR GiveUpTimer = 1;
constexpr UINT GiveUpAfterMs = 60000;

LRESULT CALLBACK HelperWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == GiveUpTimer) DestroyWindow(window);
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = HelperWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"TqWindowOwnerHelper";
  if (!RegisterClassW(&windowClass)) return 3;
  const HWND window = CreateWindowExW(0, windowClass.lpszClassName, argv[1], WS_POPUP, 0, 0, 50, 50, nullptr,
                                      nullptr, windowClass.hInstance, nullptr);
  if (!window) return 4;
  SetTimer(window, GiveUpTimer, GiveUpAfterMs, nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
