#include "assistant/posted_clicks.h"

namespace {

constexpr std::int32_t ClickPitchX = 31;
constexpr std::int32_t ClickOffsetX = -2;
constexpr std::int32_t ClickPitchY = 34;
constexpr std::int32_t ClickOffsetY = 163;

// The key-state wParam of each posted message. The game reads only the left button's, so the
// others need not describe the buttons' real state.
constexpr WPARAM MoveParam = 2;
constexpr WPARAM LeftDownParam = 1;
constexpr WPARAM RightParam = 2;
constexpr WPARAM MiddleDownParam = 16;
constexpr WPARAM ReleaseParam = 0;
constexpr WPARAM ContextMenuParam = 0x206AE;
constexpr WPARAM WheelAwayParam = 0x00780010;    // delta +120 with the middle-button flag
constexpr WPARAM WheelTowardParam = 0xFF880010;  // delta -120 with the middle-button flag
// Added to the packed point of the context-menu and wheel messages: 585 right, 383 down.
constexpr std::uint32_t ScreenPointOffset = 0x017F0249;

struct ButtonMessages {
  UINT down;
  WPARAM downParam;
  UINT up;
  WPARAM upParam;
  UINT doubleClick;
};

constexpr ButtonMessages LeftButton{WM_LBUTTONDOWN, LeftDownParam, WM_LBUTTONUP, ReleaseParam, WM_LBUTTONDBLCLK};
constexpr ButtonMessages RightButton{WM_RBUTTONDOWN, RightParam, WM_RBUTTONUP, RightParam, WM_RBUTTONDBLCLK};
constexpr ButtonMessages MiddleButton{WM_MBUTTONDOWN, MiddleDownParam, WM_MBUTTONUP, ReleaseParam,
                                      WM_MBUTTONDBLCLK};

LPARAM OffsetParam(LPARAM point) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(point) + ScreenPointOffset);
}

// The action's messages; false for an action code that posts nothing.
bool PostButtonAction(HWND window, const ButtonMessages& button, std::int32_t action, LPARAM point) {
  switch (action) {
    case MouseClickDefault:
    case MouseClick:
      PostMessageW(window, button.down, button.downParam, point);
      PostMessageW(window, button.up, button.upParam, point);
      return true;
    case MouseDoubleClick:
      PostMessageW(window, button.down, button.downParam, point);
      PostMessageW(window, button.up, button.upParam, point);
      PostMessageW(window, button.doubleClick, ReleaseParam, point);
      return true;
    case MousePress:
      PostMessageW(window, button.down, button.downParam, point);
      return true;
    case MouseRelease:
      PostMessageW(window, button.up, button.upParam, point);
      return true;
    default:
      return false;
  }
}

HWND DesktopIconView() {
  const HWND programManager = FindWindowW(L"Progman", L"Program Manager");
  const HWND shellView = programManager ? FindWindowExW(programManager, nullptr, L"SHELLDLL_DefView", nullptr) : nullptr;
  return shellView ? FindWindowExW(shellView, nullptr, L"SysListView32", nullptr) : nullptr;
}

}  // namespace

POINT TileClickPoint(const BoardPos& cell) {
  return POINT{ClickPitchX * cell.col + ClickOffsetX, ClickPitchY * cell.row + ClickOffsetY};
}

bool ClickTilePair(const BoardPos& first, const BoardPos& second) {
  for (const BoardPos* cell : {&first, &second}) {
    const POINT point = TileClickPoint(*cell);
    PostMouseAction(gameWindow, point.x, point.y);
  }
  return true;
}

LPARAM PackPointParam(std::int32_t x, std::int32_t y) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + (static_cast<std::uint32_t>(y) << 16));
}

void PostMouseAction(HWND window, std::optional<std::int32_t> x, std::optional<std::int32_t> y,
                     std::optional<std::int32_t> button, std::optional<std::int32_t> action) {
  if (!window) window = DesktopIconView();
  // PostMessage treats -1 (the failed search's value) and 0xFFFF as "every top-level window",
  // and no window as this thread's own queue: clicks go to a real window or nowhere.
  if (!IsWindow(window)) return;
  if (!x || !y) {
    const POINT cursor = GetCursorClientPos(window);
    x = cursor.x;
    y = cursor.y;
  }
  const LPARAM point = PackPointParam(*x, *y);
  const std::int32_t buttonCode = button.value_or(MouseLeftDefault);
  const std::int32_t actionCode = action.value_or(MouseClickDefault);

  if (buttonCode == MouseWheelAway || buttonCode == MouseWheelToward) {
    const WPARAM delta = buttonCode == MouseWheelAway ? WheelAwayParam : WheelTowardParam;
    PostMessageW(window, WM_MOUSEWHEEL, delta, OffsetParam(point));
    return;
  }
  PostMessageW(window, WM_MOUSEMOVE, MoveParam, point);
  switch (buttonCode) {
    case MouseLeftDefault:
    case MouseLeft:
      PostButtonAction(window, LeftButton, actionCode, point);
      break;
    case MouseRight:
      if (PostButtonAction(window, RightButton, actionCode, point))
        PostMessageW(window, WM_CONTEXTMENU, ContextMenuParam, OffsetParam(point));
      break;
    case MouseMiddle:
      PostButtonAction(window, MiddleButton, actionCode, point);
      break;
    default:
      break;
  }
}

POINT GetCursorClientPos(HWND window) {
  const POINT origin = window ? GetClientOrigin(window) : POINT{0, 0};
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  return POINT{cursor.x - origin.x, cursor.y - origin.y};
}

POINT GetClientOrigin(HWND window) {
  if (!window) window = GetForegroundWindow();
  POINT origin{0, 0};
  if (!ClientToScreen(window, &origin)) return POINT{0, 0};
  return origin;
}
