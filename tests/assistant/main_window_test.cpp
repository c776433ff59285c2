// The real main window, loaded as the program loads it (with a sound output the test watches).
// It holds the Home hot key, so it runs alone.

#include <gtest/gtest.h>

#include "assistant/main_window.h"
#include "assistant/notices.h"
#include "assistant/program_globals.h"
#include "runtime/form/form_window.h"
#include "runtime/hotkey/notifying_hot_key.h"
#include "runtime/kit/choicebox_ex.h"
#include "tests/assistant/notice_closer.h"
#include "tests/runtime/fake_sound_output.h"
#include "toolkit/startup/toolkit_startup.h"

namespace {

// Suite-wide state: the fake sound output records into this log, and the closer, made once with
// new, sees every notice the window raises, the welcome one included.
std::shared_ptr<SoundLog> sound;
NoticeCloser* notices = nullptr;
// Where the main window stood while its welcome notice was up.
RECT windowUnderWelcome{};

class MainWindowTest : public testing::Test {
 protected:
  // The window is loaded once for the whole suite, so every test sees the same window; tests that
  // change the timer period or the hot-key id put them back.
  static void SetUpTestSuite() {
    sound = std::make_shared<SoundLog>();
    InitRuntime();
    InitProgramGlobals();
    SetMusicOutputFactory(FakeSoundFactory(sound));
    ASSERT_EQ(InitToolkitModule(), 0);
    // Any box the closer gives up on fails the test that is running.
    notices = new NoticeCloser([](const Text& what) { ADD_FAILURE() << what; });
    // whileUp is set only during the load, so the window's place is read through the owner of the
    // welcome box while that box is up.
    notices->whileUp = [](HWND box) { GetWindowRect(GetWindow(box, GW_OWNER), &windowUnderWelcome); };
    LoadStartupWindow(MainWindowDefinition());
    notices->whileUp = nullptr;
  }
  static HWND Window() { return GetControlHandle(MainWindow(), MainWindowItself); }
  static HWND ControlWindow(FormControlIndex control) { return GetControlHandle(MainWindow(), control); }
  // Sends a press and release at (4,4) straight to the control's procedure, so the click's handler
  // has finished when Click returns.
  static void Click(FormControlIndex control) {
    SendMessageW(ControlWindow(control), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    SendMessageW(ControlWindow(control), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  }
};

TEST_F(MainWindowTest, StandsAtTwentyTwentyNotWhereItsDefinitionPutsIt) {
  RECT rect{};
  GetWindowRect(Window(), &rect);
  EXPECT_EQ(rect.left, 20);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.right - rect.left, 400);
  EXPECT_EQ(rect.bottom - rect.top, 249);
  EXPECT_TRUE(IsWindowVisible(Window()));
}

TEST_F(MainWindowTest, TheWelcomeNoticeComesFirstAndTheWindowMovesOnlyOnceItIsClosed) {
  ASSERT_GE(notices->seen().size(), 1u);
  const SeenNotice& welcome = notices->seen()[0];
  EXPECT_EQ(welcome.owner, Window());
  EXPECT_EQ(welcome.text, WelcomeNoticeText());
  EXPECT_EQ(welcome.caption, NoticeCaption());
  EXPECT_EQ(welcome.iconType, 48);
  EXPECT_EQ(welcome.buttons, std::vector<Text>{GbkFromUtf8("确认")});
  // windowUnderWelcome was read while the welcome box was up; it must differ from (20,20), so the
  // window moves only after the box is closed.
  EXPECT_FALSE(windowUnderWelcome.left == 20 && windowUnderWelcome.top == 20) << "not yet at its ready place";
}

TEST_F(MainWindowTest, TheHelpButtonShowsTheInstructionsOnceAtATimeOnEveryClick) {
  // Static, because whileUp is a plain function pointer and the lambda below can capture nothing.
  static HWND helpButtonWindow = nullptr;
  helpButtonWindow = ControlWindow(helpButton);
  const std::size_t before = notices->seen().size();
  // Reset so that mostAtOnce counts only the boxes of this test.
  notices->mostAtOnce = 0;
  // A second click while the instructions are up is dropped by the box's loop.
  notices->whileUp = [](HWND) {
    PostMessageW(helpButtonWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(helpButtonWindow, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  };
  // The first click raises the instructions. While they are up, whileUp posts a second click,
  // which the box's loop drops. A third click, made after the box closes, raises them again: two
  // notices, never more than one at a time.
  Click(helpButton);
  notices->whileUp = nullptr;
  Click(helpButton);
  // Drains the queue, so a posted click that was not dropped would show up as an extra notice in
  // the count below.
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);

  ASSERT_EQ(notices->seen().size(), before + 2) << "one notice per click that reached the button";
  EXPECT_EQ(notices->mostAtOnce, 1);
  for (std::size_t i = before; i < notices->seen().size(); ++i) {
    const SeenNotice& help = notices->seen()[i];
    EXPECT_EQ(help.owner, Window());
    EXPECT_EQ(help.text, HelpNoticeText());
    EXPECT_EQ(help.caption, NoticeCaption());
    EXPECT_EQ(help.iconType, 64);
    EXPECT_EQ(help.buttons, std::vector<Text>{GbkFromUtf8("确认")});
  }
}

TEST_F(MainWindowTest, EveryControlStandsWhereTheDefinitionPlacesItOnScreen) {
  // Screen places: the window at (20, 20), 分组框EX1's children offset by its (10, 30).
  const struct {
    MainWindowControl control;
    RECT onScreen;
  } cases[] = {
      {LabelEx2, {223, 164, 343, 180}},     {ChoiceBoxEx1, {133, 231, 403, 247}},
      {hotKeyLabel, {164, 260, 236, 308}},  {LabelEx1, {39, 164, 207, 180}},
      {musicCheckBox, {44, 230, 119, 246}}, {PictureEx1, {348, 153, 394, 177}},
      {helpButton, {277, 192, 401, 221}},   {GroupBoxEx2, {41, 186, 265, 220}},
      {EditBoxEx1, {39, 84, 399, 183}},     {GroupBoxEx1, {30, 50, 409, 252}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    const HWND control = ControlWindow(c.control);
    // Each control must have a window of its own, distinct from the main window.
    ASSERT_NE(control, Window());
    RECT rect{};
    GetWindowRect(control, &rect);
    EXPECT_TRUE(EqualRect(&rect, &c.onScreen)) << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  }
  // The hot-key label lies below the bottom of its group box, so none of it shows.
  RECT label{};
  RECT group{};
  GetWindowRect(ControlWindow(hotKeyLabel), &label);
  GetWindowRect(ControlWindow(GroupBoxEx1), &group);
  // Here label.top, 260, lies below the group's bottom, 252.
  EXPECT_GE(label.top, group.bottom);
}

TEST_F(MainWindowTest, HomeIsRegisteredOnTheWindowAndReachesTheHandlerThroughTheLabel) {
  EXPECT_EQ(hotKeyId, FirstNotifyingHotKeyId);
  // A feedback message to the label runs the Home handler: it searches for the game window.
  gameWindow = nullptr;
  SendMessageW(ControlWindow(hotKeyLabel), HotKeyNotifyMessage, static_cast<WPARAM>(hotKeyId), 0);
  EXPECT_EQ(gameWindow, NoGameWindow);
  EXPECT_EQ(MainWindow().TimerPeriod(pairTimer), 1);

  // A press arrives as WM_HOTKEY on the main window and is forwarded to the label.
  WriteControlProperty(MainWindow(), pairTimer, FormProperty::TimerPeriod, 0);
  gameWindow = nullptr;
  // WM_HOTKEY carries the modifiers (none here) in the low word of lParam and the key in the high
  // word.
  SendMessageW(Window(), WM_HOTKEY, static_cast<WPARAM>(hotKeyId), MAKELPARAM(0, VK_HOME));
  EXPECT_EQ(gameWindow, NoGameWindow);
  EXPECT_EQ(MainWindow().TimerPeriod(pairTimer), 1);
  // Stops the timer again, so later tests start with it off.
  WriteControlProperty(MainWindow(), pairTimer, FormProperty::TimerPeriod, 0);
}

// Music counts as started once bytes reach the fake output. The first click ticks the box and
// closes the output; the second unticks it without opening the output again, so opens stays 1 and
// the byte count does not move.
TEST_F(MainWindowTest, MusicBoxClickStopsTheMusicAndASecondLeavesItStopped) {
  ASSERT_TRUE(sound->WaitUntil([](SoundLog& l) { return l.bytesWritten > 0; }));
  ASSERT_TRUE(MainWindow().Music().IsPlaying());
  auto* box = dynamic_cast<ChoiceboxEx*>(MainWindow().Control(musicCheckBox));
  ASSERT_NE(box, nullptr);

  Click(musicCheckBox);
  EXPECT_TRUE(box->IsTicked());
  EXPECT_FALSE(MainWindow().Music().IsPlaying());
  EXPECT_EQ(MainWindow().Music().PlayMode(), MusicOff);
  EXPECT_EQ(sound->Read([](SoundLog& l) { return l.closes; }), 1);
  const std::size_t written = sound->Read([](SoundLog& l) { return l.bytesWritten; });

  Click(musicCheckBox);
  EXPECT_FALSE(box->IsTicked());
  EXPECT_FALSE(MainWindow().Music().IsPlaying());
  EXPECT_EQ(MainWindow().Music().PlayMode(), MusicOff);
  EXPECT_EQ(sound->Read([](SoundLog& l) { return l.opens; }), 1);
  EXPECT_EQ(sound->Read([](SoundLog& l) { return l.bytesWritten; }), written);
}

TEST_F(MainWindowTest, AFailedHomeRegistrationLeavesZero) {
  // Home is already held by the main window, so registering it again fails.
  const std::int32_t registered = hotKeyId;
  OnMainWindowCreated();
  EXPECT_EQ(hotKeyId, 0);
  // Puts back the id the window registered, for the tests that follow.
  hotKeyId = registered;
}

}  // namespace
