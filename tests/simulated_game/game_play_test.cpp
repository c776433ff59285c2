/*
 * Drives HandleClick over small drawn boards and checks the result of each click and the counters
 * GamePlay keeps. A table of click sequences runs as one parameterised test. Each sequence starts
 * from the same board and checks each step's ClickResult, then the totals and the tiles left. Two
 * further tests show that removed cells turn empty and open new paths, and that FormatState lists
 * counters, selection, board and removed pairs as lines.
 */
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "game_play.h"

namespace {

// Row 5: a pair of A that connects, a B and a C; row 7 holds an A that is walled in.
GamePlay StartedPlay() {
  GamePlay play;
  play.board = DrawnBoard(5, {"#######", "#A..AB#", "#######", "#A#C###", "#######"});
  return play;
}

// Cells are {column, row}: the drawn strings start at the given row and at column 1. So the A that
// is the second character of the second string is column 2, row 6, and the walled A sits between
// walls at row 8.
constexpr GameCell FirstA{2, 6};
constexpr GameCell SecondA{5, 6};
constexpr GameCell TileB{6, 6};
constexpr GameCell WalledA{2, 8};
constexpr GameCell EmptyCell{3, 6};

// An empty cell stands for a click beside the board.
struct Step {
  std::optional<GameCell> cell;
  ClickResult result;
};

// Expected totals after all steps; clicks is checked against the number of steps instead.
struct PlayCase {
  const char* name;
  std::vector<Step> steps;
  int pairsRemoved;
  int clicksRejected;
  int clicksOnEmpty;
  int clicksBesideBoard;
};

// In "another kind moves the selection", B after A is rejected and becomes the selection, so the
// second A is rejected against B and becomes the selection, and the first A then removes the pair:
// 2 rejected, 1 removed. A click beside the board counts both as on empty and beside the board,
// giving 2 and 1 in the fifth case.
const PlayCase PlayCases[] = {
    {"a pair that connects goes", {{FirstA, ClickResult::Selected}, {SecondA, ClickResult::Removed}}, 1, 0, 0, 0},
    {"another kind moves the selection",
     {{FirstA, ClickResult::Selected}, {TileB, ClickResult::Rejected}, {SecondA, ClickResult::Rejected},
      {FirstA, ClickResult::Removed}},
     1, 2, 0, 0},
    {"an equal tile that cannot connect stays",
     {{WalledA, ClickResult::Selected}, {FirstA, ClickResult::Rejected}, {SecondA, ClickResult::Removed}}, 1, 1, 0, 0},
    {"the same tile twice removes nothing",
     {{FirstA, ClickResult::Selected}, {FirstA, ClickResult::Rejected}}, 0, 1, 0, 0},
    {"empty cells and the margin keep the selection",
     {{FirstA, ClickResult::Selected}, {EmptyCell, ClickResult::Ignored}, {std::nullopt, ClickResult::Ignored},
      {SecondA, ClickResult::Removed}},
     1, 0, 2, 1},
    {"a removed pair clicked again is ignored",
     {{FirstA, ClickResult::Selected}, {SecondA, ClickResult::Removed}, {FirstA, ClickResult::Ignored},
      {SecondA, ClickResult::Ignored}},
     1, 0, 2, 0},
};

class PlayTable : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayTable, ClicksHaveTheirEffect) {
  const PlayCase& c = GetParam();
  GamePlay play = StartedPlay();
  const int tilesAtStart = TilesLeft(play.board);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    EXPECT_EQ(HandleClick(play, c.steps[i].cell), c.steps[i].result) << c.name << ", click " << i + 1;
  }
  EXPECT_EQ(play.clicks, static_cast<int>(c.steps.size()));
  EXPECT_EQ(play.pairsRemoved, c.pairsRemoved);
  EXPECT_EQ(play.clicksRejected, c.clicksRejected);
  EXPECT_EQ(play.clicksOnEmpty, c.clicksOnEmpty);
  EXPECT_EQ(play.clicksBesideBoard, c.clicksBesideBoard);
  // Each removed pair empties two cells, so one pair takes the count down by 2.
  EXPECT_EQ(TilesLeft(play.board), tilesAtStart - 2 * c.pairsRemoved);
  EXPECT_EQ(play.removedPairs.size(), static_cast<size_t>(c.pairsRemoved));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayTable, testing::ValuesIn(PlayCases));

// Row 6 reads C A A C from column 2. The first C cannot reach the other C, so that click is
// rejected and the selection moves on. The A at column 3 is rejected against it, the adjacent A at
// column 4 removes the pair, and the two C then connect across the emptied cells.
TEST(GamePlay, RemovedCellsBecomeEmptyAndOpenNewPaths) {
  GamePlay play;
  play.board = DrawnBoard(5, {"#######", "#CAAC##", "#######"});
  EXPECT_EQ(HandleClick(play, GameCell{2, 6}), ClickResult::Selected);
  EXPECT_EQ(HandleClick(play, GameCell{5, 6}), ClickResult::Rejected);  // the A tiles are in the way
  EXPECT_EQ(HandleClick(play, GameCell{3, 6}), ClickResult::Rejected);
  EXPECT_EQ(HandleClick(play, GameCell{4, 6}), ClickResult::Removed);
  // A board value of 0 is an empty cell.
  EXPECT_EQ(play.board[static_cast<size_t>(CellIndex({3, 6}))], 0);
  EXPECT_EQ(play.board[static_cast<size_t>(CellIndex({4, 6}))], 0);
  EXPECT_EQ(HandleClick(play, GameCell{2, 6}), ClickResult::Selected);
  EXPECT_EQ(HandleClick(play, GameCell{5, 6}), ClickResult::Removed);
}

// The four clicks select and remove the A pair, select B and fall beside the board: clicks 4, one
// each on empty and beside, none rejected, B at 6 6 still selected, and one removed pair listed as
// its two cells.
TEST(GameState, ListsCountersBoardAndRemovedPairs) {
  GamePlay play = StartedPlay();
  HandleClick(play, FirstA);
  HandleClick(play, SecondA);
  HandleClick(play, TileB);
  HandleClick(play, std::nullopt);
  play.markers = 3;
  play.holding = true;
  const std::string state = FormatState(play, true);
  const int tiles = TilesLeft(play.board);
  for (const std::string& expected :
       {std::string("running 1\n"), "tiles_left " + std::to_string(tiles) + "\n", std::string("pairs_removed 1\n"),
        std::string("clicks 4\n"), std::string("clicks_rejected 0\n"), std::string("clicks_on_empty 1\n"),
        std::string("clicks_beside_board 1\n"), std::string("markers 3\n"), std::string("holding 1\n"),
        std::string("selected 6 6\n"),
        std::string("board\n") + FormatBoard(play.board), std::string("removed 1\n2 6 5 6\n")}) {
    // Each line is searched for, not compared, so only its presence is required, not its position.
    EXPECT_NE(state.find(expected), std::string::npos) << "missing: " << expected << "in:\n" << state;
  }
  // The second argument of FormatState alone decides the running line.
  EXPECT_NE(FormatState(play, false).find("running 0\n"), std::string::npos);
  play.holding = false;
  EXPECT_NE(FormatState(play, true).find("holding 0\n"), std::string::npos);
}

}  // namespace
