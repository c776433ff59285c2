/*
 * Creates top-level windows of the toolkit's class and answers questions about the screen and a
 * window's host. When x or y is missing, CreateDuiWindow reads the work area, and
 * DefaultDuiWindowPlace centres the window in it. Each new window is given its icons before it is
 * shown. The screen helpers read work areas and make windows topmost. The host helpers find the
 * control host stored on a window and walk its first-level controls through nextSibling.
 */
#include "toolkit/core/dui_window.h"

#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_control_host.h"
#include "toolkit/core/live_objects.h"

DuiWindowPlace DefaultDuiWindowPlace(std::optional<int> x, std::optional<int> y,
                                     std::optional<int> width, std::optional<int> height,
                                     const WorkArea& workArea) {
  DuiWindowPlace place;
  // Example: nothing given on a work area at 0,0 of 1920 x 1040 gives 380 x 250 at x = (1920 -
  // 380) / 2 = 770 and y = (1040 - 250) / 2 = 395.
  place.width = width.value_or(DuiDefaultWindowWidth);
  place.height = height.value_or(DuiDefaultWindowHeight);
  // The division is done in floating point and then truncated, so an odd gap of 1541 gives 770. A
  // window wider than the area gets a negative offset, e.g. (300 - 380) / 2 = -40.
  place.x = x ? *x
              : static_cast<int>(workArea.left + (workArea.width - place.width) / 2.0);
  place.y = y ? *y
              : static_cast<int>(workArea.top + (workArea.height - place.height) / 2.0);
  return place;
}

HWND CreateDuiWindow(HWND owner, const Text& caption, std::optional<int> x, std::optional<int> y,
                     std::optional<int> width, std::optional<int> height,
                     std::optional<Text> className, std::optional<DWORD> style,
                     DWORD extendedStyle, bool show) {
  WorkArea area;
  // The area stays all zero when the query fails, so centring is then done about the origin: x =
  // (0 - 380) / 2 = -190.
  if (!x || !y) GetWorkArea(area);
  const DuiWindowPlace place = DefaultDuiWindowPlace(x, y, width, height, area);
  // Class name and caption are converted from GBK. The class must already be registered, or
  // CreateWindowExW fails and nullptr is returned.
  const std::wstring wideClass = GbkToWide(className.value_or(DuiWindowClassName));
  const std::wstring wideCaption = GbkToWide(caption);
  HWND window = CreateWindowExW(extendedStyle, wideClass.c_str(), wideCaption.c_str(),
                                style.value_or(DuiDefaultWindowStyle), place.x, place.y,
                                place.width, place.height, owner, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (!window) return nullptr;
  // A new window has no icon of its own, so GetWindowIconHandle gives the class icons, and these
  // become the window's own.
  SendMessageW(window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(GetWindowIconHandle(window, false)));
  SendMessageW(window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(GetWindowIconHandle(window, true)));
  if (show) {
    // UpdateWindow paints at once when the update region is not empty, so the window does not
    // appear blank.
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
  }
  return window;
}

HICON GetWindowIconHandle(HWND window, bool big) {
  // WM_GETICON answers 0 when no icon was set on the window.
  auto icon = reinterpret_cast<HICON>(
      SendMessageW(window, WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, big ? GCLP_HICON : GCLP_HICONSM));
  return icon;
}

void GetWorkArea(WorkArea& area) {
  RECT work{};
  // On failure the caller's record is left untouched.
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) return;
  area = WorkArea{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

WorkArea GetWorkAreaAt(POINT point) {
  WorkArea area;
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  // MONITOR_DEFAULTTONEAREST always names a monitor. Only a failed GetMonitorInfoW falls back to
  // the system work area, or to all zeros if that query fails as well.
  if (!GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) {
    GetWorkArea(area);
    return area;
  }
  const RECT& work = info.rcWork;
  return WorkArea{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

bool MakeTopmost(HWND window) {
  // Position and size are kept; only the z-order changes.
  return SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE) > 0;
}

DuiControlHost* GetControlHost(HWND window) {
  if (!window) return nullptr;
  // The stored property value goes through AsLiveHost, so a value that is not a live host gives
  // nullptr.
  return AsLiveHost(GetPropA(window, DuiHostProperty));
}

Gdiplus::GpGraphics* GetHostGraphics(DuiControlHost* host) {
  DuiControlHost* liveHost = AsLiveHost(host);
  return liveHost ? liveHost->graphics : nullptr;
}

DuiControl* NextControlOfKind(HWND hostWindow, DuiControl* after, std::optional<int> kind) {
  DuiControl* current = nullptr;
  if (after) {
    // When after is given, hostWindow is not read. The walk continues from that control's sibling
    // chain.
    current = after->nextSibling;
  } else if (DuiControlHost* host = GetControlHost(hostWindow)) {
    current = host->firstControl;
  }
  for (; current; current = current->nextSibling) {
    // With no kind, the very next control is returned.
    if (!kind || current->kind == *kind) return current;
  }
  return nullptr;
}
