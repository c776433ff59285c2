// Capturing a real window on the screen and reading the board from it; the cursor helpers.
// These tests own the screen and the cursor while they run.

#include <gtest/gtest.h>

#include <dwmapi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "assistant/board_capture.h"
#include "assistant/game_board_reading.h"
#include "assistant/posted_clicks.h"
#include "assistant/program_globals.h"
#include "board_pictures.h"
#include "cell_names.h"
#include "message_queue_reader.h"
#include "picture_window.h"
#include "runtime/bitmap/bitmap_object.h"
#include "runtime/bitmap/bmp_format.h"
#include "runtime/capture/window_capture.h"
#include "runtime/win_handles.h"

namespace {

bool CloseColour(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 2) return false;
  return true;
}

// The kinds a reading gives the pictures: numbered by first appearance among the seen cells,
// the empty cell 0, an unseen cell a kind of its own.
std::vector<int> KindsByFirstAppearance(const BoardPictures& pictures, const SeenSamples& seen = EverySampleSeen()) {
  std::map<int, int> kindOfPicture;
  std::vector<int> kinds;
  for (int index = 1; index <= BoardCellCount; ++index) {
    const int picture = pictures[static_cast<std::size_t>(index - 1)];
    if (!seen[static_cast<std::size_t>(index - 1)])
      kinds.push_back(UnseenTileKind(index));
    else if (picture == EmptyPicture)
      kinds.push_back(0);
    else
      kinds.push_back(kindOfPicture.emplace(picture, static_cast<int>(kindOfPicture.size()) + 1).first->second);
  }
  return kinds;
}

// Every sample seen but those of columns firstCol..lastCol in rows firstRow..lastRow.
SeenSamples SeenOutside(int firstCol, int lastCol, int firstRow, int lastRow) {
  SeenSamples seen = EverySampleSeen();
  for (int row = firstRow; row <= lastRow; ++row)
    for (int col = firstCol; col <= lastCol; ++col) seen.reset(static_cast<std::size_t>(LinearIndex(col, row) - 1));
  return seen;
}

std::vector<int> BoardKinds() {
  std::vector<int> kinds;
  for (const BoardCell& cell : board) kinds.push_back(cell.kind);
  return kinds;
}

Text GameTitle() { return GbkFromUtf8("QQ 连连看角色 ") + std::to_string(GetCurrentProcessId()); }

// The window's client area in screen coordinates, as the system reports it.
RECT ClientRectOnScreen(HWND window) {
  WINDOWINFO info{};
  info.cbSize = sizeof(info);
  EXPECT_TRUE(GetWindowInfo(window, &info));
  return info.rcClient;
}

// Shows, minimises or hides the window and waits until it stands so: a shown window until it
// shows its picture again, which a window just restored from minimised takes a moment to do.
void ShowAndSettle(const PictureWindow& window, int show) {
  ShowWindow(window.get(), show);
  if (IsWindowVisible(window.get()) && !IsIconic(window.get())) window.WaitForPicture();
}

class GameWindowCaptureTest : public testing::Test {
 protected:
  void SetUp() override { InitProgramGlobals(); }
  void TearDown() override { FreeProgramGlobals(); }
};

}  // namespace

TEST_F(GameWindowCaptureTest, CaptureIsTheWindowsPictureAs24BitBmp) {
  const BoardPictures pictures = RandomBoardPictures(7, 80, 30);
  const BitmapObject picture = RenderCapture(pictures);
  const PictureWindow window("capture test " + std::to_string(GetCurrentProcessId()), picture);

  const ByteSet capture = CaptureWindowImage(window.get());
  ASSERT_GT(capture.size(), BmpHeadersSize);
  EXPECT_EQ(ReadLittleEndian32(capture.data() + 18), static_cast<std::uint32_t>(CaptureWidth));
  EXPECT_EQ(ReadLittleEndian32(capture.data() + 22), static_cast<std::uint32_t>(CaptureHeight));
  EXPECT_EQ(ReadLittleEndian16(capture.data() + 28), 24);
  EXPECT_EQ(capture.size(), BmpHeadersSize + BmpRowStride(CaptureWidth, 24) * CaptureHeight);
  BitmapObject loaded;
  ASSERT_TRUE(BitmapLoadBmp(loaded, capture));
  for (int row = 1; row <= BoardRows; row += 5) {
    for (int col = 1; col <= BoardColumns; col += 6) {
      for (auto [dx, dy] : {std::pair{2, 2}, {23, 27}, {13, 15}}) {
        const int x = TileSampleX(col) + dx;
        const int y = TileSampleY(row) + dy;
        EXPECT_PRED2(CloseColour, BitmapGetPixel(loaded, x, y), BitmapGetPixel(picture, x, y)) << x << "," << y;
      }
    }
  }
}

