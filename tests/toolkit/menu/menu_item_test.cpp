// Menu items on a real hidden host: their pictures (highlight, arrow, check mark, separator),
// their accelerator, and what a click, a mouse entry and their timer do.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/toolkit/controls/control_pixels.h"
#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/menu/dui_menu_item.h"
#include "toolkit/menu/dui_menu_window.h"

namespace {

// A 20 x 20 PNG, opaque red all over.
const ByteSet RedSquarePng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x14, 0x00, 0x00, 0x00, 0x14, 0x08, 0x06, 0x00, 0x00, 0x00, 0x8D, 0x89, 0x1D, 0x0D, 0x00, 0x00, 0x00,
    0x1E, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x9F, 0x9A, 0x98, 0x61, 0xD4, 0xC0,
    0x51, 0x03, 0x47, 0x0D, 0x1C, 0x35, 0x70, 0xD4, 0xC0, 0x91, 0x6A, 0x20, 0x00, 0xF6, 0xCB, 0x1D, 0x0E, 0x41,
    0x31, 0xE0, 0x34, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// The colour the face shows in the highlighted state, and for a sub-menu item that holds the
// focus.
constexpr std::uint32_t HighlightBlue = 0xE63086C6;
constexpr std::uint32_t SeparatorGrey = 0xFFB7C3CC;
constexpr std::uint32_t OpaqueRedArgb = 0xFFFF0000;
constexpr int ItemWidth = 120;
// Make stacks items 22 pixels apart, so items of this height sit edge to edge.
constexpr int ItemHeight = 22;
// A point of the item's face clear of text, icon and arrow.
constexpr int FaceX = 24;
constexpr int FaceY = 11;
// The elbow of the check mark's tick, in item coordinates.
constexpr int TickX = 9;
constexpr int TickY = 13;

// The icon is moved into the record. Every record gets the default text colour, so differences in
// the pictures come from kind, value and icon alone.
DuiMenuItemData Record(const char* text, int kind = DuiMenuItemCommand, int value = 0, ByteSet icon = {}) {
  DuiMenuItemData record;
  record.text = text;
  record.kind = kind;
  record.value = value;
  record.icon = std::move(icon);
  record.textColor = DuiMenuDefaultTextColor;
  return record;
}

// Only the three colour channels are checked. Alpha is ignored, so a faint dark pixel still
// counts.
bool IsDark(std::uint32_t argb) {
  return Channel(argb, 16) < 60 && Channel(argb, 8) < 60 && Channel(argb, 0) < 60;
}

class MenuItemTest : public testing::Test {
 protected:
  // The font is set up before any item exists, because items paint their text when created.
  void SetUp() override {
    EnsureDefaultFont();
    ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  }
  // Item n (from 0) goes at x 8, y 8 + 22n. Create returns the item itself on success. Each item
  // lives in its own unique_ptr, so the returned reference stays valid as the vector grows.
  DuiMenuItem& Make(const DuiMenuItemData& record, int width = ItemWidth, int height = ItemHeight) {
    items.push_back(std::make_unique<DuiMenuItem>());
    DuiMenuItem& item = *items.back();
    EXPECT_EQ(item.Create(window.get(), 8, 8 + 22 * static_cast<int>(items.size() - 1), width, height, record),
              &item);
    return item;
  }

