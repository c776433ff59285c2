#pragma once
// Geometry of a popup-menu window, without windows: its size from the item records, where a top
// menu or a sub-menu goes on the screen, and where each item stands in the window.

#include <windows.h>

#include <functional>
#include <vector>

#include "runtime/text.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/rect_f.h"
#include "toolkit/menu/dui_menu_item_data.h"

inline constexpr int MenuMinimumWidth = 50;
inline constexpr int MenuItemHeight = 22;
inline constexpr int MenuSeparatorHeight = 3;
// Room above the first item plus below the last one.
inline constexpr int MenuVerticalPadding = 16;
inline constexpr int MenuTextPadding = 50;
inline constexpr int MenuArrowRoom = 15;
inline constexpr int MenuFirstItemTop = 8;
inline constexpr int MenuItemLeft = 8;
inline constexpr int MenuItemSideRoom = 16;
inline constexpr int MenuSeparatorLeft = 33;
inline constexpr int MenuSeparatorSideRoom = 40;

// A fixed width below the minimum counts as the minimum; 0 keeps meaning "measure".
int EffectiveMenuWidth(int width);

struct MenuSize {
  int width = 0;
  int height = 0;
  bool hasSubMenuItem = false;  // only looked for while measuring
};

// The window size for the records. textWidth gives the pixel width of a whole item text;
// it is asked only when width is 0. width is taken as EffectiveMenuWidth gives it.
MenuSize MeasureMenu(const std::vector<DuiMenuItemData>& items, int width,
                     const std::function<int(const Text&)>& textWidth);

// A menu opened at the anchor point, flipped to the left of it when it would pass the right edge
// of the work area and above it when it would pass the bottom. The work area is the one of the
// monitor under the anchor, in screen coordinates (it need not start at 0, and may lie at
// negative coordinates left of or above the primary monitor).
POINT FlipMenuIntoWorkArea(POINT anchor, const MenuSize& size, const WorkArea& area);

// A top menu at (x, y), or at the cursor when both are 0; only a menu opened at the cursor flips
// left or up to stay inside the work area.
POINT PlaceTopMenu(int x, int y, const MenuSize& size, const WorkArea& area, POINT cursor);

struct SubMenuPlace {
  int x = 0;
  int y = 0;
  bool openedLeft = false;
};

// A sub-menu beside the anchor item (host coordinates of the parent menu window whose window
// rectangle is parent): to the right, or to the left when it would leave the work area.
SubMenuPlace PlaceSubMenu(const RECT& parent, const RectF& anchor, const MenuSize& size, const WorkArea& area);
// The screen point of the anchor item, whose monitor's work area a sub-menu keeps to.
POINT SubMenuAnchorPoint(const RECT& parent, const RectF& anchor);

// The item rectangles of a menu window w pixels wide, one per record in order.
std::vector<RectF> LayoutMenuItems(const std::vector<DuiMenuItemData>& items, int width);
