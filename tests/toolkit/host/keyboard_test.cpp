// The host's keyboard on a hidden window: the focused control sees each key first, Tab moves
// the focus, Enter and Space click the focused control, Alt with a character clicks the control
// registered for it.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>

#include "tests/toolkit/host/input_fixture.h"
#include "toolkit/host/dui_host_keyboard.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three controls side by side on the hidden window, each 50 wide and 20 high, at x 10, 70 and 130.
// The log is emptied after setup, so each test sees only its own events.
class Keyboard : public InputHostTest {
 protected:
  void SetUp() override {
    AttachHost();
    b1 = &AddControl("b1", RectF{10, 10, 50, 20});
    b2 = &AddControl("b2", RectF{70, 10, 50, 20});
    b3 = &AddControl("b3", RectF{130, 10, 50, 20});
    TakeLog();
  }
  // Sends WM_KEYDOWN through the window, so each key takes the real path: the focused control
  // first, then the host.
  void Key(WPARAM key, LPARAM lparam = 0) { Send(WM_KEYDOWN, key, lparam); }
  // Alt keys arrive as WM_SYSKEYDOWN. The default lParam sets bit 29, the context code Windows
  // sets while Alt is held.
  void AltKey(WPARAM key, LPARAM lparam = AltContext) { Send(WM_SYSKEYDOWN, key, lparam); }
  // Registers an accelerator by message: wparam carries the control pointer and lparam the
  // character. The tests expect the host to answer 1.
  LRESULT Register(DuiControl* control, int charCode) {
    return Send(DuiRegisterAccelerator, reinterpret_cast<WPARAM>(control), charCode);
  }
  // Sets the focus directly, then drops the resulting focus events from the log, so a test's
  // expectations start once the focus is in place.
  void Focus(DuiControl* control) {
    host.SetFocus(control);
    TakeLog();
  }

  static constexpr LPARAM AltContext = 0x20000000;
  InputControl* b1 = nullptr;
  InputControl* b2 = nullptr;
  InputControl* b3 = nullptr;
};

// With no focus, the first Tab lands on b2. Each later Tab first hands the key to the focused
// control, then moves on, wrapping from b3 back to b1.
TEST_F(Keyboard, TabWalksForwardThroughTheControlsWithFocusEvents) {
  Key(VK_TAB);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 GotFocus")) << "no focus yet: the first after the first control";
  EXPECT_EQ(host.focusedControl, b2);
  EXPECT_EQ(host.focusCueControl, b2) << "moved by keyboard, so the cue shows";

  Key(VK_TAB);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Key", "b2 LostFocus", "b3 GotFocus"));
  Key(VK_TAB);
  EXPECT_THAT(TakeLog(), ElementsAre("b3 Key", "b3 LostFocus", "b1 GotFocus")) << "from the last to the first";
  EXPECT_EQ(host.focusedControl, b1);
  // The GotFocus event's lparam names the control that lost the focus.
  const auto got = b1->EventsOf(DuiGotFocus);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].lparam, reinterpret_cast<LPARAM>(b3)) << "told which control had the focus";
}

// b1 cannot take the focus and b3 is hidden, so b2 is the only candidate. Tab gives it the key and
// leaves the focus where it was.
TEST_F(Keyboard, TabLeavesTheOnlyFocusableControlAlone) {
  b1->focusable = 0;
  b3->visible = 0;
  Focus(b2);
  Key(VK_TAB);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Key")) << "no focus events";
  EXPECT_EQ(host.focusedControl, b2);
}

// With no focusable control and no focus, Tab reaches nobody and raises no event at all.
TEST_F(Keyboard, TabWithNothingFocusableChangesNothing) {
  for (InputControl* control : {b1, b2, b3}) control->focusable = 0;
  Key(VK_TAB);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(host.focusedControl, nullptr);
}

