// Which captures may give the empty cell's picture, which samples a capture shows as the game
// drew them, and which packed sizes mark the empty cell.

#include <gtest/gtest.h>

#include <string>

#include "assistant/capture_conditions.h"
#include "assistant/empty_cell_rule.h"
#include "cell_names.h"

namespace {

// Screen pixels of the test desktop: one monitor, the game at its usual place. There a sample
// (col, row) covers x 454 + 31 (col - 1) .. + 26 and y 205 + 35 (row - 1) .. + 30.
constexpr ScreenRect Monitor{0, 0, 1280, 1024};
constexpr int GameLeft = 440;
constexpr int GameTop = 20;

// A shown 800 x 600 game window on a desktop that does not compose windows, as under Wine and
// on Windows 7 with composition off.
CaptureConditions ShownGame(int left = GameLeft, int top = GameTop, int width = 800, int height = 600) {
  CaptureConditions conditions;
  conditions.isWindow = true;
  conditions.windowVisible = true;
  conditions.width = width;
  conditions.height = height;
  conditions.window = {left, top, left + width, top + height};
  conditions.monitors = {Monitor};
  return conditions;
}

CaptureConditions WithCovers(CaptureConditions conditions, std::vector<ScreenRect> covers) {
  conditions.covers = std::move(covers);
  return conditions;
}

CaptureConditions WithMonitors(CaptureConditions conditions, std::vector<ScreenRect> monitors) {
  conditions.monitors = std::move(monitors);
  return conditions;
}

// Windows 8 and later always compose, Windows 7 when composition is on.
CaptureConditions Composed(CaptureConditions conditions) {
  conditions.desktopComposed = true;
  return conditions;
}

CaptureConditions WithState(CaptureConditions conditions, bool isWindow, bool visible, bool minimised) {
  conditions.isWindow = isWindow;
  conditions.windowVisible = visible;
  conditions.windowMinimised = minimised;
  return conditions;
}

// A reading on a composing desktop, as gathered: the monitors and covers are not looked up.
CaptureConditions ComposedReading(CaptureConditions conditions) {
  conditions.desktopComposed = true;
  conditions.monitors.clear();
  conditions.covers.clear();
  return conditions;
}

// Columns firstCol..lastCol of rows firstRow..lastRow.
struct CellBlock {
  int firstCol;
  int lastCol;
  int firstRow;
  int lastRow;
};

SeenSamples AllBut(std::initializer_list<CellBlock> unseen) {
  SeenSamples seen = EverySampleSeen();
  for (const CellBlock& block : unseen)
    for (int row = block.firstRow; row <= block.lastRow; ++row)
      for (int col = block.firstCol; col <= block.lastCol; ++col)
        seen.reset(static_cast<std::size_t>(LinearIndex(col, row) - 1));
  return seen;
}

// The unseen cells as "col,row" pairs, so a failure names them.
std::string UnseenCells(const SeenSamples& seen) {
  std::string cells;
  for (int index = 1; index <= BoardCellCount; ++index)
    if (!seen[static_cast<std::size_t>(index - 1)]) cells += CellName(index);
  return cells;
}

}  // namespace

TEST(EmptyCellRule, WhatACaptureCanShow) {
  // The last samples end at x 597 and y 564: 598 x 565 is the smallest whole board.
  struct Case {
    const char* name;
    CaptureConditions conditions;
    CaptureView view;
  };
  const Case cases[] = {
      {"whole", ShownGame(), CaptureView::WholeBoard},
      {"just whole", ShownGame(GameLeft, GameTop, 598, 565), CaptureView::WholeBoard},
      {"minimised", WithState(ShownGame(), true, true, true), CaptureView::NoBoard},
      {"minimised, as Wine gives it", WithState(ShownGame(GameLeft, GameTop, 160, 24), true, true, true),
       CaptureView::NoBoard},
      {"hidden", WithState(ShownGame(), true, false, false), CaptureView::NoBoard},
      {"hidden and minimised", WithState(ShownGame(), true, false, true), CaptureView::NoBoard},
      {"one pixel too narrow", ShownGame(GameLeft, GameTop, 597, 600), CaptureView::PartialBoard},
      {"one pixel too low", ShownGame(GameLeft, GameTop, 800, 564), CaptureView::PartialBoard},
      {"shown window, no picture", ShownGame(GameLeft, GameTop, 0, 0), CaptureView::PartialBoard},
      {"no window", WithState(ShownGame(GameLeft, GameTop, 0, 0), false, false, false), CaptureView::PartialBoard},
      {"a window over one sample", WithCovers(ShownGame(), {{520, 245, 530, 260}}), CaptureView::PartialBoard},
      {"a window beside the board", WithCovers(ShownGame(), {{0, 0, 440, 1024}}), CaptureView::WholeBoard},
      {"partly off the screen", ShownGame(1000, GameTop), CaptureView::PartialBoard},
      {"wholly off the screen", ShownGame(2000, 2000), CaptureView::PartialBoard},
      {"composed, covered and off the screen", Composed(WithCovers(ShownGame(2000, 2000), {{0, 0, 4000, 4000}})),
       CaptureView::WholeBoard},
      {"composed, one pixel too narrow", Composed(ShownGame(GameLeft, GameTop, 597, 600)), CaptureView::PartialBoard},
      {"composed, minimised", Composed(WithState(ShownGame(), true, true, true)), CaptureView::NoBoard},
  };
  for (const Case& c : cases) EXPECT_EQ(ViewOfCapture(c.conditions), c.view) << c.name;
}

