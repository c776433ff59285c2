#pragma once
// The record behind one menu item; menus and their items copy it whole.

#include <cstdint>
#include <functional>

#include "runtime/text.h"
#include "toolkit/core/colour.h"

class DuiPopupMenu;

inline constexpr int DuiMenuItemCommand = 0;
inline constexpr int DuiMenuItemSeparator = 1;
inline constexpr int DuiMenuItemSubMenu = 2;
inline constexpr int DuiMenuValueDisabled = -1;
inline constexpr int DuiMenuValueChecked = 4;
inline constexpr Argb DuiMenuDefaultTextColor = 0xD2000000;  // black at alpha 210

// What choosing an item does: a WM_COMMAND identifier (kind 0 sending a command), a routine
// without arguments (kind 0 otherwise) or the menu to open beside it (kind 2).
struct DuiMenuCommand {
  int id = 0;
  std::function<void()> routine;
  DuiPopupMenu* subMenu = nullptr;

  DuiMenuCommand() = default;
  DuiMenuCommand(int commandId) : id(commandId) {}
  DuiMenuCommand(std::function<void()> commandRoutine) : routine(std::move(commandRoutine)) {}
  DuiMenuCommand(DuiPopupMenu* menu) : subMenu(menu) {}
};

struct DuiMenuItemData {
  Text text;      // the character after the first '&' is the mnemonic
  ByteSet icon;   // a whole image file; empty = no icon
  int value = 0;  // -1 disabled, 4 check mark, anything else kept for the caller
  int kind = DuiMenuItemCommand;
  int sendsCommand = 0;
  DuiMenuCommand command;
  Argb textColor = 0;
  int textEffect = 0;
  Argb effectColor = 0;  // 0: chosen from the text colour
};