// A framed window: the capture holds its whole rectangle, title bar and borders included, with
// its client area at the client's place. A marker pixel stands at the window's (0, 0), another at
// the client's (0, 0): a capture of the client area alone, padded to the window's size, would put
// the client's marker at the capture's (0, 0).
TEST_F(GameWindowCaptureTest, CaptureCoversTitleBarAndBorders) {
  constexpr std::uint32_t ClientMarker = 0x000000FF;  // 0x00BBGGRR, as COLORREF: red
  constexpr std::uint32_t WindowMarker = 0x00FF0000;  // blue
  BitmapObject picture = RenderCapture(BoardPictures(BoardCellCount, 0), 300, 200);
  BitmapSetPixel(picture, 0, 0, ClientMarker);
  const PictureWindow window("framed " + std::to_string(GetCurrentProcessId()), picture, WS_OVERLAPPEDWINDOW);
  RECT rect{};
  GetWindowRect(window.get(), &rect);
  const RECT client = ClientRectOnScreen(window.get());
  const int clientX = client.left - rect.left;
  const int clientY = client.top - rect.top;
  ASSERT_GT(clientX, 0) << "a border left of the client area";
  ASSERT_GT(clientY, clientX) << "a title bar above it";
  {
    // Drawn over the frame after it was painted; nothing is dispatched before the capture.
    const WindowDc dc(window.get(), GetWindowDC(window.get()));
    ASSERT_NE(SetPixel(dc.get(), 0, 0, WindowMarker), static_cast<COLORREF>(-1));
  }

  const ByteSet capture = CaptureWindowImage(window.get());
  ASSERT_GT(capture.size(), BmpHeadersSize);
  EXPECT_EQ(static_cast<LONG>(ReadLittleEndian32(capture.data() + 18)), rect.right - rect.left);
  EXPECT_EQ(static_cast<LONG>(ReadLittleEndian32(capture.data() + 22)), rect.bottom - rect.top);
  BitmapObject loaded;
  ASSERT_TRUE(BitmapLoadBmp(loaded, capture));
  EXPECT_PRED2(CloseColour, BitmapGetPixel(loaded, 0, 0), WindowMarker) << "the window's (0, 0)";
  EXPECT_PRED2(CloseColour, BitmapGetPixel(loaded, clientX, clientY), ClientMarker)
      << "the client's (0, 0) at " << clientX << "," << clientY;
  EXPECT_PRED2(CloseColour, BitmapGetPixel(loaded, clientX + 2, clientY + 2), BitmapGetPixel(picture, 2, 2));
}

