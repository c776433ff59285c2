#include "assistant/capture_conditions.h"

#include <dwmapi.h>

namespace {

ScreenRect FromRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

bool DesktopComposesWindows() {
  BOOL composed = FALSE;
  return SUCCEEDED(DwmIsCompositionEnabled(&composed)) && composed;
}

std::vector<ScreenRect> MonitorRects() {
  std::vector<ScreenRect> monitors;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR, HDC, LPRECT rect, LPARAM found) -> BOOL {
        reinterpret_cast<std::vector<ScreenRect>*>(found)->push_back(FromRect(*rect));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

struct CoverSearch {
  HWND game;
  std::vector<ScreenRect> covers;
};

// EnumWindows goes from the top of the z-order down; the walk stops at the game window, so a
// Home press visits only the windows above it. The list is taken at once, so a window that
// goes away meanwhile cannot cut the walk short.
std::vector<ScreenRect> CoversAbove(HWND game) {
  CoverSearch search{game, {}};
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        auto& search = *reinterpret_cast<CoverSearch*>(found);
        if (window == search.game) return FALSE;
        RECT rect{};
        if (IsWindowVisible(window) && GetWindowRect(window, &rect)) search.covers.push_back(FromRect(rect));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return std::move(search.covers);
}

}  // namespace

CaptureConditions GatherCaptureConditions(HWND window) {
  CaptureConditions conditions;
  conditions.isWindow = IsWindow(window) != FALSE;
  if (!conditions.isWindow) return conditions;
  conditions.windowVisible = IsWindowVisible(window) != FALSE;
  conditions.windowMinimised = IsIconic(window) != FALSE;
  conditions.desktopComposed = DesktopComposesWindows();
  RECT rect{};
  if (GetWindowRect(window, &rect)) conditions.window = FromRect(rect);
  if (!conditions.desktopComposed) {
    conditions.monitors = MonitorRects();
    conditions.covers = CoversAbove(window);
  }
  return conditions;
}

CaptureConditions ConditionsAcrossCapture(const CaptureConditions& before, CaptureConditions after) {
  if (before.isWindow != after.isWindow) {
    // Gone at one reading (or a new window under the old handle): whatever the capture caught
    // is not the game's board, so it reads as a window not shown, which gives no board.
    CaptureConditions gone;
    gone.isWindow = true;
    return gone;
  }
  after.windowVisible = after.windowVisible && before.windowVisible;
  after.windowMinimised = after.windowMinimised || before.windowMinimised;
  // Composition may have been turned on or off meanwhile: the capture may have been taken
  // while the screen decided what it shows, so only composition at both readings vouches for it.
  after.desktopComposed = after.desktopComposed && before.desktopComposed;
  after.monitors.insert(after.monitors.end(), before.monitors.begin(), before.monitors.end());
  after.covers.insert(after.covers.end(), before.covers.begin(), before.covers.end());
  return after;
}
