// A message box keeps the keyboard while it is up: when another window of the program takes the
// activation (a click on the owner does, before the box's loop drops the click), the box takes
// the activation and the keyboard back, so its keys keep working.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/toolkit/msgbox/box_driver.h"
#include "tests/toolkit/msgbox/logging_window.h"
#include "toolkit/msgbox/dui_message_box_layout.h"
#include "toolkit/startup/toolkit_startup.h"

namespace {

TEST(MessageBoxInputTakeBack, FromAnyOtherWindowOfTheProgramOnly) {
  const HWND box = reinterpret_cast<HWND>(0x1000);
  const HWND owner = reinterpret_cast<HWND>(0x2000);
  const struct {
    const char* name;
    HWND active;
    HWND focus;
    bool activation;
    bool keyboard;
  } cases[] = {
      {"the box has both", box, box, false, false},
      {"a click activated the owner", owner, owner, true, true},
      {"the owner is active, the box kept the focus", owner, box, true, true},
      {"the box is active, the owner has the focus", box, owner, false, true},
      {"another program is in front", nullptr, nullptr, false, false},
      {"the box is active with no focus", box, nullptr, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InputTakeBack takeBack = InputToTakeBack(c.active, c.focus, box);
    EXPECT_EQ(takeBack.activation, c.activation);
    EXPECT_EQ(takeBack.keyboard, c.keyboard);
  }
}

class MessageBoxActivation : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(InitToolkitModule(), 0); }
};

// What the box does with a key pressed after a click on its owner.
struct KeyAfterOwnerClick {
  BoxRun run;
  bool ownerWasActivated = false;
  HWND keyTarget = nullptr;
};

// Step one activates the owner as a click does (the system activates the window under the
// mouse, then queues the press, which the box's loop drops). Step two presses the key as the
// keyboard does: to the window of the thread that has the keyboard focus. Posting it there
// stands in for a real key press, which would need this process in front of the display.
KeyAfterOwnerClick PressKeyAfterOwnerClick(LoggingWindow& owner, WPARAM key) {
  KeyAfterOwnerClick seen;
  DuiMessageBoxOptions options;
  int step = 0;
  seen.run = RunBox(owner.get(), "Keys after a click on the owner", options, [&](HWND) {
    if (step++ == 0) {
      SetActiveWindow(owner.get());
      seen.ownerWasActivated = GetActiveWindow() == owner.get() && GetFocus() == owner.get();
      PostMessageW(owner.get(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
      PostMessageW(owner.get(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
      return false;
    }
    seen.keyTarget = GetFocus();
    PostMessageW(seen.keyTarget, WM_KEYDOWN, key, 1);
    PostMessageW(seen.keyTarget, WM_KEYUP, key, 0xC0000001);
    return true;
  });
  return seen;
}

TEST_F(MessageBoxActivation, EnterAndEscAnswerAfterAClickOnTheOwner) {
  const struct {
    const char* name;
    WPARAM key;
    int result;
  } cases[] = {
      {"Enter clicks the default button", VK_RETURN, DuiResultConfirm},
      {"Esc closes the box", VK_ESCAPE, DuiResultCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoggingWindow owner(RECT{0, 0, 200, 150});
    ShowWindow(owner.get(), SW_SHOWNOACTIVATE);
    const KeyAfterOwnerClick seen = PressKeyAfterOwnerClick(owner, c.key);
    ASSERT_TRUE(seen.ownerWasActivated) << "the owner must have taken activation and keyboard first";
    EXPECT_FALSE(seen.run.forcedClosed) << "the box did not answer the key";
    EXPECT_EQ(seen.run.result, c.result);
    EXPECT_EQ(seen.keyTarget, seen.run.box) << "the keyboard was back with the box";
    EXPECT_EQ(owner.Count(WM_LBUTTONDOWN), 0) << "the click on the owner is still dropped";
    EXPECT_EQ(owner.Count(WM_KEYDOWN), 0);
  }
}

}  // namespace
