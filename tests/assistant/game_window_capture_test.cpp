// Capturing a real window on the screen and reading the board from it; the cursor helpers.
// These tests own the screen and the cursor while they run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "assistant/board_capture.h"
#include "assistant/game_board_reading.h"
#include "assistant/posted_clicks.h"
#include "assistant/program_globals.h"
#include "board_pictures.h"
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

TEST_F(GameWindowCaptureTest, CaptureCoversTitleBarAndBorders) {
  const PictureWindow window("framed " + std::to_string(GetCurrentProcessId()),
                             RenderCapture(BoardPictures(BoardCellCount, 0), 300, 200), WS_OVERLAPPEDWINDOW);
  RECT rect{};
  GetWindowRect(window.get(), &rect);
  const ByteSet capture = CaptureWindowImage(window.get());
  ASSERT_GT(capture.size(), BmpHeadersSize);
  EXPECT_EQ(static_cast<LONG>(ReadLittleEndian32(capture.data() + 18)), rect.right - rect.left);
  EXPECT_EQ(static_cast<LONG>(ReadLittleEndian32(capture.data() + 22)), rect.bottom - rect.top);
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
  const PictureWindow window(GbkFromUtf8("QQ 连连看角色 ") + std::to_string(GetCurrentProcessId()),
                             RenderCapture(pictures));

  FindAndReadGameBoard();
  EXPECT_EQ(gameWindow, window.get());
  std::map<int, int> kindOfPicture;
  for (int index = 1; index <= BoardCellCount; ++index) {
    const int picture = pictures[static_cast<std::size_t>(index - 1)];
    int expected = 0;
    if (picture != EmptyPicture) {
      const auto known = kindOfPicture.emplace(picture, static_cast<int>(kindOfPicture.size()) + 1);
      expected = known.first->second;
    }
    EXPECT_EQ(BoardCellAtIndex(index).kind, expected) << "cell " << index;
  }
  EXPECT_EQ(kindCount, static_cast<int>(kindOfPicture.size()));
  EXPECT_FALSE(emptyCellImage.empty());
}

TEST_F(GameWindowCaptureTest, CursorPositionRelativeToTheClientOrigin) {
  const PictureWindow window("cursor " + std::to_string(GetCurrentProcessId()),
                             RenderCapture(BoardPictures(BoardCellCount, 0), 200, 150));
  ASSERT_TRUE(SetCursorPos(PictureWindowLeft + 70, PictureWindowTop + 45));
  const POINT origin = GetClientOrigin(window.get());
  EXPECT_EQ(origin.x, PictureWindowLeft);
  EXPECT_EQ(origin.y, PictureWindowTop);
  const POINT relative = GetCursorClientPos(window.get());
  EXPECT_EQ(relative.x, 70);
  EXPECT_EQ(relative.y, 45);
  const POINT screen = GetCursorClientPos(nullptr);
  EXPECT_EQ(screen.x, PictureWindowLeft + 70);
  EXPECT_EQ(screen.y, PictureWindowTop + 45);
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
