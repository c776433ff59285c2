/*
 * Judges which board samples of a capture show the game, and what view the capture gives.
 * SamplesSeen asks SampleSeen about each cell; SampleSeen requires the sample to lie inside the
 * capture and, on a desktop that does not compose windows, also wholly on the monitors and
 * touching no cover. ViewOfCapture combines the window's state with that seen set, and
 * PackedSizeMarksEmptyCell is the size test for the empty cell.
 */
#include "assistant/empty_cell_rule.h"

#include <algorithm>

#include "assistant/board_capture.h"

namespace {

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
  // Edges are half-open, so rectangles that only share an edge do not overlap: a right of 40
  // against a left of 40 gives 40 < 40, which is false.
  return std::max(a.left, b.left) < std::min(a.right, b.right) && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The parts of piece outside cut, as up to four rectangles: the bands above and below cut, then
// the parts beside it.
void AppendPartsOutside(const ScreenRect& piece, const ScreenRect& cut, std::vector<ScreenRect>& parts) {
  if (!Overlaps(piece, cut)) {
    parts.push_back(piece);
    return;
  }
  // The side parts take only the rows of the overlap, so no two parts cover the same pixel.
  const int top = std::max(piece.top, cut.top);
  const int bottom = std::min(piece.bottom, cut.bottom);
  if (piece.top < top) parts.push_back({piece.left, piece.top, piece.right, top});
  if (bottom < piece.bottom) parts.push_back({piece.left, bottom, piece.right, piece.bottom});
  if (piece.left < cut.left) parts.push_back({piece.left, top, cut.left, bottom});
  if (cut.right < piece.right) parts.push_back({cut.right, top, piece.right, bottom});
}

// Monitors may sit side by side, so a sample across the seam between two of them is still on
// screen.
bool WhollyOnMonitors(const ScreenRect& rect, const std::vector<ScreenRect>& monitors) {
  // Each monitor carves its area out of every remaining piece. For example, a sample spanning x
  // 100 to 126 across monitors at 0 to 110 and 110 to 1920 leaves 110 to 126 after the first
  // monitor, then nothing after the second. With no monitors the loop never runs and the sample
  // counts as off screen.
  std::vector<ScreenRect> outside{rect};
  for (const ScreenRect& monitor : monitors) {
    std::vector<ScreenRect> stillOutside;
    for (const ScreenRect& piece : outside) AppendPartsOutside(piece, monitor, stillOutside);
    outside = std::move(stillOutside);
    if (outside.empty()) return true;
  }
  return false;
}

bool UnderACover(const ScreenRect& rect, const std::vector<ScreenRect>& covers) {
  return std::any_of(covers.begin(), covers.end(), [&](const ScreenRect& cover) { return Overlaps(rect, cover); });
}

bool SampleSeen(const CaptureConditions& conditions, int column, int row) {
  const ScreenRect inCapture{TileSampleX(column), TileSampleY(row), TileSampleX(column) + TileSampleWidth,
                             TileSampleY(row) + TileSampleHeight};
  // Right and bottom are exclusive, so a sample that ends exactly at the capture's width still
  // fits.
  if (inCapture.right > conditions.width || inCapture.bottom > conditions.height) return false;
  if (conditions.desktopComposed) return true;
  // Sample positions are measured within the window's whole rectangle, so adding its top-left
  // corner places them on screen.
  const ScreenRect onScreen{conditions.window.left + inCapture.left, conditions.window.top + inCapture.top,
                            conditions.window.left + inCapture.right, conditions.window.top + inCapture.bottom};
  return WhollyOnMonitors(onScreen, conditions.monitors) && !UnderACover(onScreen, conditions.covers);
}

}  // namespace

SeenSamples EverySampleSeen() { return SeenSamples().set(); }

SeenSamples SamplesSeen(const CaptureConditions& conditions) {
  if (!conditions.isWindow) return EverySampleSeen();
  SeenSamples seen;
  for (int row = 1; row <= BoardRows; ++row)
    for (int column = 1; column <= BoardColumns; ++column)
      seen[static_cast<std::size_t>(LinearIndex(column, row) - 1)] = SampleSeen(conditions, column, row);
  return seen;
}

CaptureView ViewOfCapture(const CaptureConditions& conditions) {
  return ViewOfCapture(conditions, SamplesSeen(conditions));
}

CaptureView ViewOfCapture(const CaptureConditions& conditions, const SeenSamples& seen) {
  // Tested before the visibility flags, which stay false without a window and would otherwise give
  // NoBoard.
  if (!conditions.isWindow) return CaptureView::PartialBoard;
  if (!conditions.windowVisible || conditions.windowMinimised) return CaptureView::NoBoard;
  return seen.all() ? CaptureView::WholeBoard : CaptureView::PartialBoard;
}

bool PackedSizeMarksEmptyCell(std::size_t packedSize) {
  // Zero marks a failed packing; with the limit of 80, a size of 79 qualifies and 80 does not.
  return packedSize != 0 && packedSize < EmptyTilePackedSizeLimit;
}
