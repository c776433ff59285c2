#pragma once
// DuiMenuItem: one line of a popup-menu window (a command, a separator or a sub-menu entry).
// It paints its text, icon, check mark and arrow, opens its sub-menu after a hover delay or a
// click, and delivers its command when it is clicked.

#include <windows.h>

#include <optional>

#include "toolkit/core/dui_control.h"
#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/menu/dui_menu_item_data.h"

inline constexpr int DuiMenuItemNormal = 0;
inline constexpr int DuiMenuItemHighlighted = 1;
// Delays of the item's own timer on the menu window (its id is the item itself).
inline constexpr UINT DuiMenuHoverDelayMs = 500;
inline constexpr UINT DuiMenuClickDelayMs = 100;

// Items are not copied: a copy would share the string format, which the first one destroyed
// would delete under the other.
class DuiMenuItem : public DuiControl {
 public:
  DuiMenuItemData data;
  UniqueGpStringFormat stringFormat;

  LRESULT OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) override;
  // Copies the record and creates the item on the menu window; nullptr when that fails.
  virtual DuiMenuItem* Create(HWND menuWindow, int x, int y, int width, int height, const DuiMenuItemData& record,
                              int isVisible = 1);
  // Replaces the record with a copy when one is given (no repaint); returns a copy of it.
  virtual DuiMenuItemData ItemData(std::optional<DuiMenuItemData> record = std::nullopt);
  virtual void Paint(DuiControl* control, int state);
  // Raises DuiSiblingNotice at every other menu item among the item's siblings.
  virtual void NotifySiblings(DuiControl* control);

 private:
  void OnMouseEnter();
  void OnClick();
  void DeliverCommand();
  void OnTimer();
};