TEST_F(GameWindowCaptureTest, NoWindowGivesNoCapture) {
  UniqueWindow gone(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  const HWND destroyed = gone.get();
  gone.reset();
  for (HWND window : {static_cast<HWND>(nullptr), NoGameWindow, destroyed})
    EXPECT_TRUE(CaptureWindowImage(window).empty());
}

TEST_F(GameWindowCaptureTest, HomeSearchFindsTheGameWindowAndReadsItsBoard) {
  const BoardPictures pictures = RandomBoardPictures(11, 90, 32);
  const PictureWindow window(GameTitle(), RenderCapture(pictures));

  FindAndReadGameBoard();
  EXPECT_EQ(gameWindow, window.get());
  const std::vector<int> kinds = KindsByFirstAppearance(pictures);
  EXPECT_EQ(BoardKinds(), kinds);
  EXPECT_EQ(kindCount, *std::max_element(kinds.begin(), kinds.end()));
  EXPECT_FALSE(emptyCellImage.empty());
}

TEST_F(GameWindowCaptureTest, EveryShownCaptureGivesTheEmptyCellFromItsSeenSamples) {
  struct Case {
    const char* name;
    int width;
    int height;
    int show;
    bool tilesShown;
    SeenSamples seen;
  };
  // The last samples end at x 597 and y 564.
  const Case cases[] = {
      {"whole", CaptureWidth, CaptureHeight, SW_SHOWNOACTIVATE, true, EverySampleSeen()},
      {"just whole", 598, 565, SW_SHOWNOACTIVATE, true, EverySampleSeen()},
      {"too narrow", 597, CaptureHeight, SW_SHOWNOACTIVATE, true, SeenOutside(BoardColumns, BoardColumns, 1, BoardRows)},
      {"too low", CaptureWidth, 564, SW_SHOWNOACTIVATE, true, SeenOutside(1, BoardColumns, BoardRows, BoardRows)},
      {"minimised", CaptureWidth, CaptureHeight, SW_SHOWMINNOACTIVE, false, {}},
      {"hidden", CaptureWidth, CaptureHeight, SW_HIDE, false, {}},
  };
  const BoardPictures pictures = RandomBoardPictures(13, 60, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreeProgramGlobals();
    InitProgramGlobals();
    const PictureWindow window(GameTitle(), RenderCapture(pictures, c.width, c.height));
    ShowAndSettle(window, c.show);
    gameWindow = window.get();
    CaptureGameBoard();
    if (c.tilesShown) {
      // The seen empty cells read empty in this very capture; the cut-off samples never pair.
      EXPECT_FALSE(emptyCellImage.empty());
      EXPECT_EQ(BoardKinds(), KindsByFirstAppearance(pictures, c.seen));
    } else {
      EXPECT_TRUE(emptyCellImage.empty());
      EXPECT_EQ(BoardKinds(), std::vector<int>(BoardCellCount, 0));
    }
  }
}

TEST_F(GameWindowCaptureTest, MinimisedWindowShowsNoTilesOnceTheEmptyCellIsKnown) {
  const BoardPictures pictures = RandomBoardPictures(15, 40, 30);
  const PictureWindow window(GameTitle(), RenderCapture(pictures));
  FindAndReadGameBoard();
  const ByteSet emptyCell = emptyCellImage;
  ASSERT_FALSE(emptyCell.empty());
  // Its black samples would otherwise read as 209 tiles of one kind and be clicked blindly.
  ShowAndSettle(window, SW_SHOWMINNOACTIVE);
  ASSERT_TRUE(IsIconic(window.get()));
  FindAndReadGameBoard();
  EXPECT_EQ(BoardKinds(), std::vector<int>(BoardCellCount, 0));
  EXPECT_EQ(emptyCellImage, emptyCell);
}

// Users press Home before they switch to the game: a first press on the minimised game must
// leave every later reading as it would have been.
TEST_F(GameWindowCaptureTest, HomeOnTheMinimisedGameSpoilsNoLaterReading) {
  const BoardPictures pictures = RandomBoardPictures(14, 2, 30);
  const PictureWindow window(GameTitle(), RenderCapture(pictures));
  ShowAndSettle(window, SW_SHOWMINNOACTIVE);
  ASSERT_TRUE(IsIconic(window.get()));

  FindAndReadGameBoard();
  ASSERT_EQ(gameWindow, window.get());
  EXPECT_TRUE(emptyCellImage.empty());

  ShowAndSettle(window, SW_SHOWNOACTIVATE);
  ASSERT_FALSE(IsIconic(window.get()));
  FindAndReadGameBoard();
  // Four tiles on the board, not 209 cells of one black picture.
  const std::vector<int> kinds = BoardKinds();
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 0), BoardCellCount - 4);
  EXPECT_EQ(kinds, KindsByFirstAppearance(pictures));
}

// Where the desktop composes windows a capture shows the game itself, covered or not: these
// cases are for a desktop that does not, as under Wine (and Windows 7 with composition off).
bool DesktopComposes() {
  BOOL composed = FALSE;
  return SUCCEEDED(DwmIsCompositionEnabled(&composed)) && composed;
}

// Cells whose kinds say they were not seen, as "col,row" pairs.
std::string UnseenCells() {
  std::string cells;
  for (int index = 1; index <= BoardCellCount; ++index)
    if (BoardCellAtIndex(index).kind == UnseenTileKind(index)) cells += CellName(index);
  return cells;
}

std::string CellsOf(int firstCol, int lastCol, int firstRow, int lastRow) {
  std::string cells;
  for (int row = firstRow; row <= lastRow; ++row)
    for (int col = firstCol; col <= lastCol; ++col) cells += CellName(LinearIndex(col, row));
  return cells;
}

BitmapObject FlatPicture(int width, int height, std::uint32_t colour) {
  BitmapObject picture;
  BitmapCreate(picture, width, height, BitmapDepth24);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) BitmapSetPixel(picture, x, y, colour);
  return picture;
}

