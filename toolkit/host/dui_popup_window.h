#pragma once
// What the toolkit's popup windows (popup menus and message boxes) share: the window properties
// that mark them and tie a menu cascade together, and the message hook both bind.

#include <windows.h>

inline constexpr char WindowFlagsProperty[] = "Tq_Wnd_Flags";
inline constexpr char MessageBoxIconProperty[] = "Tq_DirectUI_MsgBox";
inline constexpr char PopupHostProperty[] = "Tq_DirectUI_Host";
inline constexpr char PopupSubProperty[] = "Tq_DirectUI_Sub";
inline constexpr char PopupActiveProperty[] = "Tq_DirectUI_Act";
inline constexpr char PopupEventProperty[] = "Tq_DirectUI_Event";

// Values of WindowFlagsProperty.
inline constexpr int PopupMenuWindowFlags = 1;
inline constexpr int MessageBoxWindowFlags = 3;

// The window's WindowFlagsProperty; 0 when it has none.
int WindowFlags(HWND window);

// The host message routine of popup windows; forwards to DuiWindowMessageHook.
LRESULT PopupMessageRoutine(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// A menu closes its cascade when activation leaves it and takes plain keys as accelerators; any
// popup closes on Esc and forgets its properties when destroyed. Always DuiNotHandled, so the
// host goes on with its own handling.
LRESULT DuiWindowMessageHook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