// Shift is pressed through the thread's keyboard state so that GetKeyState sees it. The saved
// state is put back right after the key, so later tests run without Shift held.
TEST_F(Keyboard, ShiftTabAlsoMovesForward) {
  BYTE keys[256]{};
  ASSERT_TRUE(GetKeyboardState(keys));
  BYTE shifted[256];
  std::copy(std::begin(keys), std::end(keys), shifted);
  shifted[VK_SHIFT] = shifted[VK_LSHIFT] = 0x80;
  ASSERT_TRUE(SetKeyboardState(shifted));
  ASSERT_LT(GetKeyState(VK_SHIFT), 0);
  Focus(b2);
  Key(VK_TAB);
  SetKeyboardState(keys);
  // Tab with Shift still goes from b2 to b3, not back to b1.
  EXPECT_EQ(host.focusedControl, b3);
}

TEST_F(Keyboard, EnterAndSpaceClickTheFocusedShownEnabledControl) {
  struct Case {
    WPARAM key;
    int visible, disabled;
    bool clicks;
  };
  // Each case gives the key, the visible and disabled values applied after the focus is set, and
  // whether the key should click b1.
  const Case cases[] = {
      {VK_RETURN, 1, 0, true}, {VK_SPACE, 1, 0, true},  {VK_RETURN, 0, 0, false},
      {VK_SPACE, 1, 1, false}, {VK_RETURN, 2, 0, false},  // only visible 1 counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " visible " << c.visible << " disabled " << c.disabled);
    // The focus is given while b1 is shown and enabled, and the flags change only afterwards, so
    // each case tests the state at the moment of the key. Clearing events lets EventsOf see only
    // this key's click.
    b1->visible = 1;
    b1->disabled = 0;
    Focus(b1);
    b1->visible = c.visible;
    b1->disabled = c.disabled;
    b1->events.clear();
    Key(c.key);
    if (c.clicks) {
      EXPECT_THAT(TakeLog(), ElementsAre("b1 Key", "b1 Click", "onClick b1 2"));
      const auto clicks = b1->EventsOf(DuiClick);
      ASSERT_EQ(clicks.size(), 1u);
      // A keyboard click carries zero wparam and lparam. A mouse click instead names the control
      // and the release point.
      EXPECT_EQ(clicks[0].wparam, 0u);
      EXPECT_EQ(clicks[0].lparam, 0);
    } else {
      EXPECT_THAT(TakeLog(), ElementsAre("b1 Key"));
    }
  }
}

// Enter and Space with no focused control raise nothing, not even a key event.
TEST_F(Keyboard, EnterWithoutFocusDoesNothing) {
  Key(VK_RETURN);
  Key(VK_SPACE);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// With keyAnswer set to 0, b2 takes each key itself, so the host makes no Tab move and no click.
TEST_F(Keyboard, AControlThatTakesTheKeyKeepsItFromTheHost) {
  Focus(b2);
  b2->keyAnswer = 0;
  for (WPARAM key : {VK_TAB, VK_RETURN, VK_SPACE}) Key(key);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Key", "b2 Key", "b2 Key"));
  EXPECT_EQ(host.focusedControl, b2);
  const auto keys = b2->EventsOf(WM_KEYDOWN);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[1].wparam, static_cast<WPARAM>(VK_RETURN));
}

// Keys the host does not handle reach the focused control with wparam and lparam unchanged.
// 0x1E0001 is a repeat count of 1 with a scan code in bits 16 to 23.
TEST_F(Keyboard, OtherKeysOnlyReachTheFocusedControl) {
  Focus(b1);
  Key('A', 0x1E0001);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Key"));
  const auto keys = b1->EventsOf(WM_KEYDOWN);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].wparam, static_cast<WPARAM>('A'));
  EXPECT_EQ(keys[0].lparam, 0x1E0001);
}

// Accelerators match regardless of case, and an unregistered Q clicks nothing. In every case the
// message still reaches the window.
TEST_F(Keyboard, AltWithARegisteredCharacterClicksItsControl) {
  EXPECT_EQ(Register(b1, 'n'), 1);
  EXPECT_EQ(Register(b2, 'Y'), 1);
  // Clears the window's log after the registrations, so Saw looks only at what the Alt keys sent.
  window->ClearLog();
  AltKey('Y', AltContext | 0x150001);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Click", "onClick b2 2"));
  AltKey('N');
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Click", "onClick b1 2")) << "n registered, the N key pressed";
  AltKey('Q');
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_TRUE(window->Saw(WM_SYSKEYDOWN)) << "passed on in every case";
}

