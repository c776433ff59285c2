// Which captures may give the empty cell's picture, and which packed sizes mark it.

#include <gtest/gtest.h>

#include "assistant/empty_cell_rule.h"

TEST(EmptyCellRule, WhatACaptureCanShow) {
  // The last samples end at x 597 and y 564: 598 x 565 is the smallest whole board.
  struct Case {
    const char* name;
    CaptureConditions conditions;
    CaptureView view;
  };
  const Case cases[] = {
      {"whole", {true, true, false, 800, 600}, CaptureView::WholeBoard},
      {"just whole", {true, true, false, 598, 565}, CaptureView::WholeBoard},
      {"minimised", {true, true, true, 800, 600}, CaptureView::NoBoard},
      {"minimised, as Wine gives it", {true, true, true, 160, 24}, CaptureView::NoBoard},
      {"hidden", {true, false, false, 800, 600}, CaptureView::NoBoard},
      {"hidden and minimised", {true, false, true, 800, 600}, CaptureView::NoBoard},
      {"one pixel too narrow", {true, true, false, 597, 600}, CaptureView::PartialBoard},
      {"one pixel too low", {true, true, false, 800, 564}, CaptureView::PartialBoard},
      {"shown window, no picture", {true, true, false, 0, 0}, CaptureView::PartialBoard},
      {"no window", {false, false, false, 0, 0}, CaptureView::PartialBoard},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewOfCapture(c.conditions), c.view) << c.name;
}

TEST(EmptyCellRule, OnlyASmallPackingThatWorkedMarksTheEmptyCell) {
  struct Case {
    std::size_t packedSize;
    bool marksEmptyCell;
  };
  // 0 is a packing that failed; 8 is the header alone, the packing of an empty tile.
  for (const Case& c : {Case{0, false}, Case{8, true}, Case{79, true}, Case{80, false}, Case{2463, false}})
    EXPECT_EQ(PackedSizeMarksEmptyCell(c.packedSize), c.marksEmptyCell) << c.packedSize;
}
