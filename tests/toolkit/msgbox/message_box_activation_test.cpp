// A message box keeps the keyboard while it is up: when another window of the program takes the
// activation (a click on the owner does, before the box's loop drops the click), the box takes
// the activation and the keyboard back, so its keys keep working. A window of another thread
// whose input is attached to the box's keeps them.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/toolkit/msgbox/attached_thread_window.h"
#include "tests/toolkit/msgbox/box_driver.h"
#include "tests/toolkit/msgbox/logging_window.h"
#include "toolkit/msgbox/dui_message_box_layout.h"
#include "toolkit/startup/toolkit_startup.h"

namespace {

TEST(MessageBoxInputTakeBack, FromAnyOtherWindowOfItsOwnThreadOnly) {
  const HWND box = reinterpret_cast<HWND>(0x1000);
  const InputWindow inBox{box, true};
  const InputWindow owner{reinterpret_cast<HWND>(0x2000), true};
  // A window of another program's thread that attached its input to ours.
  const InputWindow attached{reinterpret_cast<HWND>(0x3000), false};
  const InputWindow none{};
  const struct {
    const char* name;
    InputWindow active;
    InputWindow focus;
    bool activation;
    bool keyboard;
  } cases[] = {
      {"the box has both", inBox, inBox, false, false},
      {"a click activated the owner", owner, owner, true, true},
      {"the owner is active, the box kept the focus", owner, inBox, true, true},
      {"the box is active, the owner has the focus", inBox, owner, false, true},
      {"another program is in front", none, none, false, false},
      {"the box is active with no focus", inBox, none, false, false},
      {"no window is active, the owner has the focus", none, owner, false, true},
      {"an attached thread's window has both", attached, attached, false, false},
      {"an attached thread's window is active, the box kept the focus", attached, inBox, false, false},
      // Focusing the box would activate it, taking the activation from the other thread.
      {"an attached thread's window is active, the owner has the focus", attached, owner, false, false},
      {"the box is active, an attached thread's window has the focus", inBox, attached, false, false},
      {"no window is active, an attached thread's window has the focus", none, attached, false, false},
      // The activation is ours to take back; the keyboard goes with it.
      {"the owner is active, an attached thread's window has the focus", owner, attached, true, true},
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

// What the box's thread saw after the attached thread's window took activation and focus.
struct InputAfterAttachedThreadTookIt {
  BoxRun run;
  bool boxWasActive = false;
  bool attachedThreadTookIt = false;
  HWND active = nullptr;
  HWND focus = nullptr;
};

// The attached thread's window takes activation and focus on its own thread; the box's loop
// then runs a tick, and the activation messages that came with it, before both are read.
InputAfterAttachedThreadTookIt LetAttachedThreadTakeInput(const AttachedThreadWindow& other) {
  InputAfterAttachedThreadTookIt seen;
  DuiMessageBoxOptions options;
  int step = 0;
  seen.run = RunBox(nullptr, "An attached thread's window in front", options, [&](HWND box) {
    switch (step++) {
      case 0:
        seen.boxWasActive = GetActiveWindow() == box;
        other.ActivateAndFocus();
        seen.attachedThreadTookIt = GetActiveWindow() == other.get() && GetFocus() == other.get();
        return false;
      case 1:
        return false;
      default:
        seen.active = GetActiveWindow();
        seen.focus = GetFocus();
        other.Detach();
        return PostMessageW(box, WM_CLOSE, 0, 0) != 0;
    }
  });
  return seen;
}

// Wine, like Windows, shares the active and focus windows between attached threads, so the box's
// thread sees the other thread's window as its own active one.
TEST_F(MessageBoxActivation, LeavesActivationAndFocusWithAnAttachedThreadsWindow) {
  AttachedThreadWindow other;
  ASSERT_NE(other.get(), nullptr);
  ASSERT_TRUE(other.attached()) << "the other thread could not attach its input to ours";
  const InputAfterAttachedThreadTookIt seen = LetAttachedThreadTakeInput(other);
  ASSERT_TRUE(seen.boxWasActive) << "the box must have had the activation first";
  ASSERT_TRUE(seen.attachedThreadTookIt) << "the attached thread's window must have taken activation and focus";
  EXPECT_FALSE(seen.run.forcedClosed);
  EXPECT_EQ(seen.active, other.get()) << "the box took the activation from the attached thread's window";
  EXPECT_EQ(seen.focus, other.get()) << "the box took the focus from the attached thread's window";
}

}  // namespace
