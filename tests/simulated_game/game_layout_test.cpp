/*
 * Checks the layout functions against the pixel formulas a board reader uses. The sample must be
 * each tile face with a 1-pixel border removed, and every click point must map back to its own
 * cell. Points just beside the grid must hit no cell, and a cell's selection frame must never
 * reach the samples of its neighbours.
 */
#include <gtest/gtest.h>

#include "game_layout.h"

namespace {

// Where a board reader looks (window coordinates) and clicks (client coordinates); the game's
// window has no frame, so both name the same pixels.
PixelRect SampleRect(int col, int row) { return {14 + 31 * (col - 1), 185 + 35 * (row - 1), 26, 30}; }
// For column 1 the click is at x 29, inside the sample from 14 to 40.
int ClickX(int col) { return 31 * col - 2; }
// The click pitch is 34 and the sample pitch 35, so row 1 clicks at 197 in 185 to 215, and row 11
// clicks at 537 in 535 to 565.
int ClickY(int row) { return 34 * row + 163; }

// Edges are inclusive, so a rect that fills the outer one exactly counts as inside.
bool Inside(const PixelRect& inner, const PixelRect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width && inner.top + inner.height <= outer.top + outer.height;
}

// Rects are half-open, so two rects that only share an edge do not overlap.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(GameLayout, EverySampleIsTheInsideOfItsTileFace) {
  for (int row = 1; row <= GameRows; ++row) {
    for (int col = 1; col <= GameColumns; ++col) {
      const PixelRect face = TileFaceRect({col, row});
      const PixelRect sample = SampleRect(col, row);
      EXPECT_EQ(sample.left, face.left + 1) << col << "," << row;
      EXPECT_EQ(sample.top, face.top + 1) << col << "," << row;
      EXPECT_EQ(sample.width, face.width - 2);
      EXPECT_EQ(sample.height, face.height - 2);
      // Every face must lie inside the window's 0-based client area.
      EXPECT_TRUE(Inside(face, {0, 0, GameWindowWidth, GameWindowHeight}));
    }
  }
}

TEST(GameLayout, EveryClickPointHitsItsCell) {
  for (int row = 1; row <= GameRows; ++row) {
    for (int col = 1; col <= GameColumns; ++col) {
      const auto cell = CellAtPoint(ClickX(col), ClickY(row));
      ASSERT_TRUE(cell.has_value()) << col << "," << row;
      EXPECT_EQ(*cell, (GameCell{col, row}));
    }
  }
}

TEST(GameLayout, PointsBesideTheGridHitNoCell) {
  // right and bottom are the first pixels past the grid, so the grid is half-open on those sides.
  const int right = GridLeft + GameColumns * CellPitchX;
  const int bottom = GridTop + GameRows * CellPitchY;
  for (const auto& [x, y] : {std::pair{GridLeft - 1, 300}, std::pair{100, GridTop - 1}, std::pair{right, 300},
                             std::pair{100, bottom}, std::pair{-5, -5}, std::pair{799, 599}}) {
    EXPECT_FALSE(CellAtPoint(x, y).has_value()) << x << "," << y;
  }
}

TEST(GameLayout, TheSelectionMarkTouchesNoSample) {
  for (int row = 1; row <= GameRows; ++row) {
    for (int col = 1; col <= GameColumns; ++col) {
      const PixelRect frame = SelectionFrameRect({col, row});
      const PixelRect face = TileFaceRect({col, row});
      // The mark is a ring: the face itself is drawn over its middle.
      EXPECT_TRUE(Inside(face, frame));
      // Only the up to eight neighbours are checked, clamped at the board's edges.
      for (int r = std::max(1, row - 1); r <= std::min(GameRows, row + 1); ++r) {
        for (int c = std::max(1, col - 1); c <= std::min(GameColumns, col + 1); ++c) {
          if (r == row && c == col) continue;
          EXPECT_FALSE(Overlap(frame, SampleRect(c, r))) << "mark of " << col << "," << row << " on " << c << "," << r;
        }
      }
    }
  }
}

}  // namespace
