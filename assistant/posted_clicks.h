#pragma once
// Acting on the game only through posted mouse messages: the real cursor never moves and the
// game is never waited for.

#include <windows.h>

#include <cstdint>
#include <optional>

#include "assistant/program_globals.h"

// Buttons of PostMouseAction; other values post the move alone.
enum MouseButton : std::int32_t {
  MouseLeftDefault = 0,
  MouseLeft = 1,
  MouseRight = 2,
  MouseMiddle = 3,
  MouseWheelAway = 4,    // away from the user
  MouseWheelToward = 5,  // toward the user
};

// Actions for buttons 0 to 3; other values post nothing after the move.
enum MouseAction : std::int32_t {
  MouseClickDefault = 0,
  MouseClick = 1,
  MouseDoubleClick = 2,
  MousePress = 3,
  MouseRelease = 4,
};

// Client point of a board cell's click: the vertical pitch is 34 here, not the capture's 35.
POINT TileClickPoint(const BoardPos& cell);

// Left click on each cell in turn, posted to gameWindow; always true.
bool ClickTilePair(const BoardPos& first, const BoardPos& second);
// Posts the messages of one mouse action at client point (x, y) of the window; window 0 means
// the desktop's icon view, and a missing x or y means the cursor's position. A handle that names
// no window gets nothing.
void PostMouseAction(HWND window, std::optional<std::int32_t> x = std::nullopt,
                     std::optional<std::int32_t> y = std::nullopt,
                     std::optional<std::int32_t> button = std::nullopt,
                     std::optional<std::int32_t> action = std::nullopt);
// The cursor relative to the window's client origin (window 0: screen coordinates).
POINT GetCursorClientPos(HWND window);
// The screen position of the window's client origin (window 0: the foreground window), or
// (0, 0) when it cannot be had.
POINT GetClientOrigin(HWND window);

// The lParam of a point: x + 65536 * y as a 32-bit integer.
LPARAM PackPointParam(std::int32_t x, std::int32_t y);
