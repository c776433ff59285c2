// The host's mouse on a hidden window: hover with enter and leave, press and capture, click,
// focus on press, double-click, window drag, maximise toggle and the sizing borders.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/toolkit/host/input_fixture.h"
#include "toolkit/core/live_objects.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Style bits for a host with a maximise button, and for one that also has caption text, used by
// the maximise toggle tests.
constexpr int MaximizeStyle = DuiStyleMaximizeButton;
constexpr int CaptionMaximizeStyle = DuiStyleCaptionText | DuiStyleMaximizeButton;

// The window command posted to the host window, or 0 when none waits.
WPARAM TakePostedSysCommand(HWND window) {
  MSG message;
  // PM_REMOVE takes the command out of the queue, so a later call in the same test cannot see it
  // again. The filter admits only WM_SYSCOMMAND.
  if (!PeekMessageW(&message, window, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) return 0;
  return message.wParam;
}

// Two controls at x 10 to 60 and x 100 to 150, both 20 high from y 10. The rest of the window is
// background.
class HostMouse : public InputHostTest {
 protected:
  void SetUp() override {
    AttachHost();
    b1 = &AddControl("b1", RectF{10, 10, 50, 20});
    b2 = &AddControl("b2", RectF{100, 10, 50, 20});
    TakeLog();
  }
  InputControl* b1 = nullptr;
  InputControl* b2 = nullptr;
};

// Each move first settles the hover: a leave for the old control, an enter for the new one, then
// the move event to the control under the mouse. Entering the background calls the enter routine
// with no control.
TEST_F(HostMouse, MovesRaiseEnterAndLeaveAsTheControlUnderTheMouseChanges) {
  Mouse(WM_MOUSEMOVE, 20, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Enter", "onMouseEnter b1 2", "b1 Move"));
  EXPECT_EQ(host.hoverControl, b1);
  Mouse(WM_MOUSEMOVE, 30, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Move"));
  // MK_SHIFT in the move's wparam is passed on as the wparam of b1's leave event.
  Mouse(WM_MOUSEMOVE, 110, 15, MK_SHIFT);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Leave", "onMouseLeave b1 2", "b2 Enter", "onMouseEnter b2 2", "b2 Move"));
  Mouse(WM_MOUSEMOVE, 200, 100);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Leave", "onMouseLeave b2 2", "onMouseEnter bg 0"));
  EXPECT_EQ(host.hoverControl, nullptr);

  const auto leaves = b1->EventsOf(DuiMouseLeave);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0].wparam, static_cast<WPARAM>(MK_SHIFT));
  EXPECT_EQ(leaves[0].lparam, reinterpret_cast<LPARAM>(b2)) << "told where the mouse went";
  const auto enters = b2->EventsOf(DuiMouseEnter);
  ASSERT_EQ(enters.size(), 1u);
  EXPECT_EQ(enters[0].lparam, reinterpret_cast<LPARAM>(b1)) << "told where the mouse came from";
  const auto moves = b2->EventsOf(WM_MOUSEMOVE);
  ASSERT_EQ(moves.size(), 1u);
  // The move event keeps the message's client position in its lparam.
  EXPECT_EQ(moves[0].lparam, MAKELPARAM(110, 15));
}

// A hover control that has been hidden gets no leave event and no leave routine, but the hover is
// still cleared.
TEST_F(HostMouse, AHiddenHoverControlHearsNoLeave) {
  Mouse(WM_MOUSEMOVE, 20, 15);
  TakeLog();
  b1->visible = 0;
  Mouse(WM_MOUSEMOVE, 200, 100);
  EXPECT_THAT(TakeLog(), ElementsAre("onMouseEnter bg 0"));
  EXPECT_EQ(host.hoverControl, nullptr);
}

// The press first queries the control, then calls the press routine, moves the focus and delivers
// the press. The window holds the mouse capture until the release, which counts as a click because
// it lands on the same control.
TEST_F(HostMouse, PressAndReleaseOnTheSameControlIsAClick) {
  const LPARAM release = MAKELPARAM(25, 16);
  Mouse(WM_LBUTTONDOWN, 20, 15, MK_LBUTTON);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 DownQuery", "onMouseDown b1 2", "onLostFocus bg 0", "b1 GotFocus",
                                     "onGotFocus b1 2", "b1 LDown"));
  EXPECT_EQ(host.mouseCaptured, 1);
  EXPECT_EQ(host.pressedControl, b1);
  EXPECT_EQ(host.focusedControl, b1);
  EXPECT_EQ(host.focusCueControl, nullptr) << "a press shows no focus cue";
  EXPECT_EQ(GetCapture(), window->get());

  Send(WM_LBUTTONUP, 0, release);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 LUp", "onMouseUp b1 2", "b1 Click", "onClick b1 2"));
  EXPECT_EQ(host.mouseCaptured, 0);
  EXPECT_EQ(host.pressedControl, nullptr);
  EXPECT_EQ(GetCapture(), nullptr);

  const auto ups = b1->EventsOf(WM_LBUTTONUP);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].wparam, reinterpret_cast<WPARAM>(b1)) << "during a capture wparam names the pressed control";
  const auto clicks = b1->EventsOf(DuiClick);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].wparam, reinterpret_cast<WPARAM>(b1));
  EXPECT_EQ(clicks[0].lparam, release);
}

