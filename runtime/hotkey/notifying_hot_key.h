#pragma once
// A hot key registered on an owner window whose every press is forwarded, synchronously and
// before the owner's own procedure sees WM_HOTKEY, to a receiving control as
// HotKeyNotifyMessage with wParam = the hot key's id and lParam = 0.

#include <windows.h>

inline constexpr UINT HotKeyNotifyMessage = 0x8075;
inline constexpr int FirstNotifyingHotKeyId = 33001;

// The new hot key's id (33001 for the first one, then counting up), or 0 when either window is
// not there or the key cannot be registered. The owner is subclassed once, on its first hot key.
int RegisterNotifyingHotKey(HWND owner, HWND receiver, UINT modifiers, UINT virtualKey);
