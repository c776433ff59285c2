// The messages each mouse action posts, read back from the receiving window's queue.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "assistant/posted_clicks.h"
#include "assistant/program_globals.h"
#include "message_queue_reader.h"

namespace {

// Point (100, 200) packed, and moved by the context-menu and wheel offset (585, 383).
constexpr LPARAM Point = 100 + 200 * 65536;
// (100 + 585) + (200 + 383) * 65536 = 685 + 38207488 = 38208173.
constexpr LPARAM OffsetPoint = 38208173;

// A button or action left as nullopt is not passed, so PostMouseAction uses its default for it.
struct ActionCase {
  const char* name;
  std::optional<std::int32_t> button;
  std::optional<std::int32_t> action;
  std::vector<PostedMessage> expected;
};

// Every non-wheel case begins with this move to the point, even when no button message follows.
const PostedMessage Move{WM_MOUSEMOVE, 2, Point};

// Action 1 is a click, 2 a double click (press, release, then the double-click message, with no
// second press), 3 a press and 4 a release. Any other action, or any button other than 1 to 5 (0
// counts as left), posts the move alone. Each right-button action that posts a button message also
// ends with WM_CONTEXTMENU at the offset point. The wheel buttons post only WM_MOUSEWHEEL,
// whatever the action, with a wheel delta of +120 (0x0078) or -120 (0xFF88) in the high word of
// wParam.
const ActionCase ActionCases[] = {
    {"defaults: left click", std::nullopt, std::nullopt, {Move, {WM_LBUTTONDOWN, 1, Point}, {WM_LBUTTONUP, 0, Point}}},
    {"left 0, click 0", 0, 0, {Move, {WM_LBUTTONDOWN, 1, Point}, {WM_LBUTTONUP, 0, Point}}},
    {"left, click", 1, 1, {Move, {WM_LBUTTONDOWN, 1, Point}, {WM_LBUTTONUP, 0, Point}}},
    {"left, double click", 1, 2,
     {Move, {WM_LBUTTONDOWN, 1, Point}, {WM_LBUTTONUP, 0, Point}, {WM_LBUTTONDBLCLK, 0, Point}}},
    {"left, press", 1, 3, {Move, {WM_LBUTTONDOWN, 1, Point}}},
    {"left, release", 1, 4, {Move, {WM_LBUTTONUP, 0, Point}}},
    {"left, unknown action", 1, 9, {Move}},
    {"right, click", 2, 1,
     {Move, {WM_RBUTTONDOWN, 2, Point}, {WM_RBUTTONUP, 2, Point}, {WM_CONTEXTMENU, 0x206AE, OffsetPoint}}},
    {"right, double click", 2, 2,
     {Move, {WM_RBUTTONDOWN, 2, Point}, {WM_RBUTTONUP, 2, Point}, {WM_RBUTTONDBLCLK, 0, Point},
      {WM_CONTEXTMENU, 0x206AE, OffsetPoint}}},
    {"right, press", 2, 3, {Move, {WM_RBUTTONDOWN, 2, Point}, {WM_CONTEXTMENU, 0x206AE, OffsetPoint}}},
    {"right, release", 2, 4, {Move, {WM_RBUTTONUP, 2, Point}, {WM_CONTEXTMENU, 0x206AE, OffsetPoint}}},
    {"right, unknown action", 2, 7, {Move}},
    {"middle, click", 3, 1, {Move, {WM_MBUTTONDOWN, 16, Point}, {WM_MBUTTONUP, 0, Point}}},
    {"middle, double click", 3, 2,
     {Move, {WM_MBUTTONDOWN, 16, Point}, {WM_MBUTTONUP, 0, Point}, {WM_MBUTTONDBLCLK, 0, Point}}},
    {"middle, press", 3, 3, {Move, {WM_MBUTTONDOWN, 16, Point}}},
    {"middle, release", 3, 4, {Move, {WM_MBUTTONUP, 0, Point}}},
    {"wheel away", 4, 1, {{WM_MOUSEWHEEL, 0x00780010, OffsetPoint}}},
    {"wheel toward, any action", 5, 3, {{WM_MOUSEWHEEL, 0xFF880010, OffsetPoint}}},
    {"unknown button: the move alone", 6, 1, {Move}},
    {"negative button: the move alone", -1, 1, {Move}},
};

class PostedClicksTest : public testing::Test {
 protected:
  void SetUp() override {
    receiver_ = CreateReceiverWindow();
    ASSERT_TRUE(receiver_);
  }
  // Some tests point the global gameWindow at the receiver, so it is cleared after each test; the
  // receiver window itself goes with receiver_.
  void TearDown() override { gameWindow = nullptr; }
  UniqueWindow receiver_;
};

}  // namespace

