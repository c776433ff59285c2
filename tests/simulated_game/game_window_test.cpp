#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "board_fixture.h"
#include "game_layout.h"
#include "game_window.h"
#include "tile_pictures.h"

namespace {

constexpr int SampleWidth = 26;
constexpr int SampleHeight = 30;
constexpr int ColourTolerance = 2;

int ClickX(int col) { return 31 * col - 2; }
int ClickY(int row) { return 34 * row + 163; }
int SampleLeft(int col) { return 14 + 31 * (col - 1); }
int SampleTop(int row) { return 185 + 35 * (row - 1); }

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The window's pixels as another program reads them: a blit from its window DC.
class WindowPixels {
 public:
  explicit WindowPixels(HWND window) : pixels_(GameWindowWidth * GameWindowHeight) {
    WindowDc source(window, GetWindowDC(window));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = GameWindowWidth;
    info.bmiHeader.biHeight = -GameWindowHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    UniqueMemoryDc dc(CreateCompatibleDC(source.get()));
    const HGDIOBJ old = SelectObject(dc.get(), bitmap.get());
    BitBlt(dc.get(), 0, 0, GameWindowWidth, GameWindowHeight, source.get(), 0, 0, SRCCOPY);
    GdiFlush();
    const auto* data = static_cast<const std::uint32_t*>(bits);
    pixels_.assign(data, data + GameWindowWidth * GameWindowHeight);
    SelectObject(dc.get(), old);
  }
  GamePixel at(int x, int y) const { return pixels_[static_cast<size_t>(y * GameWindowWidth + x)] & 0xFFFFFF; }

 private:
  std::vector<std::uint32_t> pixels_;
};

bool Near(GamePixel a, GamePixel b) {
  for (int shift : {0, 8, 16}) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (difference > ColourTolerance || difference < -ColourTolerance) return false;
  }
  return true;
}

// Interior points of a cell's sample, two pixels in from its edges.
std::vector<std::pair<int, int>> InteriorPoints() {
  return {{2, 2}, {SampleWidth - 3, 2}, {2, SampleHeight - 3}, {SampleWidth - 3, SampleHeight - 3}, {13, 15}};
}

void ExpectCellShows(const WindowPixels& pixels, GameCell cell, int kind) {
  const std::vector<GamePixel> face = kind ? TileFacePixels(kind) : std::vector<GamePixel>{};
  for (const auto& [dx, dy] : InteriorPoints()) {
    const GamePixel expected = kind ? face[static_cast<size_t>((dy + TileFaceInset) * TileFaceWidth + dx + TileFaceInset)]
                                    : TableColour;
    const GamePixel seen = pixels.at(SampleLeft(cell.col) + dx, SampleTop(cell.row) + dy);
    EXPECT_TRUE(Near(seen, expected)) << "cell " << cell.col << "," << cell.row << " at +" << dx << ",+" << dy
                                      << ": " << std::hex << seen << " not " << expected;
  }
}

void PostClick(HWND window, GameCell cell) {
  const LPARAM point = MAKELPARAM(ClickX(cell.col), ClickY(cell.row));
  PostMessageW(window, WM_MOUSEMOVE, 0, point);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(window, WM_LBUTTONUP, 0, point);
}

std::string ReadFile(const std::wstring& path) {
  FILE* file = _wfopen(path.c_str(), L"rb");
  if (!file) return {};
  std::string text;
  char buffer[1024];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  std::fclose(file);
  return text;
}

class GameWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    options_.stateFile = std::wstring(folder) + L"tq_game_window_test_state.txt";
    options_.left = 0;
    options_.top = 0;
    DeleteFileW(options_.stateFile.c_str());
    PumpMessages();  // the quit that the previous test's window posted as it went
    // An A pair at the two ends of the top row; a B pair walled in, with a C between.
    board_ = DrawnBoard(1, {"A.................A"});
    board_[static_cast<size_t>(CellIndex(FirstB))] = 2;
    board_[static_cast<size_t>(CellIndex(TileC))] = 3;
    board_[static_cast<size_t>(CellIndex(SecondB))] = 2;
  }
  static constexpr GameCell FirstB{5, 6};
  static constexpr GameCell TileC{6, 6};
  static constexpr GameCell SecondB{7, 6};
  void TearDown() override { DeleteFileW(options_.stateFile.c_str()); }

  GameOptions options_;
  GameBoard board_{};
};

