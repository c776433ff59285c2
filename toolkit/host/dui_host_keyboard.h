#pragma once
// Keyboard rules of the host that need no window: which controls the Tab key stops at, where it
// goes next, and which accelerator a key with Alt matches.

#include <windows.h>

class DuiControl;

inline constexpr WPARAM DuiTabKey = VK_TAB;
inline constexpr WPARAM DuiEnterKey = VK_RETURN;
inline constexpr WPARAM DuiSpaceKey = VK_SPACE;

// A visible, focusable, enabled control that is not a caption button.
bool IsTabStop(const DuiControl* control);

// The control Tab moves the focus to, or nullptr when the focus stays. The walk follows sibling
// links only and wraps to first after a control without a next sibling; Shift makes no difference.
DuiControl* NextTabStop(DuiControl* focused, DuiControl* first, DuiControl* last);

// True when the virtual key is the key of the registered character (its low byte): a letter in
// either case matches its letter key (n and N both match the N key, 78), a digit its digit key.
// Every other key (function, numpad, OEM) matches no accelerator.
bool AcceleratorMatches(int charCode, WPARAM virtualKey);

// Gives the host window the system keyboard focus. The window that had it is told first with a
// WM_KILLFOCUS of its own; nothing is sent when the window has the focus already.
void TakeKeyboardFocus(HWND window);