// Each case's messages are taken from the queue before the next case is posted, so the cases
// cannot mix.
TEST_F(PostedClicksTest, EachButtonAndActionPostsItsMessages) {
  for (const ActionCase& c : ActionCases) {
    PostMouseAction(receiver_.get(), 100, 200, c.button, c.action);
    const std::vector<PostedMessage> posted = TakePostedMessages(receiver_.get());
    ASSERT_EQ(posted.size(), c.expected.size()) << c.name;
    for (std::size_t at = 0; at < posted.size(); ++at) {
      EXPECT_EQ(posted[at].message, c.expected[at].message) << c.name << " message " << at;
      EXPECT_EQ(posted[at].wParam, c.expected[at].wParam) << c.name << " message " << at;
      EXPECT_EQ(posted[at].lParam, c.expected[at].lParam) << c.name << " message " << at;
    }
  }
}

// ClickTilePair posts to the global gameWindow, not to a window passed to it.
TEST_F(PostedClicksTest, PairIsSixMessagesAtTheCellsClickPoints) {
  gameWindow = receiver_.get();
  EXPECT_TRUE(ClickTilePair(BoardPos{1, 1}, BoardPos{19, 11}));
  // Cell (1,1) clicks at (31 - 2, 34 + 163) = (29, 197), and cell (19,11) clicks at (587, 537);
  // each point is packed as x + 65536 y.
  const LPARAM first = 29 + 197 * 65536;
  const LPARAM second = 587 + 537 * 65536;
  const std::vector<PostedMessage> expected = {
      {WM_MOUSEMOVE, 2, first},  {WM_LBUTTONDOWN, 1, first},  {WM_LBUTTONUP, 0, first},
      {WM_MOUSEMOVE, 2, second}, {WM_LBUTTONDOWN, 1, second}, {WM_LBUTTONUP, 0, second},
  };
  EXPECT_EQ(TakePostedMessages(receiver_.get()), expected);
}

// Posting to -1 (the failed search) or 0xFFFF would reach every top-level window: no window of
// this thread, nor the thread itself, may get a message. The pair still counts as clicked, and a
// game window found afterwards gets its pair as usual.
TEST_F(PostedClicksTest, HandlesThatNameNoWindowGetNothing) {
  // Creating a receiver and destroying it at once gives a handle that names no window.
  UniqueWindow gone = CreateReceiverWindow(L"destroyed receiver");
  const HWND destroyed = gone.get();
  gone.reset();
  const struct {
    const char* name;
    HWND window;
  } cases[] = {{"no game window", NoGameWindow}, {"broadcast", HWND_BROADCAST}, {"destroyed window", destroyed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gameWindow = c.window;
    EXPECT_TRUE(ClickTilePair(BoardPos{2, 3}, BoardPos{4, 5}));
    PostMouseAction(c.window, 3, 4);
    PostMouseAction(c.window, 3, 4, MouseRight, MouseDoubleClick);
    PostMouseAction(c.window, 3, 4, MouseWheelAway);
    for (const PostedMessage& posted : TakePostedMessages(nullptr))
      ADD_FAILURE() << "message " << posted.message << " reached this thread";
  }
  // Once gameWindow names a live window again, the full six messages arrive.
  gameWindow = receiver_.get();
  EXPECT_TRUE(ClickTilePair(BoardPos{2, 3}, BoardPos{4, 5}));
  EXPECT_EQ(TakePostedMessages(receiver_.get()).size(), 6u);
}

TEST(TileClickPointTest, PitchIs31By34FromTheClientOrigin) {
  struct Case {
    BoardPos cell;
    LONG x, y;
  };
  // x = 31 col - 2 and y = 34 row + 163: for example, (2,3) gives (60, 265) and (10,6) gives (308,
  // 367).
  for (const Case& c : {Case{{1, 1}, 29, 197}, Case{{19, 11}, 587, 537}, Case{{2, 3}, 60, 265}, Case{{10, 6}, 308, 367}}) {
    const POINT point = TileClickPoint(c.cell);
    EXPECT_EQ(point.x, c.x) << c.cell.col << "," << c.cell.row;
    EXPECT_EQ(point.y, c.y) << c.cell.col << "," << c.cell.row;
  }
}

TEST(PackPointParamTest, XPlus65536YAsA32BitInteger) {
  struct Case {
    std::int32_t x, y;
    LPARAM packed;
  };
  // The sum is taken as a 32-bit value and x is not masked. So 40000 * 65536 wraps to -1673527296,
  // -5 - 5 * 65536 = -327685, and 70000 + 65536 = 135536 lets x carry into the y half.
  for (const Case& c : {Case{0, 0, 0}, Case{29, 197, 12910621}, Case{65535, 0, 65535}, Case{-1, 0, -1},
                        Case{0, 40000, -1673527296}, Case{-5, -5, -327685}, Case{70000, 1, 135536}}) {
    EXPECT_EQ(PackPointParam(c.x, c.y), c.packed) << c.x << "," << c.y;
  }
}

TEST(PostMouseActionTest, WindowZeroWithoutIconViewPostsNothingToThisThread) {
  if (FindWindowW(L"Progman", L"Program Manager")) GTEST_SKIP() << "this desktop has an icon view";
  PostMouseAction(nullptr, 10, 20);
  MSG msg;
  // A PostMessage to a null window becomes a message for the posting thread; peeking with a window
  // of -1 reads only such thread messages.
  EXPECT_FALSE(PeekMessageW(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE)) << "thread message " << msg.message;
}
