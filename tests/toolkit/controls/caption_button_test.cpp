// Caption buttons on a real hidden host window: pictures, fades, clicks and what the window does.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/controls/dui_caption_button.h"
#include "toolkit/controls/dui_caption_button_sprite.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/startup/toolkit_startup.h"

using namespace Gdiplus::DllExports;

namespace {

// The caption picture strip and the rest of the toolkit's resources, as at program start.
class ToolkitResources : public testing::Environment {
 public:
  // Runs once before any test and loads the shared caption strip that every picture check reads.
  void SetUp() override {
    InitToolkitModule();
    ASSERT_NE(duiCaptionSprite, nullptr);
  }
};

// Registered during static initialisation. gtest takes ownership of the environment.
testing::Environment* const toolkitResources = testing::AddGlobalTestEnvironment(new ToolkitResources);

// The alpha one fade tick adds. Five ticks take 0 to 255.
constexpr int FadeStep = 51;

// Reads the shared strip as a bitmap.
std::uint32_t SpritePixel(int x, int y) { return BitmapPixel(static_cast<Gdiplus::GpBitmap*>(duiCaptionSprite), x, y); }

// How many interior pixels of the bitmap (two in from every edge) differ from the strip's cell
// whose top left is (cellX, 2).
int PixelsDifferingFromCell(Gdiplus::GpBitmap* bitmap, int cellX, int width, int height) {
  // Two-pixel insets keep edge pixels out of the comparison. Strip cells start at row 2.
  constexpr int Inset = 2;
  constexpr int CellTop = 2;
  int differing = 0;
  for (int y = Inset; y < height - Inset; ++y) {
    for (int x = Inset; x < width - Inset; ++x) {
      const std::uint32_t expected = SpritePixel(cellX + x, CellTop + y);
      const std::uint32_t actual = BitmapPixel(bitmap, x, y);
      // Fully transparent pixels match whatever their colour.
      if (Channel(expected, 24) == 0 && Channel(actual, 24) == 0) continue;
      // A tolerance of 4 per channel.
      if (!ArgbNear(actual, expected, 4)) ++differing;
    }
  }
  return differing;
}

// Only the interior, two pixels in, is checked.
bool AllTransparent(Gdiplus::GpBitmap* bitmap, int width, int height) {
  for (int y = 2; y < height - 2; ++y) {
    for (int x = 2; x < width - 2; ++x) {
      if (Channel(BitmapPixel(bitmap, x, y), 24) != 0) return false;
    }
  }
  return true;
}

// The window commands a caption button posted to the window, taken off the queue.
struct PostedCommands {
  int closes = 0;
  std::vector<WPARAM> sysCommands;
};

// Drains every WM_CLOSE and WM_SYSCOMMAND waiting for the window. Called once before an action to
// discard leftovers and once after to read what the action posted.
PostedCommands TakePostedCommands(HWND window) {
  PostedCommands posted;
  MSG message;
  while (PeekMessageW(&message, window, WM_CLOSE, WM_CLOSE, PM_REMOVE)) ++posted.closes;
  while (PeekMessageW(&message, window, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) {
    posted.sysCommands.push_back(message.wParam);
  }
  return posted;
}

class CaptionButtonOnHost : public testing::Test {
 protected:
  // Fades are on for these buttons.
  void SetUp() override {
    DuiAttachOptions options = PlainWhiteHost();
    options.controlFadesEnabled = 1;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
  }

  // Every button is 19 high at (40, 7). The unique_ptr vector keeps each button at a fixed
  // address, which its fade timer id depends on.
  DuiCaptionButton& Make(int type, int width = 28) {
    auto button = std::make_unique<DuiCaptionButton>();
    EXPECT_NE(button->Create(window.get(), 40, 7, width, 19, type), nullptr);
    buttons.push_back(std::move(button));
    return *buttons.back();
  }
  bool FadeTimerRunning(DuiCaptionButton& button) {
    // KillTimer succeeds only if the timer existed, so the check also stops it. A second call
    // reports false.
    return KillTimer(window.get(), reinterpret_cast<UINT_PTR>(&button)) != FALSE;
  }

  TestWindow window{WS_POPUP, 300, 200};
  DuiHost host;
  std::vector<std::unique_ptr<DuiCaptionButton>> buttons;
};

TEST_F(CaptionButtonOnHost, CreatedWithoutFocusOrCursorAndWithItsFadeInterval) {
  DuiCaptionButton& button = Make(16);
  EXPECT_EQ(button.GetRef(), &button);
  EXPECT_EQ(button.kind, DuiKindCaptionButton);
  EXPECT_EQ(button.focusable, 0);
  EXPECT_EQ(button.cursor, nullptr);
  EXPECT_EQ(button.fadeInterval, 60);
  EXPECT_EQ(button.visible, 1);
  EXPECT_EQ(button.rect, (RectF{40, 7, 28, 19}));
  EXPECT_EQ(button.GetType(), 16);
  EXPECT_EQ(button.paintedState, 0);

  DuiCaptionButton hidden;
  // Passing 0 as the last argument creates the button hidden.
  ASSERT_EQ(hidden.Create(window.get(), 0, 7, 28, 19, 32, 0), &hidden);
  EXPECT_EQ(hidden.visible, 0);

  TestWindow plainWindow;
  DuiCaptionButton nowhere;
  // Create fails on a window with no host attached, and GetRef is then null.
  EXPECT_EQ(nowhere.Create(plainWindow.get(), 0, 7, 28, 19, 4), nullptr) << "a window without a host";
  EXPECT_EQ(nowhere.GetRef(), nullptr);
}

TEST_F(CaptionButtonOnHost, EachTypeAndStateDrawsItsCellOfTheStrip) {
  struct Case {
    int type;
    int width;
    int normalX, hoverX, pressedX;
  };
  // Each case gives the strip x of the normal, hover and pressed cells. Close (type 4) is 39 wide
  // with cells 40 apart. The others are 28 wide with cells 29 apart.
  const Case cases[] = {
      {4, 39, 0, 40, 80},       {8, 28, 120, 149, 178},   {16, 28, 294, 323, 352},  {32, 28, 381, 410, 439},
      {64, 28, 468, 497, 526},  {128, 28, 555, 584, 613}, {256, 28, 642, 671, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    DuiCaptionButton& button = Make(c.type, c.width);
    Gdiplus::GpBitmap* bitmap = button.bitmap.get();
    EXPECT_EQ(PixelsDifferingFromCell(bitmap, c.normalX, c.width, 19), 0) << "normal after create";
    // The states are walked through in order: enter, press, release, leave.
    DispatchControlEvent(&button, DuiMouseEnter, 0, 0);
    EXPECT_EQ(PixelsDifferingFromCell(bitmap, c.hoverX, c.width, 19), 0) << "hover";
    EXPECT_GT(PixelsDifferingFromCell(bitmap, c.normalX, c.width, 19), 0) << "hover differs from normal";
    DispatchControlEvent(&button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(PixelsDifferingFromCell(bitmap, c.pressedX, c.width, 19), 0) << "pressed";
    DispatchControlEvent(&button, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(PixelsDifferingFromCell(bitmap, c.hoverX, c.width, 19), 0) << "released";
    DispatchControlEvent(&button, DuiMouseLeave, 0, 0);
    EXPECT_EQ(PixelsDifferingFromCell(bitmap, c.normalX, c.width, 19), 0) << "left";
  }
}

TEST_F(CaptionButtonOnHost, HoverBackgroundsAreRedForCloseAndBlueForTheOthers) {
  DuiCaptionButton& close = Make(4, 39);
  DuiCaptionButton& minimise = Make(16);
  for (DuiCaptionButton* button : {&close, &minimise}) DispatchControlEvent(button, DuiMouseEnter, 0, 0);
  // (2, 3) lies in the hover background.
  const std::uint32_t red = BitmapPixel(close.bitmap.get(), 2, 3);
  const std::uint32_t blue = BitmapPixel(minimise.bitmap.get(), 2, 3);
  EXPECT_GT(Channel(red, 24), 150);
  EXPECT_GT(Channel(red, 16), Channel(red, 0) + 100);
  EXPECT_GT(Channel(blue, 0), Channel(blue, 16) + 100);

  DispatchControlEvent(&close, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  // Pressing close gives less red than hover.
  EXPECT_LT(Channel(BitmapPixel(close.bitmap.get(), 2, 3), 16), Channel(red, 16)) << "pressed is darker";
}

struct EventCase {
  const char* name;
  UINT event;
  int startState;
  LRESULT result;
  int paintedState;
  int currentAlpha;
};

TEST_F(CaptionButtonOnHost, EventsChangeThePictureAndStartTheFade) {
  // Each case gets a fresh button with its state set directly and its alpha already at the target.
  // Every event returns -1 and starts a fade timer.
  const EventCase cases[] = {
      {"enter", DuiMouseEnter, 0, -1, 1, 102},
      {"press", WM_LBUTTONDOWN, 1, -1, 2, 153},
      {"release", WM_LBUTTONUP, 2, -1, 1, 153},
      {"leave from hover", DuiMouseLeave, 1, -1, 0, 0},
      {"leave while pressed", DuiMouseLeave, 2, -1, 0, 0},
      {"paint of the painted state", DuiPaint, 0, -1, 0, 0},
      {"paint while hovered", DuiPaint, 1, -1, 0, 0},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.name);
    DuiCaptionButton& button = Make(8);
    button.paintedState = c.startState;
    button.currentAlpha = button.targetAlpha;
    EXPECT_EQ(DispatchControlEvent(&button, c.event, 0, 0), c.result);
    EXPECT_EQ(button.paintedState, c.paintedState);
    EXPECT_EQ(button.currentAlpha, c.currentAlpha);
    EXPECT_TRUE(FadeTimerRunning(button));
  }
}

// After one tick (alpha 153) the timer is stopped. Entering again, and releasing while hovered,
// both ask for the picture already shown, so nothing restarts.
TEST_F(CaptionButtonOnHost, TheSamePictureAgainDoesNothing) {
  DuiCaptionButton& button = Make(8);
  DispatchControlEvent(&button, DuiMouseEnter, 0, 0);
  ASSERT_TRUE(FadeTimerRunning(button));
  DispatchControlEvent(&button, DuiTimer, reinterpret_cast<WPARAM>(&button), 0);
  ASSERT_EQ(button.currentAlpha, 153);
  KillTimer(window.get(), reinterpret_cast<UINT_PTR>(&button));

  DispatchControlEvent(&button, DuiMouseEnter, 0, 0);
  DispatchControlEvent(&button, WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(button.currentAlpha, 153) << "no new fade";
  EXPECT_FALSE(FadeTimerRunning(button)) << "no new timer";
}

TEST_F(CaptionButtonOnHost, TimerTicksFadeInBy51UntilOpaque) {
  DuiCaptionButton& button = Make(4, 39);
  // A newly created button starts its first picture at alpha 0.
  ASSERT_EQ(button.currentAlpha, 0) << "the first paint fades in from 0";
  for (int tick = 1; tick <= 5; ++tick) {
    // Each tick returns -1 and adds FadeStep.
    EXPECT_EQ(DispatchControlEvent(&button, DuiTimer, reinterpret_cast<WPARAM>(&button), 0), -1);
    EXPECT_EQ(button.currentAlpha, tick * FadeStep) << "tick " << tick;
  }
  // At 255 the button stops its own timer.
  EXPECT_FALSE(FadeTimerRunning(button)) << "the fade ends at the target";
  EXPECT_FALSE(button.fadeSnapshot) << "the old picture is let go";
}

TEST_F(CaptionButtonOnHost, LeavingBeforeTheFadeEndsFadesTheHoverPictureOut) {
  DuiCaptionButton& button = Make(4, 39);
  DispatchControlEvent(&button, DuiMouseEnter, 0, 0);
  ASSERT_EQ(button.currentAlpha, 102);
  // Leaving mid-fade restarts from 0. The hover cell (x 40) is kept to fade out, and the normal
  // cell (x 0) fades in.
  DispatchControlEvent(&button, DuiMouseLeave, 0, 0);
  EXPECT_EQ(button.currentAlpha, 0) << "the fade starts again from 0";
  ASSERT_TRUE(button.fadeSnapshot);
  EXPECT_EQ(PixelsDifferingFromCell(button.fadeSnapshot.get(), 40, 39, 19), 0) << "the hover picture fades out";
  EXPECT_EQ(PixelsDifferingFromCell(button.bitmap.get(), 0, 39, 19), 0) << "the normal picture fades in";
}

TEST_F(CaptionButtonOnHost, WithFadesOffThePictureIsShownAtOnce) {
  // Fades off: the picture shows at full alpha, and nothing is kept to fade out.
  host.controlFadesEnabled = 0;
  DuiCaptionButton& button = Make(16);
  DispatchControlEvent(&button, DuiMouseEnter, 0, 0);
  EXPECT_EQ(button.paintedState, 1);
  EXPECT_EQ(button.currentAlpha, 255);
  EXPECT_FALSE(button.fadeSnapshot);
}

TEST_F(CaptionButtonOnHost, TakesTheMouseOnPressWithoutAskingForFocus) {
  DuiCaptionButton& button = Make(4, 39);
  // Only the mouse-down query returns 0. Each event in the list returns -1 and leaves the picture
  // as it was.
  EXPECT_EQ(DispatchControlEvent(&button, DuiMouseDownQuery, 0, 0), 0);
  for (UINT event : {DuiGotFocus, DuiLostFocus, DuiResized, DuiShown, UINT{WM_RBUTTONDOWN}, UINT{WM_MOUSEMOVE}}) {
    EXPECT_EQ(DispatchControlEvent(&button, event, 0, 0), -1) << "event " << event;
  }
  EXPECT_EQ(button.paintedState, 0) << "other events leave the picture alone";
}

TEST_F(CaptionButtonOnHost, ClickPostsTheCommandOfItsType) {
  struct Case {
    int type;
    int closes;
    std::vector<WPARAM> sysCommands;
  };
  // Close (4) posts one WM_CLOSE, 8 posts SC_MAXIMIZE, 16 posts SC_MINIMIZE, and the other types
  // post nothing.
  const Case cases[] = {
      {4, 1, {}}, {8, 0, {SC_MAXIMIZE}}, {16, 0, {SC_MINIMIZE}}, {32, 0, {}}, {64, 0, {}}, {128, 0, {}}, {256, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    DuiCaptionButton& button = Make(c.type);
    // Discards anything already queued, so only the click's commands are counted.
    TakePostedCommands(window.get());
    EXPECT_EQ(DispatchControlEvent(&button, DuiClick, 0, 0), -1);
    const PostedCommands posted = TakePostedCommands(window.get());
    EXPECT_EQ(posted.closes, c.closes);
    EXPECT_EQ(posted.sysCommands, c.sysCommands);
  }
}

TEST_F(CaptionButtonOnHost, DisabledOrDestroyedButtonsPostNothing) {
  DuiCaptionButton& close = Make(4, 39);
  // A disabled button posts nothing. Once enabled again it posts.
  close.Disabled(1);
  TakePostedCommands(window.get());
  DispatchControlEvent(&close, DuiClick, 0, 0);
  EXPECT_EQ(TakePostedCommands(window.get()).closes, 0) << "disabled";
  close.Disabled(0);
  DispatchControlEvent(&close, DuiClick, 0, 0);
  EXPECT_EQ(TakePostedCommands(window.get()).closes, 1) << "enabled again";

  DuiCaptionButton& maximise = Make(8);
  DispatchControlEvent(&maximise, DuiMouseEnter, 0, 0);
  // Destroy resets the type and the painted state to 0, and the button then posts nothing.
  maximise.Destroy();
  EXPECT_EQ(maximise.GetType(), 0);
  EXPECT_EQ(maximise.paintedState, 0);
  DispatchControlEvent(&maximise, DuiClick, 0, 0);
  EXPECT_TRUE(TakePostedCommands(window.get()).sysCommands.empty()) << "destroyed";
}

TEST_F(CaptionButtonOnHost, WithoutThePictureTheButtonIsEmptyButStillClicks) {
  Gdiplus::GpImage* const kept = duiCaptionSprite;
  // Without the strip the picture stays transparent, but the click still posts. The strip is
  // restored before the checks, so later tests keep it.
  duiCaptionSprite = nullptr;
  DuiCaptionButton& close = Make(4, 39);
  DispatchControlEvent(&close, DuiMouseEnter, 0, 0);
  duiCaptionSprite = kept;
  EXPECT_EQ(close.paintedState, 1);
  EXPECT_TRUE(AllTransparent(close.bitmap.get(), 39, 19));
  TakePostedCommands(window.get());
  DispatchControlEvent(&close, DuiClick, 0, 0);
  EXPECT_EQ(TakePostedCommands(window.get()).closes, 1);

  // Type 2 has no cell in the strip.
  DuiCaptionButton& unknown = Make(2);
  EXPECT_TRUE(AllTransparent(unknown.bitmap.get(), 28, 19)) << "a type without a cell";
}

TEST_F(CaptionButtonOnHost, ButtonNotCreatedDrawsAndPostsNothing) {
  DuiCaptionButton never;
  never.captionType = 4;
  // An uncreated button records the state but makes no bitmap. Its click posts nothing, not even
  // to the thread.
  never.Paint(1, 1, 0);
  EXPECT_EQ(never.paintedState, 1);
  EXPECT_FALSE(never.bitmap);
  DispatchControlEvent(&never, DuiClick, 0, 0);
  // Window -1 takes only the thread's own messages.
  EXPECT_EQ(TakePostedCommands(reinterpret_cast<HWND>(-1)).closes, 0) << "nothing is posted to the thread";
}

TEST(CaptionButtonsOfAHost, AttachMakesOneButtonPerStyleBitInOrder) {
  TestWindow window(WS_POPUP, 400, 200);
  DuiHost host;
  DuiAttachOptions options = PlainWhiteHost();
  // Each style bit gives one button, in ascending bit order, built at full alpha.
  options.style = 4 | 8 | 16 | 64 | 256;
  ASSERT_EQ(host.Attach(window.get(), options), 1);
  const int expected[] = {4, 8, 16, 64, 256};
  ASSERT_EQ(host.captionButtons.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    auto* button = dynamic_cast<DuiCaptionButton*>(host.captionButtons[i].get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetType(), expected[i]);
    EXPECT_EQ(button->kind, DuiKindCaptionButton);
    EXPECT_EQ(button->currentAlpha, 255) << "built without a fade";
  }
  // The close button's picture reaches the back buffer: its normal cell has a white sheen.
  RepaintWhole(host);
  auto* close = host.captionButtons[0].get();
  const int x = static_cast<int>(close->rect.x);
  const int y = static_cast<int>(close->rect.y);
  EXPECT_EQ(PixelsDifferingFromCell(close->bitmap.get(), 0, 39, 19), 0);
  // After a full repaint, the close button's pixel reaches the back buffer at its place.
  EXPECT_NE(BackBufferPixel(host, x + 2, y + 2), 0u);
}

// The window itself acts on what the buttons post.
class CaptionButtonsOnAWindow : public testing::Test {
 protected:
  void SetUp() override {
    DuiAttachOptions options = PlainWhiteHost();
    options.style = 4 | 8 | 16;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
    ASSERT_EQ(host.captionButtons.size(), 3u);
  }
  DuiCaptionButton& Button(std::size_t index) { return *static_cast<DuiCaptionButton*>(host.captionButtons[index].get()); }
  // Messages are pumped after the click, so the window acts on what the button posted.
  void Click(std::size_t index) {
    DispatchControlEvent(&Button(index), DuiClick, 0, 0);
    PumpMessages();
  }

  // The window has minimise and maximise boxes for the system commands to act on.
  TestWindow window{WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 300, 200};
  DuiHost host;
};

TEST_F(CaptionButtonsOnAWindow, MaximiseThenRestoreAndTheRestorePicture) {
  ShowWindow(window.get(), SW_SHOWNORMAL);
  Click(1);
  ASSERT_TRUE(IsZoomed(window.get())) << "maximised";
  // While maximised, type 8 in the normal state maps to the restore cell at 207. The button shows
  // it after an enter and a leave.
  EXPECT_EQ(GetCaptionSpriteRect(window.get(), 8, 0), (RectF{207, 2, 28, 19}));
  DuiCaptionButton& maximise = Button(1);
  DispatchControlEvent(&maximise, DuiMouseEnter, 0, 0);
  DispatchControlEvent(&maximise, DuiMouseLeave, 0, 0);
  EXPECT_EQ(PixelsDifferingFromCell(maximise.bitmap.get(), 207, 28, 19), 0) << "the restore picture";

  Click(1);
  EXPECT_FALSE(IsZoomed(window.get())) << "restored";
  // Restored, state 1 maps to the maximise hover cell at 149.
  EXPECT_EQ(GetCaptionSpriteRect(window.get(), 8, 1), (RectF{149, 2, 28, 19}));
}

TEST_F(CaptionButtonsOnAWindow, MinimiseOnceOnly) {
  ShowWindow(window.get(), SW_SHOWNORMAL);
  Click(2);
  ASSERT_TRUE(IsIconic(window.get()));
  TakePostedCommands(window.get());
  // Once the window is minimised, a click posts no SC_MINIMIZE.
  DispatchControlEvent(&Button(2), DuiClick, 0, 0);
  EXPECT_TRUE(TakePostedCommands(window.get()).sysCommands.empty()) << "already minimised";
}

TEST_F(CaptionButtonsOnAWindow, CloseHidesAndEndsTheWindow) {
  // The handle is kept so IsWindow can check it after the window is destroyed.
  const HWND raw = window.get();
  Click(0);
  EXPECT_TRUE(window.Saw(WM_CLOSE));
  EXPECT_FALSE(IsWindow(raw));
}

// Mouse messages to the host window reach the buttons through the host's mouse routing.
class CaptionButtonUnderTheMouse : public testing::Test {
 protected:
  void SetUp() override {
    DuiAttachOptions options = PlainWhiteHost();
    options.style = DuiStyleCloseButton;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
    ASSERT_EQ(host.captionButtons.size(), 1u);
    close = static_cast<DuiCaptionButton*>(host.captionButtons[0].get());
    const RectF place = close->rect;
    // The centre of the close button, packed as client coordinates.
    onButton = MAKELPARAM(static_cast<int>(place.x + place.width / 2), static_cast<int>(place.y + place.height / 2));
  }
  void Send(UINT message, WPARAM wparam, LPARAM point) { SendMessageW(window.get(), message, wparam, point); }

  TestWindow window{WS_POPUP, 300, 200};
  DuiHost host;
  DuiCaptionButton* close = nullptr;
  LPARAM onButton = 0;
  const LPARAM awayFromButton = MAKELPARAM(100, 120);
};

TEST_F(CaptionButtonUnderTheMouse, PressTakesTheMouseAndReleasingOutsideIsNoClick) {
  TakePostedCommands(window.get());
  Send(WM_MOUSEMOVE, 0, onButton);
  EXPECT_EQ(close->paintedState, 1) << "hover";
  Send(WM_LBUTTONDOWN, MK_LBUTTON, onButton);
  EXPECT_EQ(close->paintedState, 2) << "pressed";
  EXPECT_EQ(host.pressedControl, close) << "the button holds the mouse";
  EXPECT_NE(host.focusedControl, close) << "but not the keyboard focus";
  // The mouse is moved off the button while still held, then released there.
  Send(WM_MOUSEMOVE, MK_LBUTTON, awayFromButton);
  Send(WM_LBUTTONUP, 0, awayFromButton);
  // The release outside posts no close. The button returns to hover until a move without the
  // button held takes it back to normal.
  EXPECT_EQ(close->paintedState, 1) << "released";
  EXPECT_EQ(TakePostedCommands(window.get()).closes, 0);
  Send(WM_MOUSEMOVE, 0, awayFromButton);
  EXPECT_EQ(close->paintedState, 0) << "left";
}

TEST_F(CaptionButtonUnderTheMouse, PressAndReleaseOnTheButtonPostsOneClose) {
  TakePostedCommands(window.get());
  Send(WM_MOUSEMOVE, 0, onButton);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, onButton);
  Send(WM_LBUTTONUP, 0, onButton);
  // Press and release on the button post exactly one WM_CLOSE.
  EXPECT_EQ(TakePostedCommands(window.get()).closes, 1);
  // The close is posted, not sent, so the window lives until its queue is pumped.
  EXPECT_TRUE(IsWindow(window.get())) << "the window acts on it later";
}

}  // namespace