TEST_F(GameWindowCaptureTest, AWindowAboveTheGameHidesTheSamplesItCovers) {
  if (DesktopComposes()) GTEST_SKIP() << "a composing desktop captures the game under its covers";
  // The first sample packs small whatever the capture shows of it: the cover's flat picture
  // (Windows without composition), or the game's own, flat there too (Wine, which captures a
  // window of the same process from its own pixels). A reading that took a covered sample for
  // the board would learn it as the empty cell.
  BoardPictures pictures = RandomBoardPictures(16, 90, 30);
  pictures[LinearIndex(1, 1) - 1] = OtherFlatPicture;
  const PictureWindow game(GameTitle(), RenderCapture(pictures));
  // It covers x 0..199 and y 0..249 of the game: columns 1 to 6 (column 7 starts at x 200) of
  // rows 1 and 2 (row 3 starts at y 255).
  PictureWindow cover("cover " + std::to_string(GetCurrentProcessId()), FlatPicture(200, 250, OtherFlatColour));
  // Not topmost, so below the game: it hides nothing of it.
  const UniqueWindow below(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, PictureWindowLeft + 300,
                                           PictureWindowTop + 300, 300, 200, nullptr, nullptr, nullptr, nullptr));
  PumpMessages();

  FindAndReadGameBoard();
  ASSERT_EQ(gameWindow, game.get());
  EXPECT_EQ(UnseenCells(), CellsOf(1, 6, 1, 2));
  // The covered samples come first and pack small, but the empty cell is learnt from a seen
  // one: the seen empty cells read empty at once.
  EXPECT_EQ(BoardKinds(), KindsByFirstAppearance(pictures, SeenOutside(1, 6, 1, 2)));

  cover.Close();
  PumpMessages();
  FindAndReadGameBoard();
  EXPECT_EQ(UnseenCells(), "");
  EXPECT_EQ(BoardKinds(), KindsByFirstAppearance(pictures));
}

TEST_F(GameWindowCaptureTest, SamplesBeyondTheScreensEdgeAreNotSeen) {
  if (DesktopComposes()) GTEST_SKIP() << "a composing desktop captures the game beyond the screen's edge";
  // The first sample that packs small lies beyond the edge, whatever the capture shows there:
  // black (Windows without composition) or the game's own flat picture (Wine, which captures a
  // window of the same process from its own pixels). Tiles come before it in row 1.
  BoardPictures pictures = RandomBoardPictures(17, 90, 30);
  for (int col = 1; col < 18; ++col) pictures[LinearIndex(col, 1) - 1] = 100 + col;
  pictures[LinearIndex(18, 1) - 1] = OtherFlatPicture;
  const PictureWindow game(GameTitle(), RenderCapture(pictures));
  // Column c ends 40 + 31 (c - 1) pixels right of the window's left edge: 17 columns fit in
  // the 560 pixels left on the screen.
  const int screenRight = GetSystemMetrics(SM_CXSCREEN);
  ASSERT_TRUE(SetWindowPos(game.get(), nullptr, screenRight - 560, PictureWindowTop, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  PumpMessages();

  FindAndReadGameBoard();
  ASSERT_EQ(gameWindow, game.get());
  EXPECT_EQ(UnseenCells(), CellsOf(18, 19, 1, 11));
  // Black beyond the edge packs small too; the empty cell comes from a seen sample.
  EXPECT_EQ(BoardKinds(), KindsByFirstAppearance(pictures, SeenOutside(18, 19, 1, 11)));
}

// A framed window, so that the client origin is not the window's.
TEST_F(GameWindowCaptureTest, CursorPositionRelativeToTheClientOrigin) {
  const PictureWindow window("cursor " + std::to_string(GetCurrentProcessId()),
                             RenderCapture(BoardPictures(BoardCellCount, 0), 200, 150), WS_OVERLAPPEDWINDOW);
  RECT rect{};
  GetWindowRect(window.get(), &rect);
  const RECT client = ClientRectOnScreen(window.get());
  ASSERT_NE(client.left, rect.left);
  ASSERT_NE(client.top, rect.top);
  ASSERT_TRUE(SetCursorPos(client.left + 70, client.top + 45));
  const POINT origin = GetClientOrigin(window.get());
  EXPECT_EQ(origin.x, client.left);
  EXPECT_EQ(origin.y, client.top);
  const POINT relative = GetCursorClientPos(window.get());
  EXPECT_EQ(relative.x, 70);
  EXPECT_EQ(relative.y, 45);
  const POINT screen = GetCursorClientPos(nullptr);
  EXPECT_EQ(screen.x, client.left + 70);
  EXPECT_EQ(screen.y, client.top + 45);
  const POINT none = GetClientOrigin(NoGameWindow);
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);

  // A missing coordinate takes the cursor's; given ones ignore it. The real move the cursor
  // made goes first.
  PumpMessages();
  TakePostedMessages(window.get());
  PostMouseAction(window.get(), std::nullopt, 5);
  PostMouseAction(window.get(), 11, 12);
  const std::vector<PostedMessage> posted = TakePostedMessages(window.get());
  ASSERT_EQ(posted.size(), 6u);
  EXPECT_EQ(posted[0].lParam, PackPointParam(70, 45));
  EXPECT_EQ(posted[3].lParam, PackPointParam(11, 12));
}