TEST(EmptyCellRule, WhichSamplesACaptureShows) {
  struct Case {
    const char* name;
    CaptureConditions conditions;
    SeenSamples seen;
  };
  const Case cases[] = {
      {"no cover", ShownGame(), EverySampleSeen()},
      // Sample (3, 2) spans x 516..541 and y 240..269; (2, 2) ends at x 510, (3, 3) starts at y 275.
      {"a cover over one sample", WithCovers(ShownGame(), {{520, 245, 530, 260}}), AllBut({{3, 3, 2, 2}})},
      {"a cover in the gaps, touching the samples' edges",
       WithCovers(ShownGame(), {{511, 245, 516, 260}, {516, 270, 542, 275}}), EverySampleSeen()},
      {"a cover one pixel into a sample", WithCovers(ShownGame(), {{511, 245, 517, 260}}), AllBut({{3, 3, 2, 2}})},
      {"a notice over the middle of the board", WithCovers(ShownGame(), {{600, 300, 900, 500}}),
       AllBut({{5, 15, 3, 9}})},
      {"our own main window over the board's top-left corner",
       WithCovers(ShownGame(300, GameTop), {{20, 20, 420, 269}}), AllBut({{1, 4, 1, 2}})},
      {"covers from both sides", WithCovers(ShownGame(), {{0, 0, 460, 1024}, {1030, 0, 1280, 1024}}),
       AllBut({{1, 1, 1, 11}, {19, 19, 1, 11}})},
      // Column 19 ends 598 pixels right of the window's left edge, row 11 565 below its top.
      {"just on the right edge", ShownGame(682, GameTop), EverySampleSeen()},
      {"one pixel over the right edge", ShownGame(683, GameTop), AllBut({{19, 19, 1, 11}})},
      {"last two columns beyond the right edge", ShownGame(739, GameTop), AllBut({{18, 19, 1, 11}})},
      {"just on the left edge", ShownGame(-14, GameTop), EverySampleSeen()},
      {"partly beyond the left edge", ShownGame(-40, GameTop), AllBut({{1, 1, 1, 11}})},
      {"just on the top edge", ShownGame(GameLeft, -185), EverySampleSeen()},
      {"partly beyond the top edge", ShownGame(GameLeft, -200), AllBut({{1, 19, 1, 1}})},
      {"just on the bottom edge", ShownGame(GameLeft, 459), EverySampleSeen()},
      {"partly beyond the bottom edge", ShownGame(GameLeft, 500), AllBut({{1, 19, 10, 11}})},
      {"partly beyond the right and the bottom edge", ShownGame(900, 600), AllBut({{12, 19, 1, 11}, {1, 11, 7, 11}})},
      {"wholly off the screen, right and below", ShownGame(2000, 2000), AllBut({{1, 19, 1, 11}})},
      {"wholly off the screen, left", ShownGame(-900, GameTop), AllBut({{1, 19, 1, 11}})},
      {"no monitor reported", WithMonitors(ShownGame(), {}), AllBut({{1, 19, 1, 11}})},
      {"on a second monitor", WithMonitors(ShownGame(1700, GameTop), {Monitor, {1280, 0, 2560, 1024}}),
       EverySampleSeen()},
      {"across the seam of two monitors", WithMonitors(ShownGame(1000, GameTop), {Monitor, {1280, 0, 2560, 1024}}),
       EverySampleSeen()},
      // The second monitor starts 300 pixels lower: samples right of x 1280 above y 300 are off.
      {"across the seam of two monitors of different heights",
       WithMonitors(ShownGame(1000, GameTop), {Monitor, {1280, 300, 2560, 1324}}), AllBut({{9, 19, 1, 3}})},
      {"a window smaller than the board in width", ShownGame(GameLeft, GameTop, 400, 600), AllBut({{13, 19, 1, 11}})},
      {"a window smaller than the board in height", ShownGame(GameLeft, GameTop, 800, 300), AllBut({{1, 19, 4, 11}})},
      {"a window smaller than the board in both", ShownGame(GameLeft, GameTop, 200, 150), AllBut({{1, 19, 1, 11}})},
      {"just whole", ShownGame(GameLeft, GameTop, 598, 565), EverySampleSeen()},
      {"one pixel too narrow and too low", ShownGame(GameLeft, GameTop, 597, 564),
       AllBut({{19, 19, 1, 11}, {1, 19, 11, 11}})},
      // A composed desktop captures the window's own picture: only its size counts.
      {"composed: covered, off the screen, no monitor",
       Composed(WithMonitors(WithCovers(ShownGame(2000, 2000), {{0, 0, 4000, 4000}}), {})), EverySampleSeen()},
      {"composed: covered and smaller than the board",
       Composed(WithCovers(ShownGame(GameLeft, GameTop, 400, 300), {{0, 0, 4000, 4000}})),
       AllBut({{13, 19, 1, 11}, {1, 19, 4, 11}})},
      {"no window: the empty capture reads as it stands",
       WithState(ShownGame(GameLeft, GameTop, 0, 0), false, false, false), EverySampleSeen()},
  };
  for (const Case& c : cases) EXPECT_EQ(UnseenCells(SamplesSeen(c.conditions)), UnseenCells(c.seen)) << c.name;
}

