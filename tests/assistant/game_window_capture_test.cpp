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
#include "runtime/bitmap/bitmap_object.h"
#include "runtime/bitmap/bmp_format.h"
#include "runtime/capture/window_capture.h"
#include "runtime/win_handles.h"

namespace {

constexpr int GameLeft = 40;
constexpr int GameTop = 30;
const wchar_t PictureWindowClass[] = L"TqCapturePictureWindow";

// The picture a window shows, as a bottom-up 32-bit DIB.
struct ShownPicture {
  BITMAPINFO info{};
  std::vector<std::uint32_t> pixels;
};

ShownPicture ToDib(const BitmapObject& picture) {
  ShownPicture shown;
  shown.info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  shown.info.bmiHeader.biWidth = picture.width;
  shown.info.bmiHeader.biHeight = -picture.height;  // top-down
  shown.info.bmiHeader.biPlanes = 1;
  shown.info.bmiHeader.biBitCount = 32;
  shown.info.bmiHeader.biCompression = BI_RGB;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t colour = BitmapGetPixel(picture, x, y);  // 0x00BBGGRR
      shown.pixels.push_back((colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF));
    }
  }
  return shown;
}

LRESULT CALLBACK PictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    if (auto* shown = reinterpret_cast<ShownPicture*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(shown->info.bmiHeader.biWidth),
                        static_cast<DWORD>(-shown->info.bmiHeader.biHeight), 0, 0, 0,
                        static_cast<UINT>(-shown->info.bmiHeader.biHeight), shown->pixels.data(), &shown->info,
                        DIB_RGB_COLORS);
    }
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void PumpMessages() {
  for (int round = 0; round < 20; ++round) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}

// A borderless, topmost window on screen that shows a picture, like the game's window.
UniqueWindow ShowPictureWindow(const Text& gbkTitle, ShownPicture& shown, DWORD style = WS_POPUP) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = PictureWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = PictureWindowClass;
  RegisterClassW(&windowClass);
  UniqueWindow window(CreateWindowExW(WS_EX_TOPMOST, PictureWindowClass, GbkToWide(gbkTitle).c_str(), style,
                                      GameLeft, GameTop, shown.info.bmiHeader.biWidth,
                                      -shown.info.bmiHeader.biHeight, nullptr, nullptr, windowClass.hInstance, nullptr));
  EXPECT_TRUE(window);
  SetWindowLongPtrW(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&shown));
  ShowWindow(window.get(), SW_SHOWNOACTIVATE);
  UpdateWindow(window.get());
  PumpMessages();
  return window;
}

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
  ShownPicture shown = ToDib(picture);
  const UniqueWindow window = ShowPictureWindow("capture test " + std::to_string(GetCurrentProcessId()), shown);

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
  ShownPicture shown = ToDib(RenderCapture(BoardPictures(BoardCellCount, 0), 300, 200));
  const UniqueWindow window = ShowPictureWindow("framed " + std::to_string(GetCurrentProcessId()), shown,
                                                WS_OVERLAPPEDWINDOW);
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
  ShownPicture shown = ToDib(RenderCapture(pictures));
  const UniqueWindow window = ShowPictureWindow(GbkFromUtf8("QQ 连连看角色 ") + std::to_string(GetCurrentProcessId()), shown);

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
  ShownPicture shown = ToDib(RenderCapture(BoardPictures(BoardCellCount, 0), 200, 150));
  const UniqueWindow window = ShowPictureWindow("cursor " + std::to_string(GetCurrentProcessId()), shown);
  ASSERT_TRUE(SetCursorPos(GameLeft + 70, GameTop + 45));
  const POINT origin = GetClientOrigin(window.get());
  EXPECT_EQ(origin.x, GameLeft);
  EXPECT_EQ(origin.y, GameTop);
  const POINT relative = GetCursorClientPos(window.get());
  EXPECT_EQ(relative.x, 70);
  EXPECT_EQ(relative.y, 45);
  const POINT screen = GetCursorClientPos(nullptr);
  EXPECT_EQ(screen.x, GameLeft + 70);
  EXPECT_EQ(screen.y, GameTop + 45);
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
