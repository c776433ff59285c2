// A control destroyed with its parent, by delete or by Destroy(), leaves every reference the host
// keeps (focus, focus cue, hover, press, accelerators, the tooltip tool), and nothing the host
// does afterwards reaches it, through the real window procedure.
#include <windows.h>
#include <commctrl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "tests/toolkit/host/input_fixture.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// A control destroyed in place whose storage then holds a tripwire: anything the host sends to
// the old address afterwards lands on the tripwire, which logs it, instead of on freed memory.
class TripwireStorage {
 public:
  TripwireStorage(std::string name, InputLog* log) : log_(log) { control_ = new (bytes_) InputControl(std::move(name), log); }
  ~TripwireStorage() { control_->~InputControl(); }
  TripwireStorage(const TripwireStorage&) = delete;
  TripwireStorage& operator=(const TripwireStorage&) = delete;

  InputControl& control() { return *control_; }
  // As delete does, without giving the storage back.
  void DeleteControl() {
    control_->~InputControl();
    control_ = new (bytes_) InputControl("tripwire", log_);
  }

 private:
  alignas(InputControl) unsigned char bytes_[sizeof(InputControl)];
  InputControl* control_ = nullptr;
  InputLog* log_;
};

// A panel (a label) holding a button that has the focus and its cue, and a box holding a
// button under the mouse with the left button pressed on it and the tooltip tool.
struct Subtree {
  explicit Subtree(InputLog* log)
      : panel("panel", log), cue("cue", log), box("box", log), pressed("pressed", log) {}
  TripwireStorage panel;
  TripwireStorage cue;
  TripwireStorage box;
  TripwireStorage pressed;
};

class DestroyedSubtree : public InputHostTest {
 protected:
  void SetUp() override { AttachHost(); }

  void Build(Subtree& tree) {
    const HWND hostWindow = window->get();
    ASSERT_TRUE(tree.panel.control().Create(hostWindow, RectF{10, 10, 200, 100}, DuiKindLabel, 1, 0));
    ASSERT_TRUE(tree.cue.control().Create(&tree.panel.control(), RectF{20, 20, 40, 20}, DuiKindButton, 1, 1));
    ASSERT_TRUE(tree.box.control().Create(&tree.panel.control(), RectF{70, 20, 120, 80}, DuiKindLabel, 1, 0));
    InputControl& pressed = tree.pressed.control();
    ASSERT_TRUE(pressed.Create(&tree.box.control(), RectF{80, 30, 40, 20}, DuiKindButton, 1, 0));
    pressed.mouseDownAnswer = 0;  // captured without taking the focus
    pressed.ToolTip(Text("tip"));
    Send(DuiRegisterAccelerator, reinterpret_cast<WPARAM>(&tree.cue.control()), 'C');
    Send(DuiRegisterAccelerator, reinterpret_cast<WPARAM>(&pressed), 'P');
    host.SetFocus(&tree.cue.control(), 1);
    Mouse(WM_MOUSEMOVE, 90, 40);
    Mouse(WM_LBUTTONDOWN, 90, 40);

    ASSERT_EQ(host.focusedControl, &tree.cue.control());
    ASSERT_EQ(host.focusCueControl, &tree.cue.control());
    ASSERT_EQ(host.hoverControl, &pressed);
    ASSERT_EQ(host.pressedControl, &pressed);
    ASSERT_EQ(host.accelerators.size(), 2u);
    ASSERT_EQ(ToolCount(), 1);
    TakeLog();
  }

  int ToolCount() const { return static_cast<int>(SendMessageW(host.toolTipWindow, TTM_GETTOOLCOUNT, 0, 0)); }

  void ExpectHostNamesNoneOf(Subtree& tree) {
    for (TripwireStorage* slot : {&tree.panel, &tree.cue, &tree.box, &tree.pressed}) {
      const DuiControl* gone = &slot->control();
      EXPECT_NE(host.focusedControl, gone);
      EXPECT_NE(host.focusCueControl, gone);
      EXPECT_NE(host.hoverControl, gone);
      EXPECT_NE(host.pressedControl, gone);
      EXPECT_NE(host.toolTipControl, gone);
      for (const DuiAccelerator& entry : host.accelerators) EXPECT_NE(entry.control, gone);
    }
    EXPECT_TRUE(host.accelerators.empty());
    EXPECT_EQ(ToolCount(), 0) << "the tool of a destroyed control is taken away";
  }

  // Everything a user can do to the window where the controls were.
  void UseTheWindow() {
    Mouse(WM_LBUTTONUP, 90, 40);
    for (WPARAM key : {WPARAM{VK_RETURN}, WPARAM{VK_SPACE}, WPARAM{VK_TAB}, WPARAM{'C'}}) {
      Send(WM_KEYDOWN, key);
      Send(WM_CHAR, key);
      Send(WM_KEYUP, key);
    }
    Send(WM_SYSKEYDOWN, 'C', 0x20000000);
    Send(WM_SYSKEYDOWN, 'P', 0x20000000);
    Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window->get()), HTCLIENT);
    for (POINT at : {POINT{30, 25}, POINT{90, 40}, POINT{250, 150}, POINT{90, 40}}) {
      Mouse(WM_MOUSEMOVE, at.x, at.y);
      Mouse(WM_LBUTTONDOWN, at.x, at.y);
      Mouse(WM_LBUTTONUP, at.x, at.y);
      Mouse(WM_RBUTTONDOWN, at.x, at.y);
      Mouse(WM_RBUTTONUP, at.x, at.y);
    }
    Send(WM_MOUSELEAVE);
  }

  // Neither a tripwire nor the named control heard of anything, and no routine was told of a
  // control that is not one of the fixture's (all of which here are destroyed).
  void ExpectNothingReached(const std::string& destroyed = "tripwire") {
    const InputLog seen = TakeLog();
    EXPECT_THAT(seen, Not(Contains(HasSubstr("tripwire"))));
    EXPECT_THAT(seen, Not(Contains(HasSubstr(destroyed))));
    EXPECT_THAT(seen, Not(Contains(HasSubstr(" ? ")))) << "a routine was told of a destroyed control";
  }
};

TEST_F(DestroyedSubtree, TheParentGoneByDeleteOrDestroyTakesEveryControlBelowItOutOfTheHost) {
  const struct {
    const char* name;
    bool deleteParent;
  } cases[] = {{"the parent deleted", true}, {"Destroy() of the parent", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Subtree tree(&log);
    Build(tree);
    if (HasFatalFailure()) return;
    if (c.deleteParent) {
      tree.panel.DeleteControl();
    } else {
      tree.panel.control().Destroy();
    }
    ExpectHostNamesNoneOf(tree);
    tree.cue.DeleteControl();
    tree.box.DeleteControl();
    tree.pressed.DeleteControl();
    UseTheWindow();
    ExpectHostNamesNoneOf(tree);
    // A panel that Destroy() left in the host's list has no rectangle left, so the mouse never
    // finds it; it goes when it is deleted.
    ExpectNothingReached("panel");
    if (!c.deleteParent) {
      tree.panel.DeleteControl();
      UseTheWindow();
      ExpectNothingReached();
    }
  }
}

}  // namespace
