// The popup menu's item list: adding, removing, reading and writing records, and deep copies.

#include <gtest/gtest.h>

#include "toolkit/menu/dui_popup_menu.h"

namespace {

// Builds three records through AddItem's positional arguments: text, icon bytes, value, kind,
// sendsCommand, command, text colour, text effect and effect colour. The third record sets all of
// them, and the CloneIsADeepCopy test reads its 77 back as command.id.
DuiPopupMenu ThreeItems() {
  DuiPopupMenu menu;
  menu.AddItem("one", {1, 2}, 10);
  menu.AddItem("two", {}, 20, DuiMenuItemSeparator);
  // An integer in the command position lands in command.id. A menu pointer in that position lands
  // in command.subMenu, and a std::function lands in command.routine.
  menu.AddItem("three", {3}, 30, DuiMenuItemCommand, 1, 77, 0xFF112233, 3, 0xFF445566);
  return menu;
}

std::vector<Text> Texts(const DuiPopupMenu& menu) {
  std::vector<Text> texts;
  for (const DuiMenuItemData& item : menu.items) texts.push_back(item.text);
  return texts;
}

TEST(DuiPopupMenu, AddItemAppendsARecordWithDefaults) {
  DuiPopupMenu menu;
  menu.AddItem();
  // Passing &menu in the command position stores it as command.subMenu, so a record can point back
  // at its own menu.
  menu.AddItem("x", {9}, -1, DuiMenuItemSubMenu, 0, &menu, 0x11223344, 4, 0x55667788);
  ASSERT_EQ(menu.items.size(), 2u);
  const DuiMenuItemData& plain = menu.items[0];
  EXPECT_EQ(plain.text, "");
  EXPECT_TRUE(plain.icon.empty());
  EXPECT_EQ(plain.value, 0);
  EXPECT_EQ(plain.kind, DuiMenuItemCommand);
  EXPECT_EQ(plain.sendsCommand, 0);
  EXPECT_EQ(plain.command.id, 0);
  EXPECT_FALSE(plain.command.routine);
  // A record added with no arguments gets this text colour. Every other colour and effect field
  // starts at zero.
  EXPECT_EQ(plain.textColor, 0xD2000000u);
  EXPECT_EQ(plain.textEffect, 0);
  EXPECT_EQ(plain.effectColor, 0u);
  const DuiMenuItemData& full = menu.items[1];
  EXPECT_EQ(full.icon, ByteSet{9});
  EXPECT_EQ(full.value, -1);
  EXPECT_EQ(full.command.subMenu, &menu);
  EXPECT_EQ(full.textColor, 0x11223344u);
  EXPECT_EQ(full.textEffect, 4);
  EXPECT_EQ(full.effectColor, 0x55667788u);
}

// Items are numbered from 1 up to the item count, so with three items only 1, 2 and 3 are valid.
TEST(DuiPopupMenu, IndexesStartAtOne) {
  DuiPopupMenu menu = ThreeItems();
  struct Case {
    int index;
    bool valid;
  };
  for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{3, true},
                        Case{4, false}}) {
    EXPECT_EQ(menu.IsValidIndex(c.index), c.valid) << c.index;
    if (c.valid) continue;
    // An invalid index reads as nothing and changes nothing.
    EXPECT_EQ(menu.ItemValue(c.index, 5), 0);
    EXPECT_EQ(menu.ItemText(c.index, Text("new")), "");
    EXPECT_TRUE(menu.ItemIcon(c.index, ByteSet{7}).empty());
    EXPECT_FALSE(menu.RemoveItem(c.index));
  }
  EXPECT_EQ(Texts(menu), (std::vector<Text>{"one", "two", "three"}));
}

TEST(DuiPopupMenu, ItemAccessorsReadAndStore) {
  DuiPopupMenu menu = ThreeItems();
  EXPECT_EQ(menu.ItemValue(2), 20);
  // Index 2 is items[1]. The written value is returned and kept in the record.
  EXPECT_EQ(menu.ItemValue(2, -1), -1);
  EXPECT_EQ(menu.items[1].value, -1);
  EXPECT_EQ(menu.ItemText(3), "three");
  EXPECT_EQ(menu.ItemText(3, Text("drei")), "drei");
  EXPECT_EQ(menu.ItemIcon(1), (ByteSet{1, 2}));
  // An empty ByteSet counts as a value to store, not as "read only", so it clears the icon.
  EXPECT_EQ(menu.ItemIcon(1, ByteSet{}), ByteSet{});
  EXPECT_TRUE(menu.items[0].icon.empty());
}

TEST(DuiPopupMenu, RemoveItemMovesLaterRecordsDown) {
  struct Case {
    int index;
    std::vector<Text> left;
  };
  // Each case removes one index from a fresh three-item menu. The later records shift down one
  // place, so the list stays in order without a gap.
  const Case cases[] = {
      {1, {"two", "three"}},
      {2, {"one", "three"}},
      {3, {"one", "two"}},
  };
  for (const Case& c : cases) {
    DuiPopupMenu menu = ThreeItems();
    EXPECT_TRUE(menu.RemoveItem(c.index));
    EXPECT_EQ(Texts(menu), c.left) << c.index;
    EXPECT_FALSE(menu.IsValidIndex(3));
  }
  DuiPopupMenu menu = ThreeItems();
  menu.Clear();
  EXPECT_TRUE(menu.items.empty());
  EXPECT_FALSE(menu.IsValidIndex(1));
}

TEST(DuiPopupMenu, CloneIsADeepCopy) {
  DuiPopupMenu menu = ThreeItems();
  // No range check is applied: a negative width is kept, and Clone carries it over.
  menu.SetWidth(-5);  // stored as given
  EXPECT_EQ(menu.width, -5);
  std::unique_ptr<DuiPopupMenu> copy = menu.Clone();
  EXPECT_EQ(copy->width, -5);
  EXPECT_EQ(Texts(*copy), Texts(menu));
  EXPECT_EQ(copy->items[2].command.id, 77);
  EXPECT_EQ(copy->items[2].textColor, 0xFF112233u);

  // Writes to the clone leave the source's texts, icons and item count as they were.
  copy->ItemText(1, Text("changed"));
  copy->ItemIcon(1, ByteSet{8, 8, 8});
  copy->RemoveItem(3);
  EXPECT_EQ(menu.ItemText(1), "one");
  EXPECT_EQ(menu.ItemIcon(1), (ByteSet{1, 2}));
  EXPECT_EQ(menu.items.size(), 3u);
  // GetObjectRef returns the object it is called on, so each copy refers to itself.
  EXPECT_EQ(copy->GetObjectRef(), copy.get());
  EXPECT_EQ(menu.GetObjectRef(), &menu);
}

TEST(DuiPopupMenu, CommandRoutinesTravelWithTheRecord) {
  int calls = 0;
  DuiPopupMenu menu;
  // Wrapping the lambda in std::function selects the routine form of the command argument.
  menu.AddItem("run", {}, 0, DuiMenuItemCommand, 0, std::function<void()>([&calls] { ++calls; }));
  std::unique_ptr<DuiPopupMenu> copy = menu.Clone();
  ASSERT_TRUE(copy->items[0].command.routine);
  // Calling the clone's routine raises the counter captured by reference exactly once.
  copy->items[0].command.routine();
  EXPECT_EQ(calls, 1);
}

}  // namespace
