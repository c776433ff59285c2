#include "toolkit/menu/dui_menu_window.h"

#include <memory>
#include <string>

#include "runtime/win_handles.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/host/dui_hit_test.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/menu/dui_menu_item.h"
#include "toolkit/menu/dui_menu_layout.h"

namespace {

constexpr std::uint32_t MenuSkinColor = 0x00FFFFFF;  // white, as a Colour
constexpr int MenuLayeredAlpha = 240;
constexpr int MenuFrameStyle = 1;
// WS_SYSMENU and the neighbouring bits that a plain attach may leave on the window.
constexpr LONG_PTR MenuStyleBitsRemoved = 0x000804B0;

// Widths as the screen's own DC measures them with its default font.
class ScreenTextMeasure {
 public:
  ScreenTextMeasure() : dc_(nullptr, GetDC(nullptr)) {}
  int operator()(const Text& text) const {
    const std::wstring wide = GbkToWide(text);
    SIZE extent{};
    if (!dc_ || !GetTextExtentPoint32W(dc_.get(), wide.c_str(), static_cast<int>(wide.size()), &extent)) return 0;
    return extent.cx;
  }

 private:
  WindowDc dc_;
};

DuiAttachOptions MenuAttachOptions() {
  DuiAttachOptions options;
  options.skinColor = MenuSkinColor;
  options.style = 0;  // no caption text, no caption buttons
  options.layeredAlpha = MenuLayeredAlpha;
  options.frameStyle = MenuFrameStyle;
  options.controlFadesEnabled = 0;
  options.resizable = 0;
  options.draggable = 0;
  return options;
}

void SetMenuProperties(HWND menuWindow, HWND window, bool topLevel) {
  SetPropA(menuWindow, WindowFlagsProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(PopupMenuWindowFlags)));
  if (topLevel) {
    SetPropA(menuWindow, PopupHostProperty, menuWindow);
    if (window == nullptr) return;
    // The owner's control under the cursor takes the focus and travels with the menu's commands.
    DuiControl* source = ControlUnderCursor(window);
    SetPropA(menuWindow, PopupEventProperty, source);
    SendMessageW(window, DuiFocusRequest, 0, reinterpret_cast<LPARAM>(source));
    return;
  }
  SetPropA(menuWindow, PopupHostProperty, GetPropA(window, PopupHostProperty));
  SetPropA(window, PopupSubProperty, menuWindow);
}

void RunMessageLoop(HWND menuWindow) {
  MSG message{};
  while (IsWindow(menuWindow)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == -1) break;
    if (got == 0) {
      // The loop that waits outside ours has to see the quit as well.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

void RunPopupMenu(HWND window, int x, int y, int width, const std::vector<DuiMenuItemData>* items, int topLevel) {
  width = EffectiveMenuWidth(width);
  // The open window works on copies: changing the list meanwhile changes nothing on screen.
  const std::vector<DuiMenuItemData> records = items != nullptr ? *items : std::vector<DuiMenuItemData>{};
  const ScreenTextMeasure screenText;
  const MenuSize size = MeasureMenu(records, width, [&screenText](const Text& text) { return screenText(text); });
  // Nothing to show: a menu without items and without a fixed width has no width at all.
  if (size.width <= 0) return;

  // Declared before the items so that the items go first.
  auto host = std::make_unique<DuiHost>();
  bool openedLeft = false;
  POINT place{x, y};
  if (topLevel != 0) {
    POINT cursor{};
    if (x == 0 && y == 0) GetCursorPos(&cursor);
    place = PlaceTopMenu(x, y, size, GetWorkAreaAt(cursor), cursor);
  } else {
    host->SetCloseAnimation(DuiMenuAnimationLeft);
    RECT parentRect{};
    GetWindowRect(window, &parentRect);
    DuiHost* parentHost = GetHostRef(window);
    DuiControl* anchor = parentHost != nullptr ? parentHost->focusedControl : nullptr;
    if (anchor == nullptr) return;
    const WorkArea area = GetWorkAreaAt(SubMenuAnchorPoint(parentRect, anchor->rect));
    const SubMenuPlace subPlace = PlaceSubMenu(parentRect, anchor->rect, size, area);
    place = POINT{subPlace.x, subPlace.y};
    openedLeft = subPlace.openedLeft;
    if (openedLeft) host->SetCloseAnimation(DuiMenuAnimationRight);
  }

  HWND menuWindow = CreateDuiWindow(window, DuiMenuCaption, place.x, place.y, size.width, size.height, std::nullopt,
                                    WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW, false);
  if (menuWindow == nullptr) return;
  SetMenuProperties(menuWindow, window, topLevel != 0);

  host->SetOnPaint(MenuPaintRoutine);
  host->Attach(menuWindow, MenuAttachOptions());
  // The shared hook sees the window's messages first: Esc, mnemonic keys, leaving the cascade.
  host->SetOnMessage(PopupMessageRoutine);
  SetWindowLongPtrW(menuWindow, GWL_STYLE, GetWindowLongPtrW(menuWindow, GWL_STYLE) & ~MenuStyleBitsRemoved);

  std::vector<std::unique_ptr<DuiMenuItem>> menuItems;
  const std::vector<RectF> places = LayoutMenuItems(records, size.width);
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto item = std::make_unique<DuiMenuItem>();
    const RectF& rect = places[i];
    if (item->Create(menuWindow, static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                     static_cast<int>(rect.height), records[i]) != nullptr &&
        records[i].value == DuiMenuValueDisabled) {
      item->Disabled(1);
    }
    menuItems.push_back(std::move(item));
  }

  if (topLevel != 0) {
    host->Show(DuiMenuShowPlain);
  } else {
    host->Show(openedLeft ? DuiMenuAnimationLeft : DuiMenuAnimationRight, DuiSubMenuShowMs);
  }
  SetForegroundWindow(menuWindow);

  RunMessageLoop(menuWindow);
  // A loop left on a quit message leaves the window standing; it must not outlive its host.
  if (IsWindow(menuWindow)) DestroyWindow(menuWindow);
}

DuiControl* ControlUnderCursor(HWND window, std::optional<int> x, int y) {
  DuiHost* host = GetHostRef(window);
  if (host == nullptr) return nullptr;
  RECT windowRect{};
  GetWindowRect(window, &windowRect);
  POINT point{x.value_or(0), y};
  if (!x) GetCursorPos(&point);
  return HitTestControls(host->lastControl, point.x - windowRect.left, point.y - windowRect.top);
}