// The window system is read before and after the capture; what either reading saw may have
// been on the screen while the capture was taken.
TEST(EmptyCellRule, WhatTheReadingsBeforeAndAfterTheCaptureShow) {
  // Sample (3, 2) spans x 516..541 and y 240..269 of the screen.
  const CaptureConditions covered = WithCovers(ShownGame(), {{520, 245, 530, 260}});
  const CaptureConditions gone = WithState(CaptureConditions{}, false, false, false);
  struct Case {
    const char* name;
    CaptureConditions before;
    CaptureConditions after;
    CaptureView view;
    SeenSamples seen;  // for a view with tiles
  };
  const Case cases[] = {
      {"the same both times", ShownGame(), ShownGame(), CaptureView::WholeBoard, EverySampleSeen()},
      {"a cover seen only before", covered, ShownGame(), CaptureView::PartialBoard, AllBut({{3, 3, 2, 2}})},
      {"a cover seen only after", ShownGame(), covered, CaptureView::PartialBoard, AllBut({{3, 3, 2, 2}})},
      {"different covers before and after", covered, WithCovers(ShownGame(), {{0, 0, 460, 1024}}),
       CaptureView::PartialBoard, AllBut({{3, 3, 2, 2}, {1, 1, 1, 11}})},
      {"composition on before only", ComposedReading(covered), covered, CaptureView::PartialBoard,
       AllBut({{3, 3, 2, 2}})},
      {"composition on after only", covered, ComposedReading(covered), CaptureView::PartialBoard,
       AllBut({{3, 3, 2, 2}})},
      {"composition on after only, the game partly off the screen", ShownGame(739, GameTop),
       ComposedReading(ShownGame(739, GameTop)), CaptureView::PartialBoard, AllBut({{18, 19, 1, 11}})},
      {"composed both times", ComposedReading(covered), ComposedReading(covered), CaptureView::WholeBoard,
       EverySampleSeen()},
      // A monitor gone or added meanwhile: a sample on the monitors of either reading counts.
      {"a second monitor seen only before", WithMonitors(ShownGame(1700, GameTop), {Monitor, {1280, 0, 2560, 1024}}),
       ShownGame(1700, GameTop), CaptureView::WholeBoard, EverySampleSeen()},
      {"hidden at one reading", WithState(ShownGame(), true, false, false), ShownGame(), CaptureView::NoBoard, {}},
      {"minimised at one reading", ShownGame(), WithState(ShownGame(), true, true, true), CaptureView::NoBoard, {}},
      {"the window gone after", ShownGame(), gone, CaptureView::NoBoard, {}},
      {"the window gone before", gone, ShownGame(), CaptureView::NoBoard, {}},
      {"the window gone after, composed before", ComposedReading(ShownGame()), gone, CaptureView::NoBoard, {}},
      {"no window either time: the empty capture reads as it stands", gone, gone, CaptureView::PartialBoard,
       EverySampleSeen()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptureConditions conditions = ConditionsAcrossCapture(c.before, c.after);
    // The capture's size is set from the capture itself, after both readings.
    if (conditions.isWindow) {
      conditions.width = c.after.width;
      conditions.height = c.after.height;
    }
    const SeenSamples seen = SamplesSeen(conditions);
    EXPECT_EQ(ViewOfCapture(conditions, seen), c.view);
    if (c.view != CaptureView::NoBoard) EXPECT_EQ(UnseenCells(seen), UnseenCells(c.seen));
  }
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
