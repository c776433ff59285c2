// Home and the pair timer with the real main window: the board is read before the timer starts,
// each tick makes 88 passes, and a pass that finds nothing stops the timer.

#include <gtest/gtest.h>

#include <string>

#include "assistant/hot_key_feedback.h"
#include "assistant/main_window.h"
#include "assistant/pair_finding.h"
#include "assistant/program_globals.h"
#include "board_pictures.h"
#include "message_queue_reader.h"
#include "picture_window.h"
#include "runtime/form/form_window.h"

namespace {

constexpr int PairsPerRow = 9;  // column 19 stays empty

// 99 pairs, each of two neighbours in a row; many pairs share a picture.
BoardPictures NeighbourPairs() {
  BoardPictures pictures(BoardCellCount, EmptyPicture);
  for (int row = 1; row <= BoardRows; ++row) {
    for (int pair = 0; pair < PairsPerRow; ++pair) {
      const int picture = ((row - 1) * PairsPerRow + pair) % 35 + 1;
      pictures[static_cast<std::size_t>(LinearIndex(2 * pair + 1, row) - 1)] = picture;
      pictures[static_cast<std::size_t>(LinearIndex(2 * pair + 2, row) - 1)] = picture;
    }
  }
  return pictures;
}

Text GameTitle() { return GbkFromUtf8("连连看角色 ") + std::to_string(GetCurrentProcessId()); }

int TimerPeriod() { return MainWindow().TimerPeriod(pairTimer); }

int OccupiedCells() {
  int occupied = 0;
  for (const BoardCell& cell : board) occupied += cell.kind != 0;
  return occupied;
}

class HomePressTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    InitProgramGlobals();
    LoadStartupWindow(MainWindowDefinition());
  }
  void SetUp() override {
    FreeProgramGlobals();
    InitProgramGlobals();
    WriteControlProperty(MainWindow(), pairTimer, FormProperty::TimerPeriod, 0);
  }
};

}  // namespace

TEST_F(HomePressTest, HomeReadsTheBoardThenStartsTheTimer) {
  const PictureWindow game(GameTitle(), RenderCapture(NeighbourPairs()));
  OnHotKeyFeedback(hotKeyId, 0);
  EXPECT_EQ(gameWindow, game.get());
  EXPECT_EQ(OccupiedCells(), 2 * 99);
  EXPECT_EQ(kindCount, 35);
  EXPECT_EQ(TimerPeriod(), 1);
}

TEST_F(HomePressTest, AnotherHotKeyReadsTheBoardButLeavesTheTimer) {
  const PictureWindow game(GameTitle(), RenderCapture(NeighbourPairs()));
  OnHotKeyFeedback(hotKeyId + 1, 0);
  EXPECT_EQ(gameWindow, game.get());
  EXPECT_EQ(OccupiedCells(), 2 * 99);
  EXPECT_EQ(TimerPeriod(), 0);
}

TEST_F(HomePressTest, EachTickMakes88PassesAndTheFirstEmptyPassStopsTheTimer) {
  const PictureWindow game(GameTitle(), RenderCapture(NeighbourPairs()));
  OnHotKeyFeedback(hotKeyId, 0);
  ASSERT_EQ(TimerPeriod(), 1);

  OnPairTimerTick();
  EXPECT_EQ(TakePostedMessages(game.get()).size(), 6u * PassesPerTick);
  EXPECT_EQ(OccupiedCells(), 2 * (99 - PassesPerTick));
  EXPECT_EQ(TimerPeriod(), 1);

  OnPairTimerTick();
  EXPECT_EQ(TakePostedMessages(game.get()).size(), 6u * (99 - PassesPerTick));
  EXPECT_EQ(OccupiedCells(), 0);
  EXPECT_EQ(TimerPeriod(), 0);
}

TEST_F(HomePressTest, StuckBoardStopsTheTimerWithItsTilesLeft) {
  // A B / B A in the top-left corner: no path of two turns joins either pair.
  BoardPictures pictures(BoardCellCount, EmptyPicture);
  pictures[LinearIndex(1, 1) - 1] = 3;
  pictures[LinearIndex(2, 1) - 1] = 4;
  pictures[LinearIndex(1, 2) - 1] = 4;
  pictures[LinearIndex(2, 2) - 1] = 3;
  const PictureWindow game(GameTitle(), RenderCapture(pictures));
  OnHotKeyFeedback(hotKeyId, 0);
  ASSERT_EQ(TimerPeriod(), 1);
  ClickNextPair();
  EXPECT_EQ(TimerPeriod(), 0);
  EXPECT_TRUE(TakePostedMessages(game.get()).empty());
  EXPECT_EQ(OccupiedCells(), 4);
}

TEST_F(HomePressTest, HomeDuringARunReadsTheBoardAgainAndKeepsTheTimer) {
  const PictureWindow game(GameTitle(), RenderCapture(NeighbourPairs()));
  OnHotKeyFeedback(hotKeyId, 0);
  OnPairTimerTick();
  TakePostedMessages(game.get());
  ASSERT_EQ(OccupiedCells(), 2 * (99 - PassesPerTick));
  // The window still shows every tile: the new reading has them all again.
  OnHotKeyFeedback(hotKeyId, 0);
  EXPECT_EQ(OccupiedCells(), 2 * 99);
  EXPECT_EQ(TimerPeriod(), 1);
}

TEST_F(HomePressTest, HomeWithoutGameWindowClicksNothingAndStops) {
  {
    const PictureWindow game(GameTitle(), RenderCapture(NeighbourPairs()));
    OnHotKeyFeedback(hotKeyId, 0);
    ASSERT_FALSE(emptyCellImage.empty());
  }
  const UniqueWindow bystander = CreateReceiverWindow(L"bystander");
  OnHotKeyFeedback(hotKeyId, 0);
  EXPECT_EQ(gameWindow, NoGameWindow);
  // With the empty cell known, every cell of the empty capture reads as one kind.
  EXPECT_EQ(OccupiedCells(), BoardCellCount);
  EXPECT_EQ(TimerPeriod(), 1);
  for (int tick = 0; tick < 3 && TimerPeriod() != 0; ++tick) OnPairTimerTick();
  EXPECT_EQ(TimerPeriod(), 0);
  EXPECT_EQ(OccupiedCells(), 1);
  EXPECT_TRUE(TakePostedMessages(bystander.get()).empty());
}
