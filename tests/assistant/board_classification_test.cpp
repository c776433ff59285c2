// Reading the board from a capture: tile images, the empty cell, kinds by first appearance.

#include <gtest/gtest.h>

#include <optional>

#include "assistant/board_capture.h"
#include "assistant/pair_search.h"
#include "assistant/program_globals.h"
#include "board_pictures.h"

namespace {

class BoardClassificationTest : public testing::Test {
 protected:
  void SetUp() override {
    InitProgramGlobals();
    gameWindow = NoGameWindow;
  }
  void TearDown() override { FreeProgramGlobals(); }

  static void ReadBoard(const BoardPictures& pictures, int width = CaptureWidth, int height = CaptureHeight) {
    LoadAsScreenBitmap(RenderCapture(pictures, width, height));
    kindCount = 0;
    CutBoard();
  }
  static std::vector<int> Kinds() {
    std::vector<int> kinds;
    for (const BoardCell& cell : board) kinds.push_back(cell.kind);
    return kinds;
  }
};

// The pictures given for the first cells, the rest of the board filled with one picture.
BoardPictures StartingWith(std::vector<int> first, int rest = EmptyPicture) {
  first.resize(BoardCellCount, rest);
  return first;
}

// The BMP bytes of one 26 x 30 sample, pixel by pixel.
ByteSet TileBytes(int picture, int visibleWidth = 26, int visibleHeight = 30) {
  BitmapObject tile;
  BitmapCreate(tile, 26, 30, BitmapDepth24);
  for (int y = 0; y < visibleHeight; ++y)
    for (int x = 0; x < visibleWidth; ++x) BitmapSetPixel(tile, x, y, PictureColour(picture, x, y));
  return BitmapToBmp(tile);
}

}  // namespace

