// The two-turn link rule: straight, one turn, two turns, never around the outside of the board.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "assistant/link_rule.h"
#include "board_layout.h"

namespace {

// One drawn board, two cells given as {column, row} counted from 1, and the answer each of the
// three tests should give; CanLink is expected to be true when any of them is. The flags can
// overlap: in "straight, and also over the row above" the pair joins straight along row 2, and
// also by going up into the empty row 1 and coming back down.
struct LinkCase {
  const char* name;
  std::vector<std::string> rows;
  BoardPos first;
  BoardPos second;
  bool straight;
  bool oneTurn;
  bool twoTurns;
};

// Columns 1..19 of a row:  "1234567890123456789"
const LinkCase LinkCases[] = {
    {"neighbours in a row", {"AA"}, {1, 1}, {2, 1}, true, false, true},
    {"neighbours in a column, upward", {"A", "A"}, {1, 2}, {1, 1}, true, false, true},
    {"row with a gap", {".A...A"}, {2, 1}, {6, 1}, true, false, true},
    {"row with a blocker", {"xxxxxxxx", "xA.x.Axx", "xxxxxxxx"}, {2, 2}, {6, 2}, false, false, false},
    {"column with a blocker", {"xAx", "x.x", "xBx", "x.x", "xAx"}, {2, 1}, {2, 5}, false, false, false},
    {"right to left in a row", {"xxxxx", "xA..A", "xxxxx"}, {5, 2}, {2, 2}, true, false, false},
    {"turn at the corner on the first row", {"xxxxxx", "xA..xx", "xxx.xx", "xxxAxx", "xxxxxx"},
     {2, 2}, {4, 4}, false, true, true},
    {"turn at the corner on the second row", {"xxxxxx", "xAxxxx", "x.xxxx", "x..Axx", "xxxxxx"},
     {2, 2}, {4, 4}, false, true, true},
    {"corner occupied", {"xxxxxx", "xA.Bxx", "xxx.xx", "xxxAxx", "xxxxxx"}, {2, 2}, {4, 4}, false, false, false},
    {"corner on the first row, leg down blocked", {"xxxxxx", "xA..xx", "xxxBxx", "xxxAxx", "xxxxxx"},
     {2, 2}, {4, 4}, false, false, false},
    {"straight, and also over the row above", {".......", ".xA.Ax.", ".xxxxx."}, {3, 2}, {5, 2}, true, false, true},
    {"two turns over a blocker", {"xx...xx", "xxAxAxx", "xxxxxxx"}, {3, 2}, {5, 2}, false, false, true},
    {"two turns, cell above the first occupied", {"xxx..xx", "xxAxAxx", "xxxxxxx"}, {3, 2}, {5, 2}, false, false, false},
    {"two turns through the row below", {"xxxxxxx", "xxAxAxx", "xx...xx", "xxxxxxx"}, {3, 2}, {5, 2}, false, false, true},
    {"two turns around on the right", {"xxxxxx", "xxA..x", "xxxx.x", "xxA..x", "xxxxxx"}, {3, 2}, {3, 4}, false, false, true},
    {"two turns around on the left", {"xxxxxx", "x..Axx", "x.xxxx", "x..Axx", "xxxxxx"}, {4, 2}, {4, 4}, false, false, true},
    {"z-shaped path", {"xxxxxxx", "xA..xxx", "xxx.xxx", "xxx...A", "xxxxxxx"}, {2, 2}, {7, 4}, false, false, true},
    {"three turns needed", {"xxxxxxx", "xA.xxxx", "xx..xxx", "xxx...A", "xxxxxxx"}, {2, 2}, {7, 4}, false, false, false},
    {"only around the top edge", {"AxA", "xxx"}, {1, 1}, {3, 1}, false, false, false},
    {"only around the left edge", {"Ax", "xx", "Ax"}, {1, 1}, {1, 3}, false, false, false},
    {"only around the right edge", {"xxxxxxxxxxxxxxxxxxA", "xxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxA"},
     {19, 1}, {19, 3}, false, false, false},
    {"along the top row inside the board", {"A.....A", "xxxxxxx"}, {1, 1}, {7, 1}, true, false, false},
    {"corners of the board", {"A..................", "xxxxxxxxxxxxxxxxxx.", ".xxxxxxxxxxxxxxxxx.",
                              ".xxxxxxxxxxxxxxxxx.", ".xxxxxxxxxxxxxxxxx.", ".xxxxxxxxxxxxxxxxx.",
                              ".xxxxxxxxxxxxxxxxx.", ".xxxxxxxxxxxxxxxxx.", ".xxxxxxxxxxxxxxxxx.",
                              ".xxxxxxxxxxxxxxxxx.", "..................A"},
     {1, 1}, {19, 11}, false, true, true},
};

// In "turn at the corner on the first row" the path runs right from (2,2) to the corner (4,2),
// then down to (4,4), so oneTurn and twoTurns are true. In "three turns needed" the only path from
// (2,2) to (7,4) goes right, down, right, down, right, which is more legs than two turns allow, so
// all three flags are false.
TEST(LinkRuleTest, EachTestOnDrawnBoards) {
  for (const LinkCase& c : LinkCases) {
    SCOPED_TRACE(c.name);
    SetBoardLayout(c.rows);
    EXPECT_EQ(CanLinkStraight(c.first, c.second), c.straight);
    EXPECT_EQ(CanLinkOneTurn(c.first, c.second), c.oneTurn);
    EXPECT_EQ(CanLinkTwoTurns(c.first, c.second), c.twoTurns);
    EXPECT_EQ(CanLink(c.first, c.second), c.straight || c.oneTurn || c.twoTurns);
  }
}

// (3,1) holds no tile, and the expected answer is false although every cell from (1,1) to it is
// empty: an empty cell is not taken as the target.
TEST(LinkRuleTest, StraightWalkPassesAnEmptyTarget) {
  SetBoardLayout({"A...x"});
  EXPECT_FALSE(CanLinkStraight({1, 1}, {3, 1}));
}

// Cells just past each edge (column 0 or 20, row 0 or 12), a cell far off at (-5,-5), and a cell
// paired with itself must all give false.
TEST(LinkRuleTest, SameCellOrCellsOffTheBoardNeverLink) {
  SetBoardLayout({"A"});
  const std::pair<BoardPos, BoardPos> cases[] = {
      {{1, 1}, {1, 1}}, {{0, 1}, {1, 1}}, {{1, 1}, {1, 0}}, {{20, 11}, {19, 11}}, {{1, 12}, {1, 11}}, {{-5, -5}, {1, 1}}};
  for (const auto& [first, second] : cases) {
    EXPECT_FALSE(CanLink(first, second)) << first.col << "," << first.row << " " << second.col << "," << second.row;
    EXPECT_FALSE(CanLinkOneTurn(first, second));
    EXPECT_FALSE(CanLinkTwoTurns(first, second));
  }
}

// Independent check: a search for a path of at most three straight segments through empty
// cells inside the board.
bool PathWithinTwoTurns(const BoardPos& from, const BoardPos& to, int turnsLeft, int colStep, int rowStep) {
  // Walks one leg in the direction (colStep, rowStep) without leaving the board. Meeting the
  // target succeeds before its tile is checked, and any other tile ends this leg.
  for (BoardPos at{from.col + colStep, from.row + rowStep};
       at.col >= 1 && at.col <= BoardColumns && at.row >= 1 && at.row <= BoardRows;
       at.col += colStep, at.row += rowStep) {
    if (at.col == to.col && at.row == to.row) return true;
    if (BoardCellAt(at.col, at.row).kind != 0) return false;
    // From each empty cell, a turn to either side is tried by swapping the steps: moving right,
    // (1,0), turns to (0,1) or (0,-1). Linkable allows two turns, so a path has at most three
    // legs, and no leg leaves the board, so paths around its edge are never found.
    if (turnsLeft > 0 && (PathWithinTwoTurns(at, to, turnsLeft - 1, rowStep, colStep) ||
                          PathWithinTwoTurns(at, to, turnsLeft - 1, -rowStep, -colStep)))
      return true;
  }
  return false;
}

bool Linkable(const BoardPos& from, const BoardPos& to) {
  return PathWithinTwoTurns(from, to, 2, 1, 0) || PathWithinTwoTurns(from, to, 2, -1, 0) ||
         PathWithinTwoTurns(from, to, 2, 0, 1) || PathWithinTwoTurns(from, to, 2, 0, -1);
}

TEST(LinkRuleTest, AgreesWithAPathSearchOnRandomBoards) {
  // A fixed seed gives the same boards on every run, so a mismatch repeats.
  std::mt19937 random(20261214);
  int linked = 0;
  int tried = 0;
  for (int boardNumber = 0; boardNumber < 300; ++boardNumber) {
    // The fill rate climbs with the board number and wraps every 70 boards, giving 20 to 89
    // percent; board 75 gets 20 + 75 % 70 = 25.
    const int percentFull = 20 + boardNumber % 70;
    // Every cell is reset first, so nothing from earlier boards or other tests remains; kind 1
    // marks a tile and 0 an empty cell.
    board.assign(BoardCellCount, BoardCell{});
    for (BoardCell& cell : board) cell.kind = static_cast<int>(random() % 100) < percentFull ? 1 : 0;
    for (int pair = 0; pair < 40; ++pair) {
      const BoardPos a{1 + static_cast<int>(random() % BoardColumns), 1 + static_cast<int>(random() % BoardRows)};
      const BoardPos b{1 + static_cast<int>(random() % BoardColumns), 1 + static_cast<int>(random() % BoardRows)};
      // A pair that drew the same cell twice is skipped and not counted.
      if (a.col == b.col && a.row == b.row) continue;
      // Both ends get a tile even where the fill left them empty, so each pair compared is a pair
      // of tiles.
      BoardCellAt(a.col, a.row).kind = 1;
      BoardCellAt(b.col, b.row).kind = 1;
      const bool expected = Linkable(a, b);
      // Stops at the first mismatch and names the board and both cells.
      ASSERT_EQ(CanLink(a, b), expected) << "board " << boardNumber << " (" << a.col << "," << a.row << ")-("
                                         << b.col << "," << b.row << ")";
      linked += expected;
      ++tried;
    }
  }
  // Both outcomes must have been exercised for the comparison to mean anything.
  EXPECT_GT(linked, tried / 10);
  // If 11,900 pairs were tried, more than 1,190 and fewer than 10,710 of them must link.
  EXPECT_LT(linked, tried - tried / 10);
}

}  // namespace
