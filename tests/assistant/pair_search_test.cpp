// Choosing pairs: candidates in row-major order, the first linkable pair first, both cells
// emptied and clicked in the game window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/pair_search.h"
#include "assistant/program_globals.h"
#include "board_layout.h"
#include "message_queue_reader.h"

// Global, beside BoardPos, so that the library's algorithms find them.
bool operator==(const BoardPos& a, const BoardPos& b) { return a.col == b.col && a.row == b.row; }
// gtest prints a BoardPos through this as (col,row) when a comparison of positions, or of vectors
// of them, fails.
std::ostream& operator<<(std::ostream& out, const BoardPos& p) { return out << "(" << p.col << "," << p.row << ")"; }

namespace {

// One found pair, with its cells in the order they were clicked; the tests compare that order too.
struct ClickedPair {
  BoardPos first;
  BoardPos second;
};

// Two pairs are equal only when they hold the same cells in the same order, so a pair clicked
// second cell first does not match.
bool operator==(const ClickedPair& a, const ClickedPair& b) { return a.first == b.first && a.second == b.second; }
std::ostream& operator<<(std::ostream& out, const ClickedPair& p) { return out << p.first << "-" << p.second; }

// The cell whose click point is the lParam: x = 31 col - 2, y = 34 row + 163.
BoardPos CellAtClickPoint(LPARAM point) {
  // The low 16 bits of the lParam are x and the next 16 are y, and the click-point formula is run
  // backwards: (29, 197) gives ((29 + 2) / 31, (197 - 163) / 34) = (1, 1).
  const int x = static_cast<int>(point & 0xFFFF);
  const int y = static_cast<int>((point >> 16) & 0xFFFF);
  return BoardPos{(x + 2) / 31, (y - 163) / 34};
}

class PairSearchTest : public testing::Test {
 protected:
  // ClickFirstLinkablePair and the clicks it posts go to the global gameWindow, so each test of
  // the fixture makes the receiver that window; TearDown clears it again.
  void SetUp() override {
    receiver_ = CreateReceiverWindow();
    ASSERT_TRUE(receiver_);
    gameWindow = receiver_.get();
  }
  void TearDown() override { gameWindow = nullptr; }

  // Runs passes until one finds nothing; the pairs as the posted clicks show them.
  std::vector<ClickedPair> ClickAllPairs() {
    std::vector<ClickedPair> pairs;
    // A found pair posts a move, a press and a release at each of its two cells, six messages;
    // posted[0] and posted[3] are the moves that open each cell's three. A pass with any other
    // count ends the loop, so posted[3] is never read past the messages.
    while (ClickFirstLinkablePair()) {
      const std::vector<PostedMessage> posted = TakePostedMessages(receiver_.get());
      EXPECT_EQ(posted.size(), 6u);
      if (posted.size() != 6) break;
      pairs.push_back({CellAtClickPoint(posted[0].lParam), CellAtClickPoint(posted[3].lParam)});
    }
    EXPECT_TRUE(TakePostedMessages(receiver_.get()).empty()) << "a pass that finds nothing clicks nothing";
    return pairs;
  }

  UniqueWindow receiver_;
};

TEST(CollectSameKindTilesTest, AppendsLaterCellsOfTheKindInRowMajorOrder) {
  // Each string is a row, top row first, and each character is a column; LinearIndex(col, row)
  // numbers the cells in row-major order.
  SetBoardLayout({"A.BA", "AB..", "...A"});
  struct Case {
    int index;
    int kind;
    std::vector<BoardPos> expected;
  };
  // Only cells after the given index are appended, so from (4,1) the A at (1,1) is left out. Index
  // 0 stands before every cell, so all B tiles come back. The return value is whether anything was
  // appended.
  const Case cases[] = {
      {LinearIndex(1, 1), 'A', {{4, 1}, {1, 2}, {4, 3}}},
      {LinearIndex(4, 1), 'A', {{1, 2}, {4, 3}}},
      {LinearIndex(3, 1), 'B', {{2, 2}}},
      {LinearIndex(4, 3), 'A', {}},
      {LinearIndex(2, 2), 'B', {}},
      {0, 'B', {{3, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<BoardPos> candidates;
    EXPECT_EQ(CollectSameKindTiles(c.index, c.kind, candidates), !c.expected.empty()) << c.index;
    EXPECT_EQ(candidates, c.expected) << c.index;
  }
}

TEST_F(PairSearchTest, PairsAreChosenInTheFixedOrder) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<ClickedPair> pairs;
  };
  const Case cases[] = {
      {"first cell first, though a later pair links too", {"BA.AB"},
       {{{1, 1}, {5, 1}}, {{2, 1}, {4, 1}}}},
      {"the first linkable partner, not the first partner", {"A.x.A", ".xxxx", "A...."},
       {{{1, 1}, {1, 3}}}},
      {"emptied cells open the path of the next pass", {"xxxxxx", "xABBAx", "xxxxxx"},
       {{{3, 2}, {4, 2}}, {{2, 2}, {5, 2}}}},
      {"a tile left over is never clicked", {"CA.A", "....", "..A."},
       {{{2, 1}, {4, 1}}}},
      {"a pair only around the outside stays", {"AxA", "xxx"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoardLayout(c.rows);
    // The board as it should end: the layout, with the kind of every clicked cell set to 0; cell
    // LinearIndex 1 is element 0 of the vector.
    std::vector<BoardCell> expectedBoard = board;
    for (const ClickedPair& pair : c.pairs)
      for (const BoardPos& cell : {pair.first, pair.second})
        expectedBoard[static_cast<std::size_t>(LinearIndex(cell.col, cell.row) - 1)].kind = 0;
    EXPECT_EQ(ClickAllPairs(), c.pairs);
    for (int index = 1; index <= BoardCellCount; ++index)
      EXPECT_EQ(BoardCellAtIndex(index).kind, expectedBoard[static_cast<std::size_t>(index - 1)].kind) << index;
  }
}

TEST_F(PairSearchTest, EmptyBoardFindsNothing) {
  // With no tiles, the first pass finds nothing and posts nothing.
  SetBoardLayout({});
  EXPECT_FALSE(ClickFirstLinkablePair());
  EXPECT_TRUE(TakePostedMessages(receiver_.get()).empty());
}

TEST_F(PairSearchTest, ClickedCellsKeepTheirImages) {
  SetBoardLayout({"AA"});
  // Emptying a clicked cell sets its kind to 0 and leaves its image bytes unchanged.
  BoardCellAt(1, 1).image = ByteSet{1, 2, 3};
  EXPECT_TRUE(ClickFirstLinkablePair());
  EXPECT_EQ(BoardCellAt(1, 1).kind, 0);
  EXPECT_EQ(BoardCellAt(1, 1).image, (ByteSet{1, 2, 3}));
}

}  // namespace
