#pragma once
// Where the simulated game draws its tiles and how a client point maps to a cell. The window is
// borderless, so window and client coordinates are the same.
//
// A reader of the board samples 26 x 30 pixels at (14 + 31 (col - 1), 185 + 35 (row - 1)) and
// clicks at (31 col - 2, 34 row + 163); both fall inside the cell laid out here.

#include <optional>

#include "game_board.h"

inline constexpr int GameWindowWidth = 800;
inline constexpr int GameWindowHeight = 600;

inline constexpr int GridLeft = 12;
inline constexpr int GridTop = 183;
inline constexpr int CellPitchX = 31;
inline constexpr int CellPitchY = 35;

// A tile face is the 26 x 30 picture with a one-pixel frame around it.
inline constexpr int TileFaceWidth = 28;
inline constexpr int TileFaceHeight = 32;
inline constexpr int TileFaceInset = 1;

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

PixelRect CellRect(GameCell cell);
PixelRect TileFaceRect(GameCell cell);
// The selection mark lies in the gap between faces, so it never changes a face's pixels.
PixelRect SelectionFrameRect(GameCell cell);
std::optional<GameCell> CellAtPoint(int x, int y);