TEST_F(GameWindowTest, DrawsEachKindInsideItsSample) {
  GameWindow game(options_, board_);
  ASSERT_TRUE(game.Open());
  PumpMessages();
  const WindowPixels pixels(game.window());
  ExpectCellShows(pixels, {1, 1}, 1);
  ExpectCellShows(pixels, {19, 1}, 1);
  ExpectCellShows(pixels, FirstB, 2);
  ExpectCellShows(pixels, TileC, 3);
  ExpectCellShows(pixels, {19, 11}, WallKind);
  ExpectCellShows(pixels, {2, 1}, 0);
  ExpectCellShows(pixels, {10, 6}, WallKind);
  EXPECT_NE(ReadFile(options_.stateFile).find("tiles_left " + std::to_string(TilesLeft(board_)) + "\n"),
            std::string::npos);
}

TEST_F(GameWindowTest, PostedClicksRemoveAPairAndRejectABlockedOne) {
  GameWindow game(options_, board_);
  ASSERT_TRUE(game.Open());
  PostClick(game.window(), {1, 1});
  PostClick(game.window(), {19, 1});
  PostClick(game.window(), FirstB);
  PostClick(game.window(), SecondB);
  PumpMessages();
  const std::string state = ReadFile(options_.stateFile);
  EXPECT_NE(state.find("pairs_removed 1\n"), std::string::npos) << state;
  EXPECT_NE(state.find("clicks 4\n"), std::string::npos) << state;
  EXPECT_NE(state.find("clicks_rejected 1\n"), std::string::npos) << state;
  EXPECT_NE(state.find("removed 1\n1 1 19 1\n"), std::string::npos) << state;
  const WindowPixels pixels(game.window());
  ExpectCellShows(pixels, {1, 1}, 0);
  ExpectCellShows(pixels, {19, 1}, 0);
  ExpectCellShows(pixels, SecondB, 2);  // selected, and its picture unchanged by the mark
}

// A window smaller than the board still plays a click on a cell it does not show, and says so.
TEST_F(GameWindowTest, CountsClicksOutsideASmallerWindow) {
  options_.width = 400;  // shows columns 1 to 12 and part of 13
  options_.height = 600;
  GameWindow game(options_, board_);
  ASSERT_TRUE(game.Open());
  RECT rect{};
  GetWindowRect(game.window(), &rect);
  EXPECT_EQ(rect.right - rect.left, 400);
  PostClick(game.window(), {1, 1});
  PostClick(game.window(), {13, 1});  // clicked at x 401
  PostClick(game.window(), {19, 1});
  PumpMessages();
  const std::string state = ReadFile(options_.stateFile);
  EXPECT_NE(state.find("clicks_outside_window 2\n"), std::string::npos) << state;
  EXPECT_NE(state.find("pairs_removed 1\n"), std::string::npos) << state;
}

// Plays the posted messages one at a time until the state counts a marker; that state.
std::string StateAtFirstMarker(const std::wstring& stateFile) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    DispatchMessageW(&message);
    const std::string state = ReadFile(stateFile);
    if (state.find("markers 1\n") != std::string::npos) return state;
  }
  return "no marker was counted";
}

TEST_F(GameWindowTest, CountsAMarkerAfterTheClicksPostedBeforeItAlsoWhileMinimised) {
  options_.minimised = true;
  GameWindow game(options_, board_);
  ASSERT_TRUE(game.Open());
  ASSERT_TRUE(IsIconic(game.window()));
  PostClick(game.window(), {1, 1});
  PostClick(game.window(), {19, 1});
  ASSERT_TRUE(PostToRunningGame(GameMarkerMessage));
  PostClick(game.window(), FirstB);
  const std::string state = StateAtFirstMarker(options_.stateFile);
  EXPECT_NE(state.find("pairs_removed 1\n"), std::string::npos) << state;
  EXPECT_NE(state.find("clicks 2\n"), std::string::npos) << state;
  PumpMessages();
  EXPECT_NE(ReadFile(options_.stateFile).find("clicks 3\n"), std::string::npos);
}

struct HoldSeen {
  std::string state = "the game never held";  // the state while held
  bool releaseEndedIt = true;
};

