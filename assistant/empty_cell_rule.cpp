#include "assistant/empty_cell_rule.h"

#include "assistant/board_capture.h"
#include "assistant/program_globals.h"

namespace {

// The right and lower edges of the last column's and the last row's samples.
constexpr int BoardSamplesRight = TileSampleX(BoardColumns) + TileSampleWidth;
constexpr int BoardSamplesBottom = TileSampleY(BoardRows) + TileSampleHeight;

}  // namespace

CaptureView ViewOfCapture(const CaptureConditions& conditions) {
  if (conditions.isWindow && (!conditions.windowVisible || conditions.windowMinimised)) return CaptureView::NoBoard;
  if (conditions.isWindow && conditions.width >= BoardSamplesRight && conditions.height >= BoardSamplesBottom)
    return CaptureView::WholeBoard;
  return CaptureView::PartialBoard;
}

bool PackedSizeMarksEmptyCell(std::size_t packedSize) {
  return packedSize != 0 && packedSize < EmptyTilePackedSizeLimit;
}
