/*
 * Binds the toolkit's popup menus and message boxes to the host. The hook reads the window's flag
 * property on every message. It closes a menu cascade when activation leaves it and treats a
 * menu's plain keys as accelerators. It also closes any popup on Esc and removes the popup's
 * properties when the window is destroyed.
 */
#include "toolkit/host/dui_popup_window.h"

#include "toolkit/core/dui_messages.h"

// The flag is stored as the property's handle value, so a window without the property reads as 0.
int WindowFlags(HWND window) { return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(window, WindowFlagsProperty))); }

LRESULT PopupMessageRoutine(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DuiWindowMessageHook(window, message, wparam, lparam);
}

LRESULT DuiWindowMessageHook(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  const int flags = WindowFlags(window);
  switch (message) {
    case WM_ACTIVATE:
      if (wparam == 0 && flags == PopupMenuWindowFlags) {
        // Activation moving to a window outside the menu cascade closes the whole cascade.
        const auto activated = reinterpret_cast<HWND>(lparam);
        const auto topPopup = static_cast<HWND>(GetPropA(window, PopupHostProperty));
        if (GetPropA(activated, PopupHostProperty) == nullptr && topPopup != nullptr) {
          PostMessageW(topPopup, WM_CLOSE, 0, 0);
        }
      }
      break;
    case WM_KEYDOWN:
      // Menu accelerators answer plain keys as if Alt were held.
      if (flags == PopupMenuWindowFlags) SendMessageW(window, WM_SYSKEYDOWN, wparam, lparam);
      if (wparam == VK_ESCAPE) PostMessageW(window, WM_CLOSE, 0, 0);
      break;
    case WM_DESTROY:
      if (flags == PopupMenuWindowFlags) {
        RemovePropA(window, PopupHostProperty);
        RemovePropA(window, PopupSubProperty);
        RemovePropA(window, PopupActiveProperty);
        RemovePropA(window, PopupEventProperty);
      } else if (flags == MessageBoxWindowFlags) {
        RemovePropA(window, MessageBoxIconProperty);
      }
      // The flag property is removed for every popup kind, not only menus and message boxes.
      RemovePropA(window, WindowFlagsProperty);
      break;
    default:
      break;
  }
  return DuiNotHandled;
}
