// Popup-menu geometry without windows: the window size from the records, where top menus and
// sub-menus open, and where the items stand.
#include <gtest/gtest.h>

#include "toolkit/menu/dui_menu_layout.h"

namespace {

// Seven pixels per byte: easy to reckon with.
int SevenPerByte(const Text& text) { return 7 * static_cast<int>(text.size()); }

// Builds a record from only a text and a kind; every other field keeps its default, and the kind
// is a command unless stated.
DuiMenuItemData Record(const char* text, int kind = DuiMenuItemCommand) {
  DuiMenuItemData record;
  record.text = text;
  record.kind = kind;
  return record;
}

// A work area of x 0, y 0, width 1000 and height 700, so its right edge is x 1000 and its bottom
// is y 700.
const WorkArea Screen{0, 0, 1000, 700};

// A given width of 0 means no fixed width and stays 0. Any other width below 50 becomes 50,
// negatives included. Widths of 50 and above pass through unchanged, as 120 does here.
TEST(MenuLayout, FixedWidthsBelowTheMinimumCountAsTheMinimum) {
  struct Case {
    int given;
    int effective;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 50}, Case{49, 50}, Case{-5, 50}, Case{50, 50}, Case{120, 120}}) {
    EXPECT_EQ(EffectiveMenuWidth(c.given), c.effective) << "given " << c.given;
  }
}

// The width is the widest command text at 7 per byte plus 50, with 15 more when any item opens a
// sub-menu. For "abcd" beside a sub-menu item, 4 * 7 + 50 + 15 = 93. A fixed width replaces all of
// that, arrow room included. The height is 22 per non-separator item, 3 per separator and 16 for
// the frame. Three commands and a separator give 3 * 22 + 3 + 16 = 85. A kind of 7 counts as a
// command.
TEST(MenuLayout, MeasuredWidthFollowsTheWidestTextAndArrowRoom) {
  struct Case {
    const char* name;
    std::vector<DuiMenuItemData> items;
    int width;
    int expectedWidth;
    int expectedHeight;
  };
  const std::vector<Case> cases{
      {"widest text plus 50", {Record("ab"), Record("abcdef"), Record("abc")}, 0, 6 * 7 + 50, 3 * 22 + 16},
      {"separators take no part in the width",
       {Record("ab"), Record("a very long separator text", DuiMenuItemSeparator)}, 0, 2 * 7 + 50, 22 + 3 + 16},
      {"a sub-menu item adds arrow room", {Record("abcd"), Record("ab", DuiMenuItemSubMenu)}, 0, 4 * 7 + 50 + 15,
       2 * 22 + 16},
      {"a fixed width adds no arrow room", {Record("abcd"), Record("ab", DuiMenuItemSubMenu)}, 90, 90, 2 * 22 + 16},
      {"a fixed width ignores long texts", {Record("abcdefghijklmnopqrstuvwxyz")}, 60, 60, 22 + 16},
      {"three commands and a separator",
       {Record("a"), Record("b"), Record("", DuiMenuItemSeparator), Record("c")}, 70, 70, 85},
      {"an empty menu with a fixed width", {}, 80, 80, 16},
      {"an empty menu measures nothing", {}, 0, 0, 16},
      {"unknown kinds are laid out as commands", {Record("abc", 7)}, 0, 3 * 7 + 50, 22 + 16},
  };
  for (const Case& c : cases) {
    // The measurer is passed in, so the test can fix text widths without a font or device context.
    const MenuSize size = MeasureMenu(c.items, c.width, SevenPerByte);
    EXPECT_EQ(size.width, c.expectedWidth) << c.name;
    EXPECT_EQ(size.height, c.expectedHeight) << c.name;
  }
}

// Counts calls to the measurer. A fixed width of 100 measures no text at all. Width 0 measures
// each non-separator item once: two calls for the two commands here.
TEST(MenuLayout, TextsAreMeasuredOnlyWithoutAFixedWidth) {
  int asked = 0;
  const auto counting = [&asked](const Text& text) {
    ++asked;
    return SevenPerByte(text);
  };
  const std::vector<DuiMenuItemData> items{Record("a"), Record("", DuiMenuItemSeparator), Record("b")};
  MeasureMenu(items, 100, counting);
  EXPECT_EQ(asked, 0);
  MeasureMenu(items, 0, counting);
  EXPECT_EQ(asked, 2) << "separators are not measured";
}

