#pragma once
// A popup menu's list of item records (1-based) and its fixed width.

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "runtime/text.h"
#include "toolkit/menu/dui_menu_item_data.h"

class DuiPopupMenu {
 public:
  std::vector<DuiMenuItemData> items;  // item n of the menu is items[n - 1]
  int width = 0;                       // 0: measured from the texts when the menu opens

  DuiPopupMenu() = default;
  // A deep copy: the copy has records of its own.
  DuiPopupMenu(const DuiPopupMenu&) = default;
  DuiPopupMenu& operator=(const DuiPopupMenu&) = default;
  virtual ~DuiPopupMenu() { Teardown(); }

  virtual std::unique_ptr<DuiPopupMenu> Clone() const;
  // Opens the menu beside the focused item of the menu window and returns when it has closed.
  // A sub-menu is always as wide as its texts.
  virtual void PopupAsSubMenu(HWND window);
  // Opens the menu owned by owner at the screen point, or at the cursor when both are 0, and
  // returns when the whole cascade has closed.
  virtual void PopupAt(HWND owner = nullptr, int x = 0, int y = 0);
  virtual void AddItem(const Text& text = {}, const ByteSet& icon = {}, int value = 0, int kind = 0,
                       int sendsCommand = 0, DuiMenuCommand command = {},
                       Argb textColor = DuiMenuDefaultTextColor, int textEffect = 0,
                       Argb effectColor = 0);
  virtual bool RemoveItem(int index);
  virtual void Clear();
  virtual int ItemValue(int index, std::optional<int> value = std::nullopt);
  virtual Text ItemText(int index, std::optional<Text> text = std::nullopt);
  virtual ByteSet ItemIcon(int index, std::optional<ByteSet> icon = std::nullopt);
  virtual bool IsValidIndex(int index) const;
  // Stored as given; the lower limit of 50 applies when the menu opens.
  virtual void SetWidth(int newWidth);
  virtual DuiPopupMenu* GetObjectRef();

 private:
  void Teardown() { width = 0; }
  DuiMenuItemData* Item(int index);
};