TEST_F(BoardClassificationTest, KindsCountFromOneInOrderOfFirstAppearance) {
  struct Case {
    const char* name;
    BoardPictures pictures;
    std::vector<int> kinds;  // of the first cells; the rest are empty
  };
  const Case cases[] = {
      {"pictures repeat", StartingWith({5, 9, 5, 0, 9, 3}), {1, 2, 1, 0, 2, 3}},
      {"first cell empty", StartingWith({0, 7, 7, 4, 0, 4}), {0, 1, 1, 2, 0, 2}},
      {"high picture numbers first", StartingWith({30, 2, 1, 2, 30}), {1, 2, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadBoard(c.pictures);
    EXPECT_EQ(Kinds(), StartingWith(c.kinds));
    EXPECT_EQ(emptyCellImage, TileBytes(EmptyPicture));
    EXPECT_EQ(kindCount, *std::max_element(c.kinds.begin(), c.kinds.end()));
  }
}

TEST_F(BoardClassificationTest, EqualSamplesGiveByteEqualImages) {
  ReadBoard(StartingWith({6, 0, 6}, 11));
  EXPECT_EQ(BoardCellAtIndex(1).image, TileBytes(6));
  EXPECT_EQ(BoardCellAtIndex(3).image, BoardCellAtIndex(1).image);
  EXPECT_EQ(BoardCellAtIndex(209).image, TileBytes(11));
  EXPECT_EQ(BoardCellAtIndex(2).image, TileBytes(EmptyPicture));
}

TEST_F(BoardClassificationTest, BoardWithoutSmallTileHasNoEmptyCell) {
  BoardPictures pictures(BoardCellCount);
  std::vector<int> kinds(BoardCellCount);
  for (int index = 0; index < BoardCellCount; ++index) {
    pictures[static_cast<std::size_t>(index)] = 1 + index % 40;
    kinds[static_cast<std::size_t>(index)] = 1 + index % 40;
  }
  ReadBoard(pictures);
  EXPECT_TRUE(emptyCellImage.empty());
  EXPECT_EQ(Kinds(), kinds);
}

TEST_F(BoardClassificationTest, SamplePartlyOutsideTheCaptureReadsBlack) {
  // Column 19's samples span x 572..597 and row 11's y 535..564.
  const int width = 590;
  const int height = 560;
  BoardPictures pictures = StartingWith({});
  pictures[LinearIndex(1, 1) - 1] = 3;
  pictures[LinearIndex(19, 1) - 1] = 3;
  pictures[LinearIndex(19, 11) - 1] = 4;
  pictures[LinearIndex(1, 11) - 1] = 4;
  ReadBoard(pictures, width, height);
  EXPECT_EQ(BoardCellAt(19, 1).image, TileBytes(3, width - TileSampleX(19)));
  EXPECT_EQ(BoardCellAt(19, 11).image, TileBytes(4, width - TileSampleX(19), height - TileSampleY(11)));
  // The black parts make them other pictures than their whole twins.
  EXPECT_NE(BoardCellAt(19, 1).kind, BoardCellAt(1, 1).kind);
  EXPECT_NE(BoardCellAt(19, 11).kind, BoardCellAt(1, 11).kind);
}

TEST_F(BoardClassificationTest, EveryCaptureNumbersKindsAnewAndRewritesEveryCell) {
  ReadBoard(StartingWith({4, 8, 0, 8, 12}));
  EXPECT_EQ(Kinds(), StartingWith({1, 2, 0, 2, 3}));
  ReadBoard(StartingWith({8, 4, 4}));
  EXPECT_EQ(Kinds(), StartingWith({1, 2, 2}));
  EXPECT_EQ(kindCount, 2);
}

TEST_F(BoardClassificationTest, EmptyCellImageIsTakenOnceAndNeverReset) {
  ReadBoard(StartingWith({2, 0, 2}));
  ASSERT_EQ(emptyCellImage, TileBytes(EmptyPicture));
  // Another flat picture packs just as small, but the empty cell is already known.
  ReadBoard(StartingWith({OtherFlatPicture, 2, 0, OtherFlatPicture}, OtherFlatPicture));
  EXPECT_EQ(emptyCellImage, TileBytes(EmptyPicture));
  EXPECT_EQ(Kinds(), StartingWith({1, 2, 0, 1}, 1));
}

TEST_F(BoardClassificationTest, FirstCaptureWithoutEmptyCellLeavesItToALaterOne) {
  ReadBoard(StartingWith({}, 9));
  EXPECT_TRUE(emptyCellImage.empty());
  ReadBoard(StartingWith({9, OtherFlatPicture, 9, OtherFlatPicture}));
  EXPECT_EQ(emptyCellImage, TileBytes(OtherFlatPicture));
  // The cells of the real empty picture now pack small too but are a kind of their own.
  EXPECT_EQ(Kinds(), StartingWith({1, 0, 1, 0}, 2));
}

TEST_F(BoardClassificationTest, CaptureOfNoWindowEmptiesTheBoardUntilTheEmptyCellIsKnown) {
  BoardCellAtIndex(5).kind = 3;
  CaptureGameBoard();
  EXPECT_EQ(BitmapBitDepth(*screenBitmap), 0);
  EXPECT_TRUE(emptyCellImage.empty());
  EXPECT_EQ(Kinds(), std::vector<int>(BoardCellCount, 0));
  for (const BoardCell& cell : board) EXPECT_TRUE(cell.image.empty());
}

TEST_F(BoardClassificationTest, CaptureOfNoWindowGivesOneKindOnceTheEmptyCellIsKnown) {
  ReadBoard(StartingWith({1, 2}));
  CaptureGameBoard();
  EXPECT_EQ(emptyCellImage, TileBytes(EmptyPicture));
  EXPECT_EQ(Kinds(), std::vector<int>(BoardCellCount, 1));
  EXPECT_EQ(kindCount, 1);
}

// Samples the capture could not show, as the rule gives them for windows covering the board or
// parts of it beyond the screen's edge.
TEST_F(BoardClassificationTest, UnseenSamplesReadAsTilesThatNeverPairAndBlockPaths) {
  // Row 1: two 5s with an unseen cell between them, a seen empty cell, a pair of flat pictures
  // (which pack small) that is not seen, then a seen pair of 8s. Row 2 walls the 5s in, so
  // their only path runs through the unseen cell.
  BoardPictures pictures = StartingWith({5, 0, 5, 0, OtherFlatPicture, OtherFlatPicture, 0, 8, 8});
  for (int col = 1; col <= 3; ++col) pictures[LinearIndex(col, 2) - 1] = 20 + col;
  SeenSamples seen = EverySampleSeen();
  for (int col : {2, 5, 6}) seen.reset(static_cast<std::size_t>(LinearIndex(col, 1) - 1));
  LoadAsScreenBitmap(RenderCapture(pictures));
  kindCount = 0;
  CutBoard(CaptureView::PartialBoard, seen);

  // The seen empty cells read empty; kinds of the seen pictures count on as if the unseen cells
  // were not there.
  EXPECT_EQ(emptyCellImage, TileBytes(EmptyPicture));
  EXPECT_EQ(Kinds(), StartingWith({1, UnseenTileKind(2), 1, 0, UnseenTileKind(5), UnseenTileKind(6), 0, 2, 2, 0, 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 5}));
  for (int col : {2, 5, 6}) EXPECT_TRUE(BoardCellAt(col, 1).image.empty()) << col;

  gameWindow = NoGameWindow;
  ASSERT_TRUE(ClickFirstLinkablePair());  // the 8s
  EXPECT_EQ(BoardCellAt(8, 1).kind, 0);
  EXPECT_FALSE(ClickFirstLinkablePair()) << "an unseen cell was paired or passed through";
  EXPECT_EQ(BoardCellAt(1, 1).kind, 1);
  EXPECT_EQ(BoardCellAt(5, 1).kind, UnseenTileKind(5));
}

// The empty cell's picture comes from the first seen sample that packs small, in any capture of
// a shown window; never from an unseen sample, nor from a window that shows no board.
TEST_F(BoardClassificationTest, TheEmptyCellComesFromTheFirstSeenSmallSample) {
  struct Case {
    const char* name;
    CaptureView view;
    BoardPictures pictures;
    std::vector<int> unseen;  // linear indexes
    std::optional<int> emptyCellPicture;
  };
  // Every cell a textured tile, but for the flat ones named.
  const auto tilesWith = [](std::vector<int> first) { return StartingWith(std::move(first), 9); };
  const Case cases[] = {
      {"whole board", CaptureView::WholeBoard, tilesWith({3, 0, 3}), {}, EmptyPicture},
      {"partial, the first small sample seen", CaptureView::PartialBoard, tilesWith({3, 0, 3}), {209}, EmptyPicture},
      {"partial, an unseen small sample first", CaptureView::PartialBoard,
       tilesWith({3, OtherFlatPicture, 3, 0}), {2}, EmptyPicture},
      {"partial, only unseen samples small", CaptureView::PartialBoard,
       tilesWith({3, OtherFlatPicture, 3, 0}), {2, 4}, std::nullopt},
      {"a minimised or hidden window", CaptureView::NoBoard, tilesWith({3, 0, 3}), {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    emptyCellImage.clear();
    SeenSamples seen = EverySampleSeen();
    for (int index : c.unseen) seen.reset(static_cast<std::size_t>(index - 1));
    LoadAsScreenBitmap(RenderCapture(c.pictures));
    kindCount = 0;
    CutBoard(c.view, seen);
    if (c.emptyCellPicture)
      EXPECT_EQ(emptyCellImage, TileBytes(*c.emptyCellPicture));
    else
      EXPECT_TRUE(emptyCellImage.empty());
    if (c.view == CaptureView::NoBoard) continue;
    for (int index = 1; index <= BoardCellCount; ++index) {
      const std::size_t at = static_cast<std::size_t>(index - 1);
      const int kind = BoardCellAtIndex(index).kind;
      if (!seen[at])
        EXPECT_EQ(kind, UnseenTileKind(index)) << index;
      else if (c.pictures[at] == EmptyPicture)
        // Read as empty in the very capture that gave the picture; a tile while it is unknown.
        EXPECT_EQ(kind == 0, c.emptyCellPicture.has_value()) << index;
    }
  }
}

// The pass over the board shares packings and lookups between tiles; taking every tile on its
// own, as the routines do without that help, must give the same board.
TEST_F(BoardClassificationTest, SharedPassWorkChangesNothing) {
  struct Case {
    unsigned seed;
    int pairs;
    int kinds;
    bool emptyCellKnown;
  };
  for (const Case& c : {Case{1, 104, 36, false}, Case{2, 60, 5, false}, Case{3, 104, 1, true},
                        Case{4, 20, 40, true}, Case{5, 0, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed);
    const BoardPictures pictures = RandomBoardPictures(c.seed, c.pairs, c.kinds);
    const ByteSet startEmpty = c.emptyCellKnown ? TileBytes(EmptyPicture) : ByteSet{};

    emptyCellImage = startEmpty;
    ReadBoard(pictures);
    const std::vector<BoardCell> shared = board;
    const ByteSet sharedEmpty = emptyCellImage;
    const int sharedKindCount = kindCount;

    emptyCellImage = startEmpty;
    board.assign(BoardCellCount, BoardCell{});
    kindCount = 0;
    for (int index = 1; index <= BoardCellCount; ++index) {
      const int col = (index - 1) % BoardColumns + 1;
      const int row = (index - 1) / BoardColumns + 1;
      const ByteSet tile = CutTile(col, row);
      if (tile == emptyCellImage)
        BoardCellAtIndex(index) = BoardCell{0, tile};
      else
        AssignTileKind(index, tile);
    }
    EXPECT_EQ(emptyCellImage, sharedEmpty);
    EXPECT_EQ(kindCount, sharedKindCount);
    for (int index = 1; index <= BoardCellCount; ++index) {
      EXPECT_EQ(BoardCellAtIndex(index).kind, shared[static_cast<std::size_t>(index - 1)].kind) << index;
      EXPECT_EQ(BoardCellAtIndex(index).image, shared[static_cast<std::size_t>(index - 1)].image) << index;
    }
  }
}
