#include "assistant/board_capture.h"

#include <windows.h>

#include "assistant/capture_conditions.h"
#include "assistant/empty_cell_rule.h"
#include "assistant/program_globals.h"
#include "assistant/tile_reading_cache.h"
#include "runtime/bitmap/bitmap_object.h"
#include "runtime/capture/window_capture.h"
#include "runtime/compress/compress_bytes.h"

void CaptureGameBoard() {
  const CaptureConditions before = GatherCaptureConditions(gameWindow);
  const ByteSet capture = CaptureWindowImage(gameWindow);
  CaptureConditions conditions = ConditionsAcrossCapture(before, GatherCaptureConditions(gameWindow));
  // An empty capture leaves the object with no picture at all.
  BitmapLoadBmp(*screenBitmap, capture);
  conditions.width = BitmapWidth(*screenBitmap);
  conditions.height = BitmapHeight(*screenBitmap);
  kindCount = 0;
  const SeenSamples seen = SamplesSeen(conditions);
  CutBoard(ViewOfCapture(conditions, seen), seen);
}

void CutBoard(CaptureView view, const SeenSamples& seen) {
  // Any seen sample of a shown window may give the empty cell's picture; unseen ones are never cut.
  const bool mayTakeEmptyCell = view != CaptureView::NoBoard;
  TileReadingCache cache;
  for (int row = 1; row <= BoardRows; ++row) {
    for (int column = 1; column <= BoardColumns; ++column) {
      const int index = LinearIndex(column, row);
      if (view != CaptureView::NoBoard && !seen[static_cast<std::size_t>(index - 1)]) {
        // Nothing of it was seen: no picture to compare, and a kind no other cell has.
        BoardCell& cell = BoardCellAtIndex(index);
        cell.kind = UnseenTileKind(index);
        cell.image.clear();
        cache.RememberCell(index, cell.image);
        continue;
      }
      ByteSet tile = CutTile(column, row, mayTakeEmptyCell, &cache);
      if (view == CaptureView::NoBoard || tile == emptyCellImage) {
        BoardCell& cell = BoardCellAtIndex(index);
        cell.kind = 0;
        cell.image = std::move(tile);
        cache.RememberCell(index, cell.image);
      } else {
        AssignTileKind(index, tile, &cache);
      }
    }
  }
}

ByteSet CutTile(int column, int row, bool mayTakeEmptyCell, TileReadingCache* cache) {
  ByteSet bytes;
  {
    const std::unique_ptr<BitmapObject> tile = BitmapConstruct();
    if (BitmapCreate(*tile, TileSampleWidth, TileSampleHeight, BitmapBitDepth(*screenBitmap))) {
      BitmapCopyArea(*tile, *screenBitmap, TileSampleX(column), TileSampleY(row));
      bytes = BitmapToBmp(*tile);
    }
  }
  // Once the empty cell's picture is known the packed size decides nothing, so it is not made.
  if (mayTakeEmptyCell && emptyCellImage.empty()) {
    const std::size_t packedSize = cache ? cache->PackedSize(bytes) : CompressBytes(bytes).size();
    if (PackedSizeMarksEmptyCell(packedSize)) emptyCellImage = bytes;
  }
  return bytes;
}

void AssignTileKind(int linearIndex, const ByteSet& image, TileReadingCache* cache) {
  BoardCell& cell = BoardCellAtIndex(linearIndex);
  int sameCell = 0;
  if (linearIndex > 1) {
    if (cache) {
      sameCell = cache->FirstCellWithImage(image);
    } else {
      for (int earlier = 1; earlier < linearIndex && sameCell == 0; ++earlier)
        if (BoardCellAtIndex(earlier).image == image) sameCell = earlier;
    }
  }
  cell.kind = sameCell != 0 ? BoardCellAtIndex(sameCell).kind : ++kindCount;
  cell.image = image;
  if (cache) cache->RememberCell(linearIndex, cell.image);
}