// The click routine receives the key's own wparam and lparam, while the control's click event
// receives zeros.
TEST_F(Keyboard, AltRoutineGetsTheKeyAndItsContext) {
  Register(b2, 'y');
  std::vector<std::pair<WPARAM, LPARAM>> clicks;
  host.SetOnClick([&](HWND, DuiControl*, WPARAM wparam, LPARAM lparam, int) { clicks.emplace_back(wparam, lparam); });
  AltKey('Y', AltContext | 0x150001);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].first, static_cast<WPARAM>('Y'));
  EXPECT_EQ(clicks[0].second, AltContext | 0x150001);
  const auto events = b2->EventsOf(DuiClick);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].wparam, 0u);
  EXPECT_EQ(events[0].lparam, 0);
}

// Entries are tried in registration order, and the first one whose control is shown and enabled
// wins. Once all three are ruled out, nothing is clicked.
TEST_F(Keyboard, FirstShownEnabledControlOfTheCharacterWins) {
  Register(b1, 'Y');
  Register(b2, 'y');
  Register(b3, 'Y');
  b1->visible = 0;
  AltKey('Y');
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Click", "onClick b2 2")) << "the hidden first entry is passed over";
  b2->disabled = 1;
  AltKey('Y');
  EXPECT_THAT(TakeLog(), ElementsAre("b3 Click", "onClick b3 2"));
  b3->disabled = 1;
  AltKey('Y');
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// A control destroyed along with its parent, or an object freed outright, must not be clicked. A
// later entry for the same character is still clicked.
TEST_F(Keyboard, AnAcceleratorOfAControlThatIsGoneClicksNothing) {
  InputControl& inner = AddControl("inner", RectF{12, 12, 10, 10}, 1, DuiKindButton, b3);
  Register(&inner, 'Y');
  Register(b1, 'Y');
  b3->Destroy();  // takes its children with it
  ASSERT_EQ(inner.selfRef, nullptr);
  AltKey('Y');
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Click", "onClick b1 2"));
  Register(b2, 'N');
  // Index 1 is b2, the second control added in SetUp.
  controls.erase(controls.begin() + 1);  // b2's object is freed
  AltKey('N');
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// Lowercase 'y', 'p' and 'n' share their codes with VK_F10, VK_F1 and VK_DECIMAL. Matching on the
// raw code would therefore wrongly click them, yet the upper-case letter key must still work.
TEST_F(Keyboard, FunctionAndNumpadKeysClickNoAccelerator) {
  Register(b1, 'Y');
  Register(b2, 'p');
  Register(b3, 'n');
  // A plain F10 arrives as WM_SYSKEYDOWN without Alt.
  for (WPARAM key : {VK_F10, VK_F1, VK_DECIMAL, VK_NUMPAD9}) {
    SCOPED_TRACE(key);
    AltKey(key, 0);
    EXPECT_THAT(TakeLog(), IsEmpty());
  }
  AltKey('P');
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Click", "onClick b2 2"));
}

// For Enter, Space and an accelerator alike, a control freed by its own click still lets the click
// routine run, but with no control.
TEST_F(Keyboard, AControlFreedByItsClickLeavesTheClickRoutineNoControl) {
  for (WPARAM key : {DuiEnterKey, DuiSpaceKey}) {
    SCOPED_TRACE(key);
    // A fresh victim is made each round, since the previous one was freed by its click.
    InputControl& victim = AddControl("victim", RectF{10, 50, 50, 20});
    Focus(&victim);
    FreeOnEvent(victim, DuiClick);
    Key(key);
    EXPECT_THAT(TakeLog(), ElementsAre("victim Key", "victim Click", "onClick bg 0"));
  }
  InputControl& victim = AddControl("victim", RectF{10, 50, 50, 20});
  Register(&victim, 'V');
  FreeOnEvent(victim, DuiClick);
  AltKey('V');
  EXPECT_THAT(TakeLog(), ElementsAre("victim Click", "onClick bg 0"));
}

// The storage of a control that its own handler frees and another object takes over at once, as
// freed memory may be: nothing of the old control's table may be used after its handler.
struct ReusedStorage {
  // Raw storage aligned and sized for one InputControl, so a second control can be built at the
  // same address as the freed one.
  alignas(InputControl) unsigned char bytes[sizeof(InputControl)];
  // The control currently built in the bytes, or null.
  InputControl* control = nullptr;
  // Counts clicks that reached the replacement control, which would show the host still
  // dispatching through the old control after its handler.
  int staleRuns = 0;

  // Ends the current control's life and builds a different control in the same bytes, with its own
  // click binding, like freed memory reused at once.
  void ReplaceControl() {
    control->~InputControl();
    control = new (bytes) InputControl("other", nullptr);
    control->BindEvent(DuiClick, [this](DuiParentRef, DuiControl*, UINT, WPARAM, LPARAM) { ++staleRuns; });
  }
  // Destroys whichever control lives in the storage when the test ends.
  ~ReusedStorage() {
    if (control != nullptr) control->~InputControl();
  }
};

// In the first round, the bound click routine runs once. In the second, afterEvent swaps the
// control in the middle of the click. The old binding must then not run again, the new one must
// not run at all, and the focus must be dropped.
TEST_F(Keyboard, NothingOfTheTableIsUsedWhenTheHandlerFreedItsControl) {
  ReusedStorage storage;
  storage.control = new (storage.bytes) InputControl("victim", &log);
  ASSERT_TRUE(storage.control->Create(window->get(), RectF{10, 50, 50, 20}, DuiKindButton, 1));
  int boundRuns = 0;
  storage.control->BindEvent(DuiClick, [&boundRuns](DuiParentRef, DuiControl*, UINT, WPARAM, LPARAM) { ++boundRuns; });
  Focus(storage.control);
  Key(DuiEnterKey);
  ASSERT_EQ(boundRuns, 1) << "the bound routine runs after the class's own handling";

  ReusedStorage* reused = &storage;
  storage.control->afterEvent = [reused](UINT event) {
    if (event == DuiClick) reused->ReplaceControl();  // nothing of the lambda is used after this
  };
  Key(DuiEnterKey);
  EXPECT_EQ(boundRuns, 1);
  EXPECT_EQ(storage.staleRuns, 0);
  EXPECT_EQ(host.focusedControl, nullptr);
}

// Registering a control again replaces its character in place. Character 0 removes the entry, and
// still answers 1 when there is nothing to remove. A newly registered control goes to the end.
TEST_F(Keyboard, RegisteringReplacesInPlaceAndZeroRemoves) {
  // Snapshots the host's accelerator table as (control, character) pairs, in table order.
  auto entries = [this] {
    std::vector<std::pair<DuiControl*, int>> list;
    for (const DuiAccelerator& entry : host.accelerators) list.emplace_back(entry.control, entry.charCode);
    return list;
  };
  using Entry = std::pair<DuiControl*, int>;
  Register(b1, 'A');
  Register(b2, 'B');
  Register(b3, 'C');
  EXPECT_EQ(Register(b1, 'X'), 1);
  EXPECT_THAT(entries(), ElementsAre(Entry{b1, 'X'}, Entry{b2, 'B'}, Entry{b3, 'C'})) << "keeps its place";
  EXPECT_EQ(Register(b2, 0), 1);
  EXPECT_THAT(entries(), ElementsAre(Entry{b1, 'X'}, Entry{b3, 'C'}));
  EXPECT_EQ(Register(b2, 0), 1) << "nothing to remove still succeeds";
  EXPECT_THAT(entries(), ElementsAre(Entry{b1, 'X'}, Entry{b3, 'C'}));
  EXPECT_EQ(Register(b2, 'B'), 1);
  EXPECT_THAT(entries(), ElementsAre(Entry{b1, 'X'}, Entry{b3, 'C'}, Entry{b2, 'B'})) << "a new entry goes last";
}

}  // namespace