  TestWindow window;
  DuiHost host;
  // Members are destroyed in reverse order: the items go first, then the host, then the window.
  std::vector<std::unique_ptr<DuiMenuItem>> items;
};

TEST_F(MenuItemTest, CreateMakesAFocusableItemOfKind20WithoutFades) {
  DuiMenuItem& item = Make(Record("&Copy"));
  EXPECT_EQ(item.kind, DuiKindMenuItem);
  EXPECT_EQ(item.focusable, 1);
  EXPECT_EQ(item.fadeInterval, 0);
  EXPECT_EQ(item.cursor, nullptr);
  EXPECT_EQ(item.rect, (RectF{8, 8, ItemWidth, ItemHeight}));
  EXPECT_TRUE(item.stringFormat);
}

TEST_F(MenuItemTest, TheRecordIsCopiedInAndOut) {
  DuiMenuItemData record = Record("one");
  DuiMenuItem& item = Make(record);
  record.text = "changed";
  EXPECT_EQ(item.data.text, "one");
  DuiMenuItemData out = item.ItemData();
  out.text = "also changed";
  EXPECT_EQ(item.data.text, "one");
  // The setter form both stores the new record and returns it.
  EXPECT_EQ(item.ItemData(Record("two")).text, "two");
  EXPECT_EQ(item.data.text, "two");
}

TEST_F(MenuItemTest, TheCharacterAfterTheAmpersandBecomesTheAccelerator) {
  DuiMenuItem& copy = Make(Record("&Copy"));
  DuiMenuItem& paste = Make(Record("Paste(&P)"));
  Make(Record("No accelerator"));
  // The third item's text has no &, so only two accelerators exist. They are listed in creation
  // order.
  ASSERT_EQ(host.accelerators.size(), 2u) << "a text without & registers code 0, which adds nothing";
  EXPECT_EQ(host.accelerators[0].control, &copy);
  EXPECT_EQ(host.accelerators[0].charCode, 'C');
  EXPECT_EQ(host.accelerators[1].control, &paste);
  EXPECT_EQ(host.accelerators[1].charCode, 'P');
}

TEST_F(MenuItemTest, DestroyedDropsItsRecordAndFormat) {
  DuiMenuItem& item = Make(Record("x", DuiMenuItemCommand, 4, RedSquarePng));
  item.Destroy();
  EXPECT_TRUE(item.data.text.empty());
  EXPECT_TRUE(item.data.icon.empty());
  EXPECT_FALSE(item.stringFormat);
}

TEST_F(MenuItemTest, HighlightFillsTheFaceOnlyInState1) {
  DuiMenuItem& item = Make(Record("Open"));
  EXPECT_EQ(AlphaOf(ControlPicture(item).At(FaceX, FaceY)), 0) << "normal: no background";
  // Paint redraws the item in the given state. ControlPicture reads back what is on it now.
  item.Paint(&item, DuiMenuItemHighlighted);
  EXPECT_TRUE(ArgbNear(ControlPicture(item).At(FaceX, FaceY), HighlightBlue));
  // A point near the top-right corner is blue as well, so the fill covers the whole face, not just
  // the area around the text.
  EXPECT_TRUE(ArgbNear(ControlPicture(item).At(ItemWidth - 4, 3), HighlightBlue));
}

TEST_F(MenuItemTest, ASubMenuItemHoldingTheFocusIsDrawnHighlighted) {
  DuiMenuItem& command = Make(Record("Command"));
  DuiMenuItem& sub = Make(Record("More", DuiMenuItemSubMenu));
  host.focusedControl = &command;
  command.Paint(&command, DuiMenuItemNormal);
  EXPECT_EQ(AlphaOf(ControlPicture(command).At(FaceX, FaceY)), 0) << "only sub-menu items show the focus";
  host.focusedControl = &sub;
  sub.Paint(&sub, DuiMenuItemNormal);
  EXPECT_TRUE(ArgbNear(ControlPicture(sub).At(FaceX, FaceY), HighlightBlue));
}

TEST_F(MenuItemTest, TheArrowIsDarkWhenNormalAndWhiteWhenHighlighted) {
  DuiMenuItem& sub = Make(Record("More", DuiMenuItemSubMenu));
  // The probe point (113, 10) sits just left of the right edge, one row above the middle.
  const int arrowX = ItemWidth - 7;
  const int arrowY = ItemHeight / 2 - 1;
  const std::uint32_t normal = ControlPicture(sub).At(arrowX, arrowY);
  EXPECT_TRUE(IsDark(normal));
  // The normal arrow is translucent: alpha between 96 and 200.
  EXPECT_GE(AlphaOf(normal), 96);
  EXPECT_LE(AlphaOf(normal), 200);
  sub.Paint(&sub, DuiMenuItemHighlighted);
  const std::uint32_t highlighted = ControlPicture(sub).At(arrowX, arrowY);
  // Red and green above 200 mean the arrow is near white on the blue face.
  EXPECT_GT(Channel(highlighted, 16), 200);
  EXPECT_GT(Channel(highlighted, 8), 200);
  DuiMenuItem& command = Make(Record("Plain"));
  // The command is the second item, but the probe uses item coordinates, so it checks the same
  // spot.
  EXPECT_EQ(AlphaOf(ControlPicture(command).At(arrowX, arrowY)), 0) << "commands have no arrow";
}

TEST_F(MenuItemTest, IconCellShowsTheIconOrTheCheckMarkInstead) {
  struct Case {
    const char* name;
    int value;
    ByteSet icon;
    bool red;
    bool tick;
  };
  // The third case sets both the icon and the checked value, to show that only the tick is drawn.
  const Case cases[] = {
      {"icon alone", 0, RedSquarePng, true, false},
      {"check mark without icon", DuiMenuValueChecked, {}, false, true},
      {"check mark wins over the icon", DuiMenuValueChecked, RedSquarePng, false, true},
      {"neither", 0, {}, false, false},
  };
  for (const Case& c : cases) {
    DuiMenuItem& item = Make(Record("Item", DuiMenuItemCommand, c.value, c.icon));
    const ControlPicture picture(item);
    // Far from the tick, the red square shows through when it is drawn.
    EXPECT_EQ(ArgbNear(picture.At(18, 18), OpaqueRedArgb), c.red) << c.name;
    const std::uint32_t tick = picture.At(TickX, TickY);
    // A tick is an opaque enough pixel whose blue channel (bits 0 to 7) is above its red channel
    // (bits 16 to 23). Opaque red from the icon fails this.
    EXPECT_EQ(AlphaOf(tick) > 150 && Channel(tick, 0) > Channel(tick, 16), c.tick) << c.name;
  }
}

TEST_F(MenuItemTest, ASeparatorIsOneGreyLineAndNeverAnIcon) {
  // An 80 x 3 separator is given the checked value and the red icon, to show that neither affects
  // the picture.
  DuiMenuItem& separator = Make(Record("", DuiMenuItemSeparator, DuiMenuValueChecked, RedSquarePng), 80, 3);
  const ControlPicture picture(separator);
  EXPECT_TRUE(ArgbNear(picture.At(40, 1), SeparatorGrey));
  // The grey line is on row 1 only; row 2 below it stays transparent.
  EXPECT_EQ(AlphaOf(picture.At(40, 2)), 0);
  for (int x = 0; x < picture.width; ++x) {
    for (int y = 0; y < picture.height; ++y) {
      ASSERT_FALSE(ArgbNear(picture.At(x, y), OpaqueRedArgb)) << x << "," << y;
    }
  }
}

TEST_F(MenuItemTest, ASubMenuItemsTextStops12PixelsShortOfACommands) {
  // Narrow letters, so the text runs to within a few pixels of its rectangle's end.
  const Text longText(60, 'l');
  // The command and the sub-menu item get the same text, so any difference in where their ink
  // stops comes from their kind.
  DuiMenuItem& command = Make(Record(longText.c_str()));
  DuiMenuItem& sub = Make(Record(longText.c_str(), DuiMenuItemSubMenu));
  // The rightmost inked column left of limit.
  const auto lastInk = [](DuiMenuItem& item, int limit) {
    const ControlPicture picture(item);
    int last = -1;
    for (int x = 0; x < limit; ++x) {
      // Rows 0, 1 and the last two are skipped, keeping the scan to the text band.
      for (int y = 2; y < ItemHeight - 2; ++y) {
        if (AlphaOf(picture.At(x, y)) > 100) last = x;
      }
    }
    return last;
  };
  // Ink is only counted left of x 112, so the sub-menu's arrow never counts as text.
  const int arrowLeft = ItemWidth - 8;
  EXPECT_GE(lastInk(command, ItemWidth), ItemWidth - 12);
  // The command's ink reaches x 108 or beyond, while the sub-menu item's stays short of it.
  EXPECT_LT(lastInk(sub, arrowLeft), ItemWidth - 12);
}

TEST_F(MenuItemTest, ControlUnderCursorFindsTheItemAtAScreenPoint) {
  DuiMenuItem& first = Make(Record("a"));
  DuiMenuItem& second = Make(Record("b"));
  RECT place{};
  GetWindowRect(window.get(), &place);
  // The offsets are measured from the window's top-left. An offset of 8 + 22 is where Make puts
  // the second item's top edge.
  EXPECT_EQ(ControlUnderCursor(window.get(), place.left + 20, place.top + 10), &first);
  EXPECT_EQ(ControlUnderCursor(window.get(), place.left + 20, place.top + 8 + 22), &second);
  // (2, 2) lies above and left of every item, since items start at 8.
  EXPECT_EQ(ControlUnderCursor(window.get(), place.left + 2, place.top + 2), nullptr) << "the background";
  TestWindow bare;
  // This window was never attached to a host, and the lookup gives null for it.
  EXPECT_EQ(ControlUnderCursor(bare.get(), 0, 0), nullptr) << "a window without a host";
}

// A menu window within a cascade: the item's window names itself as the top menu and is owned
// by the owner window, which logs the commands it receives.
class MenuItemCommandTest : public MenuItemTest {
 protected:
  // The owner becomes the window's owner, so WM_COMMAND reaches its log. The host property names
  // the window itself as the top menu. The event property holds SourceControl, which comes back as
  // the command's lParam. The window is shown, so a click that hides it can be seen.
  void SetUp() override {
    MenuItemTest::SetUp();
    SetWindowLongPtrW(window.get(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner.get()));
    SetPropA(window.get(), PopupHostProperty, window.get());
    SetPropA(window.get(), PopupEventProperty, reinterpret_cast<HANDLE>(SourceControl));
    ShowWindow(window.get(), SW_SHOWNOACTIVATE);
  }
  // The properties are removed here, before the fixture's windows are destroyed.
  void TearDown() override {
    RemovePropA(window.get(), PopupHostProperty);
    RemovePropA(window.get(), PopupEventProperty);
  }
  // WM_CLOSE is posted, so it waits in the queue until taken. Removing it leaves the queue clean
  // for the next check in the same test.
  bool TakeClose() {
    MSG message;
    return PeekMessageW(&message, window.get(), WM_CLOSE, WM_CLOSE, PM_REMOVE) != 0;
  }
  int Commands() const {
    int count = 0;
    for (const LoggedMessage& message : owner.log()) count += message.message == WM_COMMAND ? 1 : 0;
    return count;
  }