// With a given point of (0, 0) the menu opens at the cursor. It flips left to x - w when x + w - 5
// passes the right edge: 906 + 100 - 5 = 1001 > 1000, so 906 - 100 = 806. It flips up to y - h + 5
// when y + h passes the bottom: 641 + 60 = 701 > 700, so 641 - 55 = 586. A point with either
// coordinate nonzero is used as given, with no flip, even off the screen.
TEST(MenuLayout, TopMenuAtTheCursorFlipsAtTheWorkAreaEdges) {
  const MenuSize size{100, 60, false};
  struct Case {
    const char* name;
    POINT given;
    POINT cursor;
    POINT expected;
  };
  const Case cases[] = {
      {"room on both sides", {0, 0}, {300, 200}, {300, 200}},
      {"flips left past the right edge", {0, 0}, {906, 200}, {806, 200}},
      {"x + w - 5 equal to the width does not flip", {0, 0}, {905, 200}, {905, 200}},
      {"flips up past the bottom", {0, 0}, {300, 641}, {300, 586}},
      {"y + h equal to the height does not flip", {0, 0}, {300, 640}, {300, 640}},
      {"flips both ways in the corner", {0, 0}, {990, 690}, {890, 635}},
      {"a given point is used exactly", {990, 690}, {10, 10}, {990, 690}},
      {"x 0 with y given is a given point", {0, 5}, {500, 500}, {0, 5}},
      {"a point off the screen stays off", {-50, 2000}, {10, 10}, {-50, 2000}},
  };
  for (const Case& c : cases) {
    const POINT place = PlaceTopMenu(c.given.x, c.given.y, size, Screen, c.cursor);
    EXPECT_EQ(place.x, c.expected.x) << c.name;
    EXPECT_EQ(place.y, c.expected.y) << c.name;
  }
}

// Opened right, x is the parent's right minus 10: 300 - 10 = 290. The top is the parent's top plus
// the anchor's y minus 7: 100 + 30 - 7 = 123. Opened left, x is the parent's left minus the width
// plus 10: 800 - 120 + 10 = 690. Near the bottom, y first comes to 580 + 23 = 603. Since 603 + 100
// > 700, it becomes the parent's top plus the anchor's bottom minus the height plus 7, which is
// 539.
TEST(MenuLayout, SubMenuOpensBesideItsItem) {
  const MenuSize size{120, 100, false};
  const RectF anchor{8, 30, 84, 22};
  struct Case {
    const char* name;
    RECT parent;
    int x;
    int y;
    bool left;
  };
  const Case cases[] = {
      {"to the right, 7 above the item", {200, 100, 300, 300}, 290, 123, false},
      {"to the left near the right edge", {800, 100, 900, 300}, 690, 123, true},
      {"edge case: x + w - 5 equal to the width stays right", {700, 100, 895, 300}, 885, 123, false},
      {"up from the item's bottom near the bottom", {200, 580, 300, 780}, 290, 580 + 30 + 22 - 100 + 7, false},
  };
  for (const Case& c : cases) {
    const SubMenuPlace place = PlaceSubMenu(c.parent, anchor, size, Screen);
    EXPECT_EQ(place.x, c.x) << c.name;
    EXPECT_EQ(place.y, c.y) << c.name;
    EXPECT_EQ(place.openedLeft, c.left) << c.name;
  }
}

// Work areas as the monitor under the anchor gives them, in screen coordinates.
const WorkArea TaskbarLeft{40, 0, 1880, 1040};            // x 40 to 1920
const WorkArea TaskbarTop{0, 40, 1920, 1040};             // y 40 to 1080
const WorkArea RightMonitor{1920, 0, 1280, 984};          // x 1920 to 3200
const WorkArea LeftMonitor{-1280, 0, 1280, 984};          // x -1280 to 0
const WorkArea UpperLeftMonitor{-1280, -1024, 1280, 984}; // y -1024 to -40

// Runs each case through both FlipMenuIntoWorkArea and PlaceTopMenu, which must agree. The left
// monitor's right edge is 0. At -95, -95 + 100 - 5 = 0 does not flip. At -90 the sum is 5, so the
// menu moves to -190. The upper-left monitor's bottom is -40. At -80, -80 + 60 = -20 passes it, so
// y becomes -80 - 55 = -135.
TEST(MenuLayout, AMenuFlipsAgainstTheEdgesOfItsOwnWorkArea) {
  const MenuSize size{100, 60, false};
  struct Case {
    const char* name;
    WorkArea area;
    POINT anchor;
    POINT expected;
  };
  const Case cases[] = {
      {"taskbar left: room up to x 1920", TaskbarLeft, {1800, 200}, {1800, 200}},
      {"taskbar left: x + w - 5 at the right edge", TaskbarLeft, {1825, 200}, {1825, 200}},
      {"taskbar left: past the right edge", TaskbarLeft, {1826, 200}, {1726, 200}},
      {"taskbar top: room down to y 1080", TaskbarTop, {300, 1000}, {300, 1000}},
      {"taskbar top: y + h at the bottom", TaskbarTop, {300, 1020}, {300, 1020}},
      {"taskbar top: past the bottom", TaskbarTop, {300, 1021}, {300, 966}},
      {"second monitor: room", RightMonitor, {2000, 300}, {2000, 300}},
      {"second monitor: past its right edge", RightMonitor, {3106, 300}, {3006, 300}},
      {"second monitor: past its bottom", RightMonitor, {2000, 950}, {2000, 895}},
      {"left monitor: room", LeftMonitor, {-500, 300}, {-500, 300}},
      {"left monitor: x + w - 5 at its right edge 0", LeftMonitor, {-95, 300}, {-95, 300}},
      {"left monitor: past its right edge", LeftMonitor, {-90, 300}, {-190, 300}},
      {"upper left monitor: room", UpperLeftMonitor, {-500, -100}, {-500, -100}},
      {"upper left monitor: past its bottom", UpperLeftMonitor, {-500, -80}, {-500, -135}},
      {"upper left monitor: both ways", UpperLeftMonitor, {-50, -50}, {-150, -105}},
  };
  for (const Case& c : cases) {
    const POINT place = FlipMenuIntoWorkArea(c.anchor, size, c.area);
    EXPECT_EQ(place.x, c.expected.x) << c.name;
    EXPECT_EQ(place.y, c.expected.y) << c.name;
    // A given point of (0, 0) sends PlaceTopMenu to the cursor, so it must match the plain flip at
    // the same anchor.
    const POINT top = PlaceTopMenu(0, 0, size, c.area, c.anchor);
    EXPECT_EQ(top.x, c.expected.x) << c.name << " (top menu at the cursor)";
    EXPECT_EQ(top.y, c.expected.y) << c.name << " (top menu at the cursor)";
  }
}

