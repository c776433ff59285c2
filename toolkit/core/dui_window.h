#pragma once
// Top-level windows of the toolkit's class, screen queries and the host behind a window.

#include <windows.h>

#include <optional>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"

class DuiControl;
class DuiControlHost;

inline constexpr int DuiDefaultWindowWidth = 380;
inline constexpr int DuiDefaultWindowHeight = 250;
inline constexpr DWORD DuiDefaultWindowStyle =
    WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr char DuiWindowClassName[] = "Tq_DirectUI";

// Left, top, width and height (not right and bottom).
struct WorkArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct DuiWindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The place of a new window: 380 x 250 unless given, centred in the work area unless given.
DuiWindowPlace DefaultDuiWindowPlace(std::optional<int> x, std::optional<int> y,
                                     std::optional<int> width, std::optional<int> height,
                                     const WorkArea& workArea);

// A top-level window of the toolkit's class carrying the class icons; nullptr on failure.
HWND CreateDuiWindow(HWND owner = nullptr, const Text& caption = {},
                     std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                     std::optional<int> width = std::nullopt,
                     std::optional<int> height = std::nullopt,
                     std::optional<Text> className = std::nullopt,
                     std::optional<DWORD> style = std::nullopt, DWORD extendedStyle = 0,
                     bool show = false);

// The window's own icon, else its class icon.
HICON GetWindowIconHandle(HWND window, bool big);
inline int WorkAreaRight(const WorkArea& area) { return area.left + area.width; }
inline int WorkAreaBottom(const WorkArea& area) { return area.top + area.height; }

// Leaves the record as it was when the system cannot tell.
void GetWorkArea(WorkArea& area);
// The work area of the monitor under the point (the nearest monitor when none is); the
// primary one's when the system cannot tell.
WorkArea GetWorkAreaAt(POINT point);
bool MakeTopmost(HWND window);

// The live host registered on the window under "Tq_Wnd_Control", else nullptr.
DuiControlHost* GetControlHost(HWND window);
Gdiplus::GpGraphics* GetHostGraphics(DuiControlHost* host);

// The next top-level control after `after` (from the first when nullptr), of the kind when one
// is given. Children are not visited.
DuiControl* NextControlOfKind(HWND hostWindow, DuiControl* after,
                              std::optional<int> kind = std::nullopt);