// Pumps the window's messages while another thread waits (within a budget) for the game to say
// it holds. Once it holds, the thread sends it one message more than are queued behind the hold:
// each is handled at the game's next look at its queue, so a hold that went on playing the queue
// has played all of it by then. The thread keeps the state it reads next and releases the game,
// whether or not it held; a hold that the release does not end is closed, so the test ends.
HoldSeen RunWithRelease(HWND window, const std::wstring& stateFile, int queuedBehindTheHold) {
  constexpr DWORD BudgetMs = 10000;
  std::atomic<bool> pumped{false};
  HoldSeen seen;
  std::thread releaser([&] {
    const auto waitFor = [&](auto done) {
      const DWORD start = GetTickCount();
      while (!done() && GetTickCount() - start < BudgetMs) Sleep(10);
      return done();
    };
    const auto holding = [&] { return ReadFile(stateFile).find("holding 1\n") != std::string::npos; };
    if (waitFor([&] { return pumped || holding(); }) && holding()) {
      DWORD_PTR ignored = 0;
      for (int i = 0; i <= queuedBehindTheHold; ++i) {
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, BudgetMs, &ignored);
      }
      seen.state = ReadFile(stateFile);
    }
    PostMessageW(window, GameReleaseMessage, 0, 0);
    if (!waitFor([&] { return pumped.load(); })) {
      seen.releaseEndedIt = false;
      SendNotifyMessageW(window, WM_CLOSE, 0, 0);
    }
  });
  PumpMessages();
  pumped = true;
  releaser.join();
  PumpMessages();
  return seen;
}

TEST_F(GameWindowTest, HoldsAfterTheGivenPairsUntilReleasedWithLaterClicksAndMarkersQueued) {
  options_.holdAfterPairs = 1;
  GameWindow game(options_, board_);
  ASSERT_TRUE(game.Open());
  PostClick(game.window(), {1, 1});
  PostClick(game.window(), {19, 1});
  PostClick(game.window(), FirstB);
  PostMessageW(game.window(), GameMarkerMessage, 0, 0);
  const HoldSeen seen = RunWithRelease(game.window(), options_.stateFile, 4);  // a click is 3 messages
  EXPECT_TRUE(seen.releaseEndedIt);
  const std::string& held = seen.state;
  EXPECT_NE(held.find("pairs_removed 1\n"), std::string::npos) << held;
  EXPECT_NE(held.find("clicks 2\n"), std::string::npos) << held;
  EXPECT_NE(held.find("markers 0\n"), std::string::npos) << held;
  const std::string after = ReadFile(options_.stateFile);
  EXPECT_NE(after.find("holding 0\n"), std::string::npos) << after;
  EXPECT_NE(after.find("clicks 3\n"), std::string::npos) << after;
  EXPECT_NE(after.find("markers 1\n"), std::string::npos) << after;
}

// A reader that has the state file open when the game writes makes its rename wait: the state
// written is the last one all the same, not the one the reader had.
TEST_F(GameWindowTest, AStateWrittenWhileAReaderHasTheFileOpenIsNotLost) {
  GameWindow game(options_, board_);
  ASSERT_TRUE(game.Open());
  FILE* reader = _wfopen(options_.stateFile.c_str(), L"rb");
  ASSERT_NE(reader, nullptr);
  std::thread letGo([reader] {
    Sleep(100);
    std::fclose(reader);
  });
  PostClick(game.window(), {1, 1});
  PostClick(game.window(), {19, 1});
  PumpMessages();
  letGo.join();
  EXPECT_NE(ReadFile(options_.stateFile).find("pairs_removed 1\n"), std::string::npos) << ReadFile(options_.stateFile);
}

TEST_F(GameWindowTest, AReleaseAheadOfTheHoldSparesIt) {
  options_.holdAfterPairs = 1;
  GameWindow game(options_, board_);
  ASSERT_TRUE(game.Open());
  PostMessageW(game.window(), GameReleaseMessage, 0, 0);
  PostClick(game.window(), {1, 1});
  PostClick(game.window(), {19, 1});
  EXPECT_EQ(RunWithRelease(game.window(), options_.stateFile, 0).state, "the game never held");
  EXPECT_NE(ReadFile(options_.stateFile).find("pairs_removed 1\n"), std::string::npos);
}

TEST_F(GameWindowTest, ClosesAfterTheGivenPairsAndSaysSo) {
  options_.closeAfterPairs = 1;
  GameWindow game(options_, board_);
  ASSERT_TRUE(game.Open());
  PostClick(game.window(), {1, 1});
  PostClick(game.window(), {19, 1});
  PostClick(game.window(), FirstB);
  PumpMessages();
  EXPECT_FALSE(IsWindow(game.window()));
  const std::string state = ReadFile(options_.stateFile);
  EXPECT_NE(state.find("running 0\n"), std::string::npos) << state;
  EXPECT_NE(state.find("clicks 2\n"), std::string::npos) << state;
}

}  // namespace
