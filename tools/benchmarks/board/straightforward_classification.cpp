/*
 * Reads the board the slow way as a reference. Each tile's sample rectangle is copied pixel by
 * pixel from screenBitmap into a new bitmap and turned into BMP bytes. When no empty cell is
 * known, the first tile whose compressed size marks an empty cell becomes emptyCellImage. Tiles
 * equal to that picture become empty cells, and all others go to AssignTileKind.
 */
#include "straightforward_classification.h"

#include "assistant/board_capture.h"
#include "assistant/program_globals.h"
#include "runtime/bitmap/bitmap_object.h"
#include "runtime/compress/compress_bytes.h"

namespace {

ByteSet StraightforwardCutTile(int column, int row) {
  const std::unique_ptr<BitmapObject> tile = BitmapConstruct();
  BitmapCreate(*tile, TileSampleWidth, TileSampleHeight, BitmapBitDepth(*screenBitmap));
  const int x0 = TileSampleX(column);
  const int y0 = TileSampleY(row);
  for (int dx = 0; dx < TileSampleWidth; ++dx)
    for (int dy = 0; dy < TileSampleHeight; ++dy)
      BitmapSetPixel(*tile, dx, dy, BitmapGetPixel(*screenBitmap, x0 + dx, y0 + dy));
  ByteSet bytes = BitmapToBmp(*tile);
  // Only the first empty-looking tile is kept, so the row-then-column order of the loops decides
  // which one.
  if (PackedSizeMarksEmptyCell(CompressBytes(bytes).size()) && emptyCellImage.empty()) emptyCellImage = bytes;
  return bytes;
}

}  // namespace

void StraightforwardCutBoard() {
  for (int row = 1; row <= BoardRows; ++row) {
    for (int column = 1; column <= BoardColumns; ++column) {
      const int index = LinearIndex(column, row);
      const ByteSet tile = StraightforwardCutTile(column, row);
      if (tile == emptyCellImage) {
        BoardCellAtIndex(index) = BoardCell{0, tile};
      } else {
        // Without a cache the routine compares with every earlier cell in turn.
        AssignTileKind(index, tile);
      }
    }
  }
}
