/*
 * Maps a cell to its pixel rectangles and a client point back to a cell, all from the grid origin
 * and pitch.
 */
#include "game_layout.h"

namespace {
// A face ends 2 pixels before its cell's right edge, and the next face starts 1 pixel into its
// cell. A 2-pixel frame therefore never reaches a neighbouring face.
constexpr int SelectionGap = 2;
}

PixelRect CellRect(GameCell cell) {
  return {GridLeft + CellPitchX * (cell.col - 1), GridTop + CellPitchY * (cell.row - 1), CellPitchX,
          CellPitchY};
}

PixelRect TileFaceRect(GameCell cell) {
  const PixelRect box = CellRect(cell);
  return {box.left + TileFaceInset, box.top + TileFaceInset, TileFaceWidth, TileFaceHeight};
}

PixelRect SelectionFrameRect(GameCell cell) {
  const PixelRect face = TileFaceRect(cell);
  return {face.left - SelectionGap, face.top - SelectionGap, face.width + 2 * SelectionGap,
          face.height + 2 * SelectionGap};
}

// Points left of or above the grid give nothing, and so do points past the last cell. For x = 43,
// (43 − 12) / 31 + 1 = 2. Points in the gaps between faces still map to a cell.
std::optional<GameCell> CellAtPoint(int x, int y) {
  if (x < GridLeft || y < GridTop) return std::nullopt;
  const GameCell cell{(x - GridLeft) / CellPitchX + 1, (y - GridTop) / CellPitchY + 1};
  if (!IsOnBoard(cell)) return std::nullopt;
  return cell;
}