// A focus move caused by a press tells b1 it lost the focus, with the button state in wparam and
// b2 in lparam. It also tells b2 which control had the focus.
TEST_F(HostMouse, PressMovingTheFocusTellsBothControls) {
  host.SetFocus(b1);
  TakeLog();
  Mouse(WM_LBUTTONDOWN, 110, 15, MK_LBUTTON);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 DownQuery", "onMouseDown b2 2", "b1 LostFocus", "onLostFocus b1 2",
                                     "b2 GotFocus", "onGotFocus b2 2", "b2 LDown"));
  const auto lost = b1->EventsOf(DuiLostFocus);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0].wparam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(lost[0].lparam, reinterpret_cast<LPARAM>(b2));
  const auto got = b2->EventsOf(DuiGotFocus);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].lparam, reinterpret_cast<LPARAM>(b1));
}

// During a capture, the pressed control gets every mouse message, even over b2, and the hover does
// not change. A release away from b1 is no click. The first move after the capture ends brings the
// delayed leave and enter.
TEST_F(HostMouse, ReleaseAwayFromThePressedControlIsNoClick) {
  Mouse(WM_LBUTTONDOWN, 20, 15);
  TakeLog();
  Mouse(WM_MOUSEMOVE, 110, 15);
  Mouse(WM_RBUTTONDOWN, 110, 15);
  Mouse(WM_LBUTTONUP, 110, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Move", "b1 RDown", "b1 LUp", "onMouseUp b1 2"))
      << "only the pressed control hears of the mouse, and no enter or leave";
  EXPECT_EQ(host.hoverControl, b1);
  EXPECT_EQ(host.mouseCaptured, 0);

  Mouse(WM_MOUSEMOVE, 112, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Leave", "onMouseLeave b1 2", "b2 Enter", "onMouseEnter b2 2", "b2 Move"));
}

// The release finds the pressed control already freed. It then only calls the release routine with
// no control, and it still ends the capture.
TEST_F(HostMouse, ReleaseAfterThePressedControlWasFreedIsNoClickOnTheBackground) {
  Mouse(WM_LBUTTONDOWN, 20, 15);
  controls.erase(controls.begin());  // b1 goes while it holds the capture
  TakeLog();
  Mouse(WM_LBUTTONUP, 200, 100);
  EXPECT_THAT(TakeLog(), ElementsAre("onMouseUp bg 0"));
  EXPECT_EQ(host.mouseCaptured, 0);
}

// Controls freed by their own routines or handlers: the host never uses them again.
TEST_F(HostMouse, AControlFreedByThePressRoutineIsNotCaptured) {
  // Freeing the control inside the press routine stops the host before the focus move, the capture
  // and any window drag. Later messages reach b2 as usual, with no leave for the freed control.
  host.SetOnMouseDown([this](HWND, DuiControl* control, WPARAM, LPARAM, int) { FreeControl(control); });
  Mouse(WM_LBUTTONDOWN, 20, 15);
  EXPECT_EQ(host.mouseCaptured, 0);
  EXPECT_EQ(host.pressedControl, nullptr);
  EXPECT_EQ(host.focusedControl, nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(windowCommands.empty()) << "a press a control took is no window drag";
  TakeLog();
  Mouse(WM_MOUSEMOVE, 112, 15);
  Mouse(WM_LBUTTONUP, 112, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Enter", "onMouseEnter b2 2", "b2 Move", "b2 LUp"));
}

// A control freed by its focus event, or by the double-click routine, is likewise never captured.
// DuiDoubleClickFlag in wparam marks the press as a double-click.
TEST_F(HostMouse, AControlFreedByItsFocusOrDoubleClickIsNotCaptured) {
  FreeOnEvent(*b1, DuiGotFocus);
  Mouse(WM_LBUTTONDOWN, 20, 15);
  EXPECT_EQ(host.mouseCaptured, 0);
  EXPECT_EQ(host.pressedControl, nullptr);
  EXPECT_EQ(host.focusedControl, nullptr);
  EXPECT_EQ(GetCapture(), nullptr);

  host.SetOnDoubleClick([this](HWND, DuiControl* control, WPARAM, LPARAM, int) { FreeControl(control); });
  Mouse(WM_LBUTTONDOWN, 112, 15, DuiDoubleClickFlag);
  EXPECT_EQ(host.mouseCaptured, 0);
  EXPECT_EQ(host.pressedControl, nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
}

// After the control frees itself in its click event, the click routine is still called, but
// without a control.
TEST_F(HostMouse, AControlFreedByItsClickLeavesTheClickRoutineNoControl) {
  FreeOnEvent(*b1, DuiClick);
  Mouse(WM_LBUTTONDOWN, 20, 15);
  TakeLog();
  Mouse(WM_LBUTTONUP, 20, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 LUp", "onMouseUp b1 2", "b1 Click", "onClick bg 0"));
  EXPECT_EQ(host.mouseCaptured, 0);
}

// A control freed by its own leave event is not named to the leave routine. This holds both for a
// move onto b2 and for WM_MOUSELEAVE.
TEST_F(HostMouse, AControlFreedByItsLeaveIsNotNamedToTheRoutine) {
  Mouse(WM_MOUSEMOVE, 20, 15);
  FreeOnEvent(*b1, DuiMouseLeave);
  TakeLog();
  Mouse(WM_MOUSEMOVE, 112, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Leave", "onMouseLeave bg 0", "b2 Enter", "onMouseEnter b2 2", "b2 Move"));

  FreeOnEvent(*b2, DuiMouseLeave);
  // WM_MOUSELEAVE ends the hover without raising any enter.
  Send(WM_MOUSELEAVE);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Leave", "onMouseLeave bg 0"));
  EXPECT_EQ(host.hoverControl, nullptr);
}

// b1 frees itself on its first move, which comes after its enter. The host must not keep it as the
// hover, and the next move raises no leave for it.
TEST_F(HostMouse, AControlFreedByAMouseMessageIsNotKeptAsHover) {
  FreeOnEvent(*b1, WM_MOUSEMOVE);
  Mouse(WM_MOUSEMOVE, 20, 15);
  EXPECT_EQ(host.hoverControl, nullptr);
  TakeLog();
  Mouse(WM_MOUSEMOVE, 112, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 Enter", "onMouseEnter b2 2", "b2 Move")) << "no leave for the freed control";
}

// The panel's click routine frees the panel, and its child goes with it: no longer live, its self
// reference cleared and its parent reset.
TEST_F(HostMouse, AParentFreedByItsClickRoutineTakesItsChildrenAlong) {
  InputControl& panel = AddControl("panel", RectF{10, 100, 100, 50});
  InputControl& inner = AddControl("inner", RectF{60, 110, 20, 20}, 1, DuiKindButton, &panel);
  host.SetOnClick([this, &panel](HWND, DuiControl* control, WPARAM, LPARAM, int) {
    if (control == &panel) FreeControl(&panel);
  });
  Mouse(WM_LBUTTONDOWN, 20, 110);
  Mouse(WM_LBUTTONUP, 20, 110);
  EXPECT_FALSE(IsLiveControl(&inner));
  EXPECT_EQ(inner.GetRef(), nullptr);
  EXPECT_EQ(inner.parent, DuiParentRef());
}

// p does not ask for the press, so a draggable host drags the window from it instead of capturing.
// q, with mouseDownAnswer 0, is captured without taking the focus. With dragging turned off, a
// press on p reaches only p.
TEST_F(HostMouse, PressesThatDoNotCapture) {
  InputControl& plain = AddControl("p", RectF{10, 50, 50, 20}, 0);
  InputControl& asking = AddControl("q", RectF{10, 80, 50, 20}, 0);
  asking.mouseDownAnswer = 0;
  TakeLog();

  Mouse(WM_LBUTTONDOWN, 20, 55);
  EXPECT_THAT(TakeLog(), ElementsAre("p DownQuery", "NcLButtonDown 2", "p LDown"))
      << "not focusable and not asking: the window is dragged from it";
  EXPECT_EQ(host.mouseCaptured, 0);
  EXPECT_EQ(windowCommands.back().lparam, 0);

  Mouse(WM_LBUTTONDOWN, 20, 85);
  EXPECT_THAT(TakeLog(), ElementsAre("p Leave", "onMouseLeave p 2", "q DownQuery", "onMouseDown q 2", "q LDown"))
      << "a control that answers the query captures without taking the focus";
  EXPECT_EQ(host.pressedControl, &asking);
  EXPECT_EQ(host.focusedControl, nullptr);
  Mouse(WM_LBUTTONUP, 20, 85);
  EXPECT_THAT(TakeLog(), ElementsAre("q LUp", "onMouseUp q 2", "q Click", "onClick q 2"));

  host.Draggable(0);
  Mouse(WM_LBUTTONDOWN, 20, 55);
  // A press moves the hover just as a move does, so q hears its leave first.
  EXPECT_THAT(TakeLog(), ElementsAre("q Leave", "onMouseLeave q 2", "p DownQuery", "p LDown"));
  EXPECT_EQ(host.hoverControl, &plain);
}

// A press on the background starts the window drag only while the host is draggable.
TEST_F(HostMouse, PressOnTheBackgroundDragsADraggableWindow) {
  Mouse(WM_LBUTTONDOWN, 200, 100);
  EXPECT_THAT(TakeLog(), ElementsAre("NcLButtonDown 2"));
  EXPECT_EQ(host.mouseCaptured, 0);
  host.Draggable(0);
  Mouse(WM_LBUTTONDOWN, 200, 100);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// On a double-click press, the double-click routine runs after the focus has moved and before the
// control sees the press.
TEST_F(HostMouse, DoubleClickOnAControlCallsItsRoutineAfterTheFocus) {
  host.SetFocus(b1);
  TakeLog();
  Mouse(WM_LBUTTONDOWN, 110, 15, DuiDoubleClickFlag);
  EXPECT_THAT(TakeLog(), ElementsAre("b2 DownQuery", "onMouseDown b2 2", "b1 LostFocus", "onLostFocus b1 2",
                                     "b2 GotFocus", "onGotFocus b2 2", "onDoubleClick b2 2", "b2 LDown"));
  Mouse(WM_LBUTTONUP, 110, 15);
  TakeLog();
  // The real message comes back through the window procedure as the same marked press.
  Mouse(WM_LBUTTONDBLCLK, 110, 15, MK_LBUTTON);
  // b2 already has the focus, so no focus events appear this time.
  EXPECT_THAT(TakeLog(), ElementsAre("b2 DownQuery", "onMouseDown b2 2", "onDoubleClick b2 2", "b2 LDown"));
}

// cover is added last and lies over b1, but because it is disabled, hit testing skips it and it
// hears nothing.
TEST_F(HostMouse, DisabledControlOnTopLetsThePressThrough) {
  InputControl& cover = AddControl("cover", RectF{0, 0, 80, 40});
  cover.disabled = 1;
  TakeLog();
  Mouse(WM_LBUTTONDOWN, 20, 15);
  EXPECT_EQ(host.pressedControl, b1);
  EXPECT_TRUE(cover.events.empty());
}

// over spans x 40 to 120 and holds inner at x 50 to 60. So (45,15) hits over, (55,15) hits inner,
// (20,15) hits b1 left of over, and (130,15) hits b2 right of it. (60,15) hits over again because
// inner's right edge lies outside inner.
TEST_F(HostMouse, ControlsOnTopAndChildrenAreHitFirst) {
  InputControl& over = AddControl("over", RectF{40, 10, 80, 20});
  InputControl& inner = AddControl("inner", RectF{50, 12, 10, 10}, 1, DuiKindButton, &over);
  TakeLog();
  struct Case {
    int x, y;
    DuiControl* expected;
  };
  const Case cases[] = {{45, 15, &over}, {55, 15, &inner}, {20, 15, b1}, {130, 15, b2}, {60, 15, &over}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Mouse(WM_MOUSEMOVE, c.x, c.y);
    EXPECT_EQ(host.hoverControl, c.expected);
  }
}

// The right-button routines run before the control gets the message. Over the background, the
// routine gets no control.
TEST_F(HostMouse, RightButtonsCallTheirRoutinesForControlsAndBackground) {
  Mouse(WM_MOUSEMOVE, 20, 15);
  TakeLog();
  Mouse(WM_RBUTTONDOWN, 20, 15);
  Mouse(WM_RBUTTONUP, 20, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("onRButtonDown b1 2", "b1 RDown", "onRButtonUp b1 2", "b1 RUp"));
  Mouse(WM_RBUTTONDOWN, 200, 100);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 Leave", "onMouseLeave b1 2", "onRButtonDown bg 0"))
      << "a button message also raises the leave";
  EXPECT_EQ(host.hoverControl, nullptr);
  Mouse(WM_LBUTTONUP, 20, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("b1 LUp")) << "a release without a capture only reaches the control";
}

// While suspended, the host raises no events and changes no hover or capture state, but still
// passes the messages on to the window.
TEST_F(HostMouse, SuspendedHostIgnoresTheMouse) {
  host.suspended = 1;
  Mouse(WM_MOUSEMOVE, 20, 15);
  Mouse(WM_LBUTTONDOWN, 20, 15);
  Mouse(WM_LBUTTONUP, 20, 15);
  host.suspended = 0;
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(host.hoverControl, nullptr);
  EXPECT_EQ(host.mouseCaptured, 0);
  EXPECT_TRUE(window->Saw(WM_LBUTTONDOWN)) << "still passed on";
}

// The host's caption label, logging the input events it receives as the input controls do.
class LoggingCaptionLabel : public DuiLabel {
 public:
  // Writes into the fixture's shared log, so the label's events interleave with the host's in one
  // sequence.
  explicit LoggingCaptionLabel(InputLog* log) : log_(log) {}
  // Logs only the events that InputEventName names, and always answers DuiNotHandled.
  LRESULT OnPreEvent(DuiControl*, UINT event, WPARAM, LPARAM) override {
    const std::string eventName = InputEventName(event);
    if (!eventName.empty()) log_->push_back("label " + eventName);
    return DuiNotHandled;
  }

 private:
  InputLog* log_;
};

// Hosts whose caption label logs its events, used to test the maximise toggle on double-click.
class MaximizeToggle : public InputHostTest {
 protected:
  // Attaches with the given style and gives the host a logging caption label covering x 29 to 179
  // and y 11 to 29. It then clears the log and pumps pending messages.
  void Attach(int style) {
    DuiAttachOptions options = PlainWhiteHost();
    options.style = style;
    AttachHost(options);
    host.captionLabel = std::make_unique<LoggingCaptionLabel>(&log);
    host.captionLabel->Create(window->get(), 29, 11, 150, 18);
    TakeLog();
    PumpMessages();
  }
};

// A background double-click toggles only when the style has a maximise button and y is below 30: y
// 29 and y 0 toggle, y 30 does not. A toggle posts SC_MAXIMIZE and also starts the drag.
TEST_F(MaximizeToggle, DoubleClickOnTheBackgroundNearTheTop) {
  struct Case {
    int style, y;
    bool toggles;
  };
  const Case cases[] = {{MaximizeStyle, 29, true}, {MaximizeStyle, 30, false}, {MaximizeStyle, 0, true},
                        {DuiStyleCloseButton, 29, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << " y " << c.y);
    Attach(c.style);
    Mouse(WM_LBUTTONDOWN, 200, c.y, DuiDoubleClickFlag);
    if (c.toggles) {
      EXPECT_THAT(TakeLog(), ElementsAre("NcLButtonDown 2"));
      EXPECT_EQ(TakePostedSysCommand(window->get()), static_cast<WPARAM>(SC_MAXIMIZE));
    } else {
      EXPECT_THAT(TakeLog(), IsEmpty()) << "a double-click is no drag";
      EXPECT_EQ(TakePostedSysCommand(window->get()), 0u);
    }
    // Drops the label and detaches the host, so the next case can attach afresh.
    host.captionLabel.reset();
    host.OnDestroy(window->get());
  }
}

// With the caption text style, a double-click on the label posts SC_MAXIMIZE and then drags, so
// two drags are logged. A single press only drags.
TEST_F(MaximizeToggle, DoubleClickOnTheCaptionLabel) {
  Attach(CaptionMaximizeStyle);
  Mouse(WM_LBUTTONDOWN, 60, 15, DuiDoubleClickFlag);
  EXPECT_THAT(TakeLog(), ElementsAre("label DownQuery", "NcLButtonDown 2", "NcLButtonDown 2", "label LDown"))
      << "the toggle's own move loop, then the drag";
  EXPECT_EQ(TakePostedSysCommand(window->get()), static_cast<WPARAM>(SC_MAXIMIZE));

  Mouse(WM_LBUTTONDOWN, 60, 15);
  EXPECT_THAT(TakeLog(), ElementsAre("label DownQuery", "NcLButtonDown 2", "label LDown")) << "a single press drags";
  EXPECT_EQ(TakePostedSysCommand(window->get()), 0u);
}

// Without the caption text style, the label only drags, even on a double-click.
TEST_F(MaximizeToggle, CaptionLabelWithoutCaptionTextStyleOnlyDrags) {
  Attach(MaximizeStyle);
  Mouse(WM_LBUTTONDOWN, 60, 15, DuiDoubleClickFlag);
  EXPECT_THAT(TakeLog(), ElementsAre("label DownQuery", "NcLButtonDown 2", "label LDown"));
  EXPECT_EQ(TakePostedSysCommand(window->get()), 0u);
}

// On a maximised window the toggle posts SC_RESTORE instead. The window is hidden afterwards so it
// does not stay maximised on screen.
TEST_F(MaximizeToggle, AMaximizedWindowIsRestored) {
  Attach(MaximizeStyle);
  ShowWindow(window->get(), SW_SHOWMAXIMIZED);
  ASSERT_TRUE(IsZoomed(window->get()));
  PumpMessages();
  TakeLog();
  Mouse(WM_LBUTTONDOWN, 200, 10, DuiDoubleClickFlag);
  EXPECT_EQ(TakePostedSysCommand(window->get()), static_cast<WPARAM>(SC_RESTORE));
  ShowWindow(window->get(), SW_HIDE);
}

// A resizable 400 by 300 host with a control touching the left edge, showing that the sizing bands
// take precedence over controls.
class BorderSizing : public InputHostTest {
 protected:
  void SetUp() override {
    windowWidth = 400;
    windowHeight = 300;
    DuiAttachOptions options = PlainWhiteHost();
    options.resizable = 1;
    AttachHost(options);
    edge = &AddControl("edge", RectF{0, 100, 60, 40});
    TakeLog();
  }
  InputControl* edge = nullptr;
};

// Zone numbers follow the WMSZ_ values: 1 left, 2 right, 4 top-left, 6 bottom, 8 bottom-right.
// Each is sent as SC_SIZE plus the zone. x 5 is in the left band and x 9 is not, yet (9,3) counts
// as the top-left corner.
TEST_F(BorderSizing, PressInABandStartsSizingFromThatEdge) {
  struct Case {
    int x, y, zone;
  };
  const Case cases[] = {{5, 150, 1}, {392, 150, 2}, {390, 150, 0}, {9, 3, 4},
                        {9, 150, 0}, {200, 291, 6}, {200, 290, 0}, {395, 295, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Mouse(WM_LBUTTONDOWN, c.x, c.y);
    const InputLog seen = TakeLog();
    if (c.zone != 0) {
      EXPECT_THAT(seen, ElementsAre("SysCommand " + std::to_string(SC_SIZE + c.zone)));
    } else {
      EXPECT_THAT(seen, ElementsAre("NcLButtonDown 2")) << "no zone: an ordinary press on the background";
    }
  }
}

// Moving into the left band at x 3 over edge ends the hover with a bare leave event carrying zero
// wparam and lparam. It also shows the horizontal sizing cursor.
TEST_F(BorderSizing, MoveIntoABandShowsTheSizingCursorAndEndsTheHover) {
  Mouse(WM_MOUSEMOVE, 20, 110);
  TakeLog();
  ASSERT_EQ(host.hoverControl, edge);
  Mouse(WM_MOUSEMOVE, 3, 110);
  EXPECT_THAT(TakeLog(), ElementsAre("edge Leave")) << "no leave routine, no move event";
  EXPECT_EQ(host.hoverControl, nullptr);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32644)));  // IDC_SIZEWE
  const auto leaves = edge->EventsOf(DuiMouseLeave);
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0].wparam, 0u);
  EXPECT_EQ(leaves[0].lparam, 0);
}

// During a capture the band is ignored and the control keeps the mouse. A right press never sizes.
// With resizable cleared, a left press just drags.
TEST_F(BorderSizing, NoBandsDuringACaptureForOtherButtonsOrWhenNotResizable) {
  Mouse(WM_LBUTTONDOWN, 20, 110);
  TakeLog();
  Mouse(WM_MOUSEMOVE, 3, 150);
  Mouse(WM_LBUTTONUP, 3, 150);
  EXPECT_THAT(TakeLog(), ElementsAre("edge Move", "edge LUp", "onMouseUp edge 2"));

  Mouse(WM_RBUTTONDOWN, 3, 150);
  EXPECT_THAT(TakeLog(), ElementsAre("edge Leave", "onMouseLeave edge 2", "onRButtonDown bg 0"));

  host.resizable = 0;
  Mouse(WM_LBUTTONDOWN, 3, 150);
  EXPECT_THAT(TakeLog(), ElementsAre("NcLButtonDown 2"));
}

// A maximised window has no sizing bands, so a press at the edge drags. The window is hidden
// afterwards.
TEST_F(BorderSizing, AMaximizedWindowHasNoBands) {
  ShowWindow(window->get(), SW_SHOWMAXIMIZED);
  ASSERT_TRUE(IsZoomed(window->get()));
  PumpMessages();
  TakeLog();
  Mouse(WM_LBUTTONDOWN, 3, 150);
  EXPECT_THAT(TakeLog(), ElementsAre("NcLButtonDown 2"));
  ShowWindow(window->get(), SW_HIDE);
}

}  // namespace
