#pragma once
// The tile assistant's globals and the board they are built from. All of them live from
// start-up to exit and change only on the UI thread.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/bitmap/bitmap_object.h"
#include "runtime/text.h"

inline constexpr int BoardColumns = 19;
inline constexpr int BoardRows = 11;
inline constexpr int BoardCellCount = BoardColumns * BoardRows;

struct BoardCell {
  std::int32_t kind = 0;  // 0 = empty; 1..K = tile kind, equal pictures have equal kinds;
                          // below 0: a tile not seen, a kind of its own
  ByteSet image;          // the tile image of the last capture; kept when the cell is cleared
};

struct BoardPos {
  std::int32_t col = 0;  // 1..19
  std::int32_t row = 0;  // 1..11
};

// The "no window found" value of gameWindow.
inline const HWND NoGameWindow = reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1));

extern HWND gameWindow;
extern std::int32_t hotKeyId;
extern std::unique_ptr<BitmapObject> screenBitmap;
extern std::int32_t kindCount;
extern std::vector<BoardCell> board;  // 209 cells in linear-index order
extern ByteSet emptyCellImage;

// 1-based linear index of a cell: (row - 1) * 19 + col.
constexpr int LinearIndex(int col, int row) { return (row - 1) * BoardColumns + col; }
BoardCell& BoardCellAt(int col, int row);
BoardCell& BoardCellAtIndex(int linearIndex);

void InitProgramGlobals();
void FreeProgramGlobals();