// The edges come from each case's own work area, not from Screen. For the upper-left monitor past
// its bottom, y starts at -150 + 30 - 7 = -127. Since -127 + 100 = -27 passes the bottom of -40,
// it flips to -150 + 52 - 100 + 7 = -191.
TEST(MenuLayout, ASubMenuFlipsAgainstTheEdgesOfItsOwnWorkArea) {
  const MenuSize size{120, 100, false};
  const RectF anchor{8, 30, 84, 22};
  struct Case {
    const char* name;
    WorkArea area;
    RECT parent;
    int x;
    int y;
    bool left;
  };
  const Case cases[] = {
      {"taskbar left: room to the right", TaskbarLeft, {1700, 100, 1790, 300}, 1780, 123, false},
      {"taskbar left: past the right edge", TaskbarLeft, {1720, 100, 1816, 300}, 1610, 123, true},
      {"taskbar top: room below", TaskbarTop, {200, 950, 300, 1150}, 290, 973, false},
      {"taskbar top: past the bottom", TaskbarTop, {200, 960, 300, 1160}, 290, 960 + 30 + 22 - 100 + 7, false},
      {"second monitor: room to the right", RightMonitor, {2000, 100, 2100, 300}, 2090, 123, false},
      {"second monitor: past its right edge", RightMonitor, {3000, 100, 3100, 300}, 2890, 123, true},
      {"left monitor: room to the right", LeftMonitor, {-600, 100, -500, 300}, -510, 123, false},
      {"left monitor: past its right edge", LeftMonitor, {-200, 100, -100, 300}, -310, 123, true},
      {"upper left monitor: room below", UpperLeftMonitor, {-600, -200, -500, 0}, -510, -177, false},
      {"upper left monitor: past its bottom", UpperLeftMonitor, {-600, -150, -500, 50}, -510, -191, false},
  };
  for (const Case& c : cases) {
    const SubMenuPlace place = PlaceSubMenu(c.parent, anchor, size, c.area);
    EXPECT_EQ(place.x, c.x) << c.name;
    EXPECT_EQ(place.y, c.y) << c.name;
    EXPECT_EQ(place.openedLeft, c.left) << c.name;
  }
  // The anchor point is the parent's left plus the item's x (-600 + 8) and the parent's top plus
  // the item's y (-150 + 30).
  const POINT item = SubMenuAnchorPoint(RECT{-600, -150, -500, 50}, anchor);
  EXPECT_EQ(item.x, -592);
  EXPECT_EQ(item.y, -120);
}

// Items start at (8, 8) and are the menu width minus 16 wide: 120 - 16 = 104. Each item begins
// where the one before it ends, so the next item follows the 3-high separator at y 30 + 3 = 33. A
// separator starts at x 33 and is the menu width minus 40 wide: 80.
TEST(MenuLayout, ItemsStackFromTheTopWithSeparatorsInset) {
  const std::vector<DuiMenuItemData> items{Record("a"), Record("", DuiMenuItemSeparator),
                                           Record("b", DuiMenuItemSubMenu)};
  const std::vector<RectF> places = LayoutMenuItems(items, 120);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0], (RectF{8, 8, 104, 22}));
  EXPECT_EQ(places[1], (RectF{33, 30, 80, 3}));
  EXPECT_EQ(places[2], (RectF{8, 33, 104, 22}));
}

// EffectiveMenuWidth(7) is 50. Items are then 50 - 16 = 34 wide and separators 50 - 40 = 10 wide.
TEST(MenuLayout, TheNarrowestMenuHasItems34AndSeparators10Wide) {
  const std::vector<DuiMenuItemData> items{Record("a"), Record("", DuiMenuItemSeparator)};
  const std::vector<RectF> places = LayoutMenuItems(items, EffectiveMenuWidth(7));
  EXPECT_EQ(places[0].width, 34);
  EXPECT_EQ(places[1].width, 10);
}

}  // namespace
