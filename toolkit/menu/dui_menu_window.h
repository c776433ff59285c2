#pragma once
// The popup-menu window: one run of a menu from its window's creation to its destruction, the
// window properties that tie the windows of a cascade together, and its background painting.

#include <windows.h>

#include <optional>
#include <vector>

#include "runtime/gdiplus_api.h"
// The window properties of a menu cascade, shared with the message hook that clears them.
#include "toolkit/host/dui_popup_window.h"
#include "toolkit/menu/dui_menu_item_data.h"

class DuiControl;

inline constexpr char DuiMenuCaption[] = "Tq_DirectUI_Menu";
inline constexpr int DuiMenuShowPlain = 0;
inline constexpr int DuiMenuAnimationRight = 3;  // shown when opened to the right, closed when to the left
inline constexpr int DuiMenuAnimationLeft = 4;   // shown when opened to the left, closed when to the right
inline constexpr int DuiSubMenuShowMs = 100;

// Builds, shows and runs one menu window until it is gone. window is the owner (top menu) or
// the menu window the sub-menu opens from; the records are copied first.
void RunPopupMenu(HWND window, int x, int y, int width, const std::vector<DuiMenuItemData>* items, int topLevel);

// The control of window's host under the screen point (x, y), or under the cursor when x is
// not given; nullptr when the window has no host or no control is there.
DuiControl* ControlUnderCursor(HWND window, std::optional<int> x = std::nullopt, int y = 0);

void MenuPaintRoutine(HWND window, Gdiplus::GpGraphics* graphics, int width, int height);
// The panel, its shadow rings and the icon column.
void PaintMenuBackground(HWND window, Gdiplus::GpGraphics* graphics, int width, int height);