  // A marker value that the WM_COMMAND test expects back unchanged as lParam.
  static constexpr INT_PTR SourceControl = 0x4321;
  TestWindow owner;
};

TEST_F(MenuItemCommandTest, ACommandItemHidesItsWindowClosesTheCascadeAndSendsItsCommand) {
  DuiMenuItemData record = Record("Save");
  record.sendsCommand = 1;
  record.command = DuiMenuCommand(7001);
  DuiMenuItem& item = Make(record);
  // The click is dispatched straight to the item, without going through mouse messages.
  DispatchControlEvent(&item, DuiClick, 0, 0);
  EXPECT_FALSE(IsWindowVisible(window.get()));
  EXPECT_TRUE(TakeClose()) << "WM_CLOSE posted to the top menu";
  ASSERT_EQ(Commands(), 1);
  const LoggedMessage& command = *std::find_if(owner.log().begin(), owner.log().end(),
                                               [](const LoggedMessage& m) { return m.message == WM_COMMAND; });
  // The command's wParam is the number the record was given.
  EXPECT_EQ(command.wparam, 7001u);
  EXPECT_EQ(command.lparam, SourceControl);
}

TEST_F(MenuItemCommandTest, ACommandItemWithoutSendsCommandCallsItsRoutine) {
  int calls = 0;
  DuiMenuItemData record = Record("Run");
  // A command that wraps a routine. Since sendsCommand is left unset, the routine is called in
  // place of a WM_COMMAND.
  record.command = DuiMenuCommand(std::function<void()>([&calls] { ++calls; }));
  DuiMenuItem& item = Make(record);
  DispatchControlEvent(&item, DuiClick, 0, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Commands(), 0);
  EXPECT_TRUE(TakeClose());

  DuiMenuItem& empty = Make(Record("Nothing to call"));
  // The first click hid the window, so it is shown again before the second click.
  ShowWindow(window.get(), SW_SHOWNOACTIVATE);
  DispatchControlEvent(&empty, DuiClick, 0, 0);
  EXPECT_TRUE(TakeClose()) << "the cascade closes even when there is nothing to call";
}

TEST_F(MenuItemCommandTest, SeparatorsAndUnknownKindsIgnoreClicks) {
  // A separator plus two kinds outside the known ones. Each is given a command and sendsCommand,
  // so a click has something it could send.
  for (int kind : {DuiMenuItemSeparator, 3, -1}) {
    DuiMenuItemData record = Record("x", kind);
    record.sendsCommand = 1;
    record.command = DuiMenuCommand(5);
    DuiMenuItem& item = Make(record);
    DispatchControlEvent(&item, DuiClick, 0, 0);
    EXPECT_TRUE(IsWindowVisible(window.get())) << "kind " << kind;
    EXPECT_FALSE(TakeClose()) << "kind " << kind;
    EXPECT_EQ(Commands(), 0) << "kind " << kind;
  }
}

TEST_F(MenuItemTest, ClickingASubMenuItemMakesItTheHoveredItem) {
  DuiMenuItem& sub = Make(Record("More", DuiMenuItemSubMenu));
  host.hoverControl = nullptr;
  DispatchControlEvent(&sub, DuiClick, 0, 0);
  EXPECT_EQ(host.hoverControl, &sub);
  // Removes any timer whose id is the item's address, the id the timer test below dispatches with,
  // so no timer outlives the item.
  KillTimer(window.get(), reinterpret_cast<UINT_PTR>(&sub));
}

TEST_F(MenuItemTest, EnteringAnItemTakesTheFocusHighlightFromAnother) {
  DuiMenuItem& sub = Make(Record("More", DuiMenuItemSubMenu));
  DuiMenuItem& next = Make(Record("Next"));
  host.focusedControl = &sub;
  sub.Paint(&sub, DuiMenuItemNormal);
  // Entering the command item clears the focus and repaints the sub-menu item in its normal state.
  // Its own timer is killed right after.
  DispatchControlEvent(&next, DuiMouseEnter, 0, 0);
  KillTimer(window.get(), reinterpret_cast<UINT_PTR>(&next));
  EXPECT_EQ(host.focusedControl, nullptr);
  EXPECT_EQ(AlphaOf(ControlPicture(sub).At(FaceX, FaceY)), 0) << "the sub-menu item fell back to normal";
  EXPECT_TRUE(ArgbNear(ControlPicture(next).At(FaceX, FaceY), HighlightBlue));
  DispatchControlEvent(&next, DuiMouseLeave, 0, 0);
  EXPECT_EQ(AlphaOf(ControlPicture(next).At(FaceX, FaceY)), 0);
}

TEST_F(MenuItemTest, TheTimerOfTheHoveredSubMenuItemTakesTheFocusAndMarksItActive) {
  DuiMenuItem& sub = Make(Record("More", DuiMenuItemSubMenu));  // opens nothing: no menu given
  DuiMenuItem& other = Make(Record("Other", DuiMenuItemSubMenu));
  host.hoverControl = &other;
  // The timer's wParam is the item's address. The first dispatch happens while a different item is
  // hovered.
  DispatchControlEvent(&sub, DuiTimer, reinterpret_cast<WPARAM>(&sub), 0);
  EXPECT_EQ(host.focusedControl, nullptr) << "only the hovered item opens";
  host.hoverControl = &sub;
  DispatchControlEvent(&sub, DuiTimer, reinterpret_cast<WPARAM>(&sub), 0);
  EXPECT_EQ(host.focusedControl, &sub);
  // The window property names the active item. It is removed at the end so it does not outlast the
  // test.
  EXPECT_EQ(GetPropA(window.get(), PopupActiveProperty), &sub);
  EXPECT_TRUE(ArgbNear(ControlPicture(sub).At(FaceX, FaceY), HighlightBlue));
  RemovePropA(window.get(), PopupActiveProperty);
}

TEST_F(MenuItemTest, NotifySiblingsReachesTheOtherMenuItemsOnly) {
  DuiMenuItem& first = Make(Record("a"));
  DuiMenuItem& second = Make(Record("b"));
  PlainControl plain;
  // A non-menu control gets the same handler, to show it is passed over.
  ASSERT_TRUE(plain.CreateFilled(window.get(), RectF{0, 100, 10, 10}, OpaqueWhite));
  std::vector<DuiControl*> notified;
  for (DuiControl* control : {static_cast<DuiControl*>(&first), static_cast<DuiControl*>(&second),
                              static_cast<DuiControl*>(&plain)}) {
    // Each handler checks that lParam carries the item that sent the notice.
    control->BindEvent(DuiSiblingNotice, [&notified, &first](DuiParentRef, DuiControl* target, UINT, WPARAM,
                                                             LPARAM lparam) {
      EXPECT_EQ(lparam, reinterpret_cast<LPARAM>(&first));
      notified.push_back(target);
    });
  }
  // The sender is the first item, so only the second one should be notified.
  first.NotifySiblings(&first);
  EXPECT_EQ(notified, std::vector<DuiControl*>{&second});
}

}  // namespace
