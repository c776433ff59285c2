/*
 * Checks the board rules on boards drawn as text with the fixture. A table of layouts tests that
 * CanConnect allows at most two turns, in both directions. GenerateBoard is checked for whole
 * pairs, a tile limit and dependence on its seed. FormatBoard and ParseBoard are checked to
 * round-trip, and ParseBoard to reject malformed text with an error message.
 */
#include <gtest/gtest.h>

#include <map>

#include "board_fixture.h"
#include "game_board.h"

namespace {

// top is the board row of the first string; columns start at 1, and every cell not drawn is a
// wall.
struct LinkCase {
  const char* name;
  int top;
  std::vector<std::string> rows;  // 'A' is the first tile, 'B' the second
  bool connects;
};

// The edge cases with top 1 and A in column 1 join through the row or column just outside the
// board, so the path may leave the board. With top 2, row 1 is a wall and that way is closed.
const LinkCase LinkCases[] = {
    {"neighbours", 5, {"#####", "##AB#", "#####"}, true},
    {"straight over empty cells", 5, {"#######", "#A...B#", "#######"}, true},
    {"straight with a blocker", 5, {"#######", "#A.#.B#", "#######"}, false},
    {"straight down a column", 4, {"###", "#A#", "#.#", "#B#", "###"}, true},
    {"one turn through the upper corner", 4, {"######", "#A...#", "####.#", "####B#", "######"}, true},
    {"one turn through the lower corner", 4, {"######", "#A####", "#.####", "#...B#", "######"}, true},
    {"two turns through the row above", 4, {"#######", "#.....#", "#A###B#", "#######"}, true},
    {"two turns in a Z", 3, {"#######", "#A..###", "###.###", "###..B#", "#######"}, true},
    {"three turns are too many", 3, {"#######", "#A.####", "##..###", "###..B#", "#######"}, false},
    {"walled in", 5, {"#######", "#A#.#B#", "#######"}, false},
    {"around the top edge", 1, {"#A#B#", "#####"}, true},
    {"around the left edge", 4, {"A####", "#####", "B####"}, true},
    {"around the top edge needs a free way up", 2, {"#####", "#A#B#", "#####"}, false},
};

class CanConnectTable : public testing::TestWithParam<LinkCase> {};

TEST_P(CanConnectTable, FollowsTheTwoTurnRule) {
  const LinkCase& c = GetParam();
  const GameBoard board = DrawnBoard(c.top, c.rows);
  const GameCell a = FindMark(c.top, c.rows, 'A');
  const GameCell b = FindMark(c.top, c.rows, 'B');
  // Each case is tried both ways, so the rule must not depend on which tile comes first.
  EXPECT_EQ(CanConnect(board, a, b), c.connects) << c.name;
  EXPECT_EQ(CanConnect(board, b, a), c.connects) << c.name << " (reversed)";
}

INSTANTIATE_TEST_SUITE_P(Cases, CanConnectTable, testing::ValuesIn(LinkCases));

TEST(CanConnect, RefusesTheSameCellAndCellsOffTheBoard) {
  const GameBoard board = DrawnBoard(1, {"A.B"});
  // A cell never connects to itself.
  EXPECT_FALSE(CanConnect(board, {1, 1}, {1, 1}));
  EXPECT_FALSE(CanConnect(board, {0, 1}, {1, 1}));
  // Column 20 and row 12 lie off a board of 19 columns and 11 rows.
  EXPECT_FALSE(CanConnect(board, {1, 1}, {20, 1}));
  EXPECT_FALSE(CanConnect(board, {1, 1}, {3, 12}));
}

TEST(GenerateBoard, DealsWholePairsOfTheAskedKinds) {
  struct Deal {
    std::uint32_t seed;
    int pairs;
    int kinds;
    int tiles;
  };
  // 500 pairs give the same 208 tiles as 104 pairs, so the deal is capped. With only 3 kinds, 40
  // pairs must reuse each kind.
  for (const Deal deal : {Deal{7, 30, 36, 60}, Deal{8, 104, 36, 208}, Deal{9, 500, 36, 208}, Deal{10, 0, 36, 0},
                          Deal{11, 40, 3, 80}}) {
    const GameBoard board = GenerateBoard(deal.seed, deal.pairs, deal.kinds);
    EXPECT_EQ(TilesLeft(board), deal.tiles) << "seed " << deal.seed;
    std::map<int, int> counts;
    // Every non-empty cell is counted, and each kind must occur an even number of times and stay
    // within the kinds asked for.
    for (int kind : board) {
      if (kind != 0) ++counts[kind];
    }
    for (const auto& [kind, count] : counts) {
      EXPECT_EQ(count % 2, 0) << "kind " << kind << " of seed " << deal.seed;
      EXPECT_LE(kind, deal.kinds);
    }
  }
}

TEST(GenerateBoard, TheSeedDecidesTheBoard) {
  EXPECT_EQ(GenerateBoard(42, 60, 36), GenerateBoard(42, 60, 36));
  // Seeds 42 and 43 must give different boards.
  EXPECT_NE(GenerateBoard(42, 60, 36), GenerateBoard(43, 60, 36));
}

TEST(BoardText, FormatsAndParsesBack) {
  const GameBoard board = GenerateBoard(5, 70, 36);
  std::string error;
  // The leading line shows that a comment starting with '#' is skipped.
  const auto parsed = ParseBoard("# dealt from seed 5\n" + FormatBoard(board), error);
  ASSERT_TRUE(parsed.has_value()) << error;
  EXPECT_EQ(*parsed, board);
}

TEST(BoardText, RejectsMalformedBoards) {
  // One valid row has 19 zeros, and a valid board has 11 such rows; each bad case spoils the 11th
  // row or the row count.
  const std::string goodRow = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
  std::string tenRows;
  for (int i = 0; i < 10; ++i) tenRows += goodRow;
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"too few rows", tenRows},
      {"too many rows", tenRows + goodRow + goodRow},
      {"a short row", tenRows + "1 1\n"},
      {"a long row", tenRows + goodRow.substr(0, goodRow.size() - 1) + " 0\n"},
      {"a kind too large", tenRows + "37 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"},
      {"a negative kind", tenRows + "-1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"},
      {"a word", tenRows + "x 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseBoard(c.text, error).has_value()) << c.name;
    // Every rejection must also explain itself through error.
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
