/*
 * Works out a menu's geometry from its records and rectangles alone, without touching any window.
 * MeasureMenu adds up item heights and, when no width is fixed, takes the widest measured text
 * plus padding. The placement functions then move a top menu or a sub-menu back inside the work
 * area. LayoutMenuItems stacks the item rectangles in the same order and with the same heights
 * that MeasureMenu counted, so the rectangles fit the measured window.
 */
#include "toolkit/menu/dui_menu_layout.h"

namespace {

// A sub-menu overlaps its parent by 10 pixels and sits 7 above its anchor item.
constexpr int SubMenuOverlap = 10;
constexpr int SubMenuRise = 7;
// The shadow rings leave 5 pixels of the window see-through at the far edge.
constexpr int EdgeAllowance = 5;

}  // namespace

// For example, 30 becomes 50, while 0 and 80 stay as they are.
int EffectiveMenuWidth(int width) { return width != 0 && width < MenuMinimumWidth ? MenuMinimumWidth : width; }

MenuSize MeasureMenu(const std::vector<DuiMenuItemData>& items, int width,
                     const std::function<int(const Text&)>& textWidth) {
  MenuSize size{width, 0, false};
  for (const DuiMenuItemData& item : items) {
    if (item.kind == DuiMenuItemSeparator) {
      size.height += MenuSeparatorHeight;
      continue;
    }
    size.height += MenuItemHeight;
    // With a fixed width no text is measured and hasSubMenuItem stays false, so no arrow room is
    // added either.
    if (width != 0) continue;
    const int measured = textWidth(item.text) + MenuTextPadding;
    if (measured > size.width) size.width = measured;
    if (item.kind == DuiMenuItemSubMenu) size.hasSubMenuItem = true;
  }
  // Worked example: two commands and one separator, width 0, widest text 70 pixels: height
  // 22+22+3+16 = 63, width 70+50 = 120, or 135 when a sub-menu item is present.
  size.height += MenuVerticalPadding;
  if (size.hasSubMenuItem) size.width += MenuArrowRoom;
  return size;
}

POINT FlipMenuIntoWorkArea(POINT anchor, const MenuSize& size, const WorkArea& area) {
  POINT place = anchor;
  // For example, an anchor at x 1800, width 150 and right edge 1920 gives 1800+150-5 = 1945 >
  // 1920, so the menu moves to x 1650. A bottom overflow lifts it by its height less 5.
  if (place.x + size.width - EdgeAllowance > WorkAreaRight(area)) place.x -= size.width;
  if (place.y + size.height > WorkAreaBottom(area)) place.y = place.y - size.height + EdgeAllowance;
  return place;
}

POINT PlaceTopMenu(int x, int y, const MenuSize& size, const WorkArea& area, POINT cursor) {
  // Any nonzero coordinate is used as given and is never flipped, so the point (0, 0) itself
  // cannot be requested.
  if (x != 0 || y != 0) return POINT{x, y};
  return FlipMenuIntoWorkArea(cursor, size, area);
}

SubMenuPlace PlaceSubMenu(const RECT& parent, const RectF& anchor, const MenuSize& size, const WorkArea& area) {
  SubMenuPlace place;
  place.x = parent.right - SubMenuOverlap;
  // For example, parent.top 100 and anchor.y 30 give y = 123, so the first sub-item lines up with
  // the anchor item.
  place.y = static_cast<int>(static_cast<double>(parent.top) + anchor.y - SubMenuRise);
  if (place.x + size.width - EdgeAllowance > WorkAreaRight(area)) {
    // Opened on the left, the sub-menu's right edge overlaps the parent's left edge by the same 10
    // pixels.
    place.x = parent.left - size.width + SubMenuOverlap;
    place.openedLeft = true;
  }
  if (place.y + size.height > WorkAreaBottom(area)) {
    // The sub-menu is bottom-aligned with the anchor item's lower edge instead, again offset by 7.
    place.y = static_cast<int>(static_cast<double>(parent.top) + anchor.y + anchor.height - size.height +
                               SubMenuRise);
  }
  return place;
}

POINT SubMenuAnchorPoint(const RECT& parent, const RectF& anchor) {
  return POINT{static_cast<LONG>(static_cast<double>(parent.left) + anchor.x),
               static_cast<LONG>(static_cast<double>(parent.top) + anchor.y)};
}

std::vector<RectF> LayoutMenuItems(const std::vector<DuiMenuItemData>& items, int width) {
  std::vector<RectF> places;
  places.reserve(items.size());
  float y = MenuFirstItemTop;
  for (const DuiMenuItemData& item : items) {
    if (item.kind == DuiMenuItemSeparator) {
      // Separators are inset to x 33 and are 40 pixels narrower than the window, leaving the icon
      // column clear.
      places.push_back(RectF{MenuSeparatorLeft, y, static_cast<float>(width - MenuSeparatorSideRoom),
                             MenuSeparatorHeight});
      y += MenuSeparatorHeight;
    } else {
      places.push_back(
          RectF{MenuItemLeft, y, static_cast<float>(width - MenuItemSideRoom), MenuItemHeight});
      y += MenuItemHeight;
    }
  }
  return places;
}
