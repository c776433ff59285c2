#include "assistant/program_globals.h"

#include "toolkit/startup/toolkit_startup.h"

HWND gameWindow = nullptr;
std::int32_t hotKeyId = 0;
std::unique_ptr<BitmapObject> screenBitmap;
std::int32_t kindCount = 0;
std::vector<BoardCell> board;
ByteSet emptyCellImage;

BoardCell& BoardCellAt(int col, int row) { return BoardCellAtIndex(LinearIndex(col, row)); }

BoardCell& BoardCellAtIndex(int linearIndex) { return board.at(static_cast<size_t>(linearIndex - 1)); }

void InitProgramGlobals() {
  screenBitmap = BitmapConstruct();
  board.assign(BoardCellCount, BoardCell{});
  CreateToolkitProgramGlobals();
}

void FreeProgramGlobals() {
  if (screenBitmap) {
    BitmapDestroy(*screenBitmap);
    screenBitmap.reset();
  }
  board.clear();
  board.shrink_to_fit();
  emptyCellImage.clear();
  emptyCellImage.shrink_to_fit();
  FreeToolkitProgramGlobals();
}
