/*
 * Holds a menu's item records and width, and hands both to RunPopupMenu to show them. The index
 * accessors turn 1-based indices into vector slots. On an out-of-range index they return false, 0
 * or an empty value and change nothing.
 */
#include "toolkit/menu/dui_popup_menu.h"

#include "toolkit/menu/dui_menu_window.h"

std::unique_ptr<DuiPopupMenu> DuiPopupMenu::Clone() const {
  return std::make_unique<DuiPopupMenu>(*this);
}

// Width 0 makes the sub-menu measure its texts; x and y are unused because the sub-menu places
// itself beside the focused item.
void DuiPopupMenu::PopupAsSubMenu(HWND window) { RunPopupMenu(window, 0, 0, 0, &items, 0); }

void DuiPopupMenu::PopupAt(HWND owner, int x, int y) { RunPopupMenu(owner, x, y, width, &items, 1); }

void DuiPopupMenu::AddItem(const Text& text, const ByteSet& icon, int value, int kind,
                           int sendsCommand, DuiMenuCommand command, Argb textColor,
                           int textEffect, Argb effectColor) {
  items.push_back(DuiMenuItemData{text, icon, value, kind, sendsCommand, std::move(command),
                                  textColor, textEffect, effectColor});
}

bool DuiPopupMenu::IsValidIndex(int index) const {
  // Rejects 0 and negative indices; on an empty list every index fails.
  return index >= 1 && static_cast<size_t>(index) <= items.size();
}

DuiMenuItemData* DuiPopupMenu::Item(int index) {
  return IsValidIndex(index) ? &items[static_cast<size_t>(index) - 1] : nullptr;
}

bool DuiPopupMenu::RemoveItem(int index) {
  if (!IsValidIndex(index)) return false;
  // The items after it move down by one index.
  items.erase(items.begin() + (index - 1));
  return true;
}

void DuiPopupMenu::Clear() { items.clear(); }

// A stored value of 0 cannot be told apart from an invalid index by the result.
int DuiPopupMenu::ItemValue(int index, std::optional<int> value) {
  DuiMenuItemData* item = Item(index);
  if (!item) return 0;
  // The value is written only when one is given; the result is the value after the update.
  if (value) item->value = *value;
  return item->value;
}

Text DuiPopupMenu::ItemText(int index, std::optional<Text> text) {
  DuiMenuItemData* item = Item(index);
  if (!item) return {};
  if (text) item->text = std::move(*text);
  return item->text;
}

ByteSet DuiPopupMenu::ItemIcon(int index, std::optional<ByteSet> icon) {
  DuiMenuItemData* item = Item(index);
  if (!item) return {};
  if (icon) item->icon = std::move(*icon);
  return item->icon;
}

void DuiPopupMenu::SetWidth(int newWidth) { width = newWidth; }

DuiPopupMenu* DuiPopupMenu::GetObjectRef() { return this; }
