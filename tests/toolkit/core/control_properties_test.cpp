// Properties, moving, fades and the dispatch of control events.

#include <gtest/gtest.h>

#include "bitmap_pixel.h"
#include "gdiplus_session.h"
#include "test_host.h"

namespace {

// Checks the single-control behaviour of DuiControl through a RecordingControl that logs each
// class-level event into a shared vector. The areas covered are event dispatch to the class and
// then to the routine bound with BindEvent, and the Visible and Disabled switches with the events
// and host messages they cause. Also covered are Move and the side accessors with bitmap
// rebuilding, FadeAlpha stepping toward the Opacity target with its timer, and the stored text and
// cursor properties. Each test starts from one top-level button on a TestHost window, with
// creation messages and events already drained, so each assertion sees only what the test itself
// caused.
const RectF Place{10, 20, 30, 40};

// Members are built in declaration order, so testHost and events exist before control is
// constructed with the address of events.
class ControlProperties : public testing::Test {
 protected:
  TestHost testHost;
  std::vector<SeenEvent> events;
  RecordingControl control{&events};

  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running on a control that was never
    // created.
    ASSERT_TRUE(control.Create(testHost.window(), Place, DuiKindButton, 1));
    // Create posts messages and raises events of its own; dropping them here lets every test count
    // from zero.
    testHost.TakeMessages();
    events.clear();
  }
  // Reduces the log to event ids, for comparing sequences without the control pointer and
  // parameters.
  std::vector<UINT> EventIds() const {
    std::vector<UINT> ids;
    for (const SeenEvent& seen : events) ids.push_back(seen.event);
    return ids;
  }
};

// The routine records how many class events were logged when it ran. Seeing 1 proves the class
// logged DuiClick before the bound routine was called. Dispatch still returns DuiNotHandled
// although a routine ran.
TEST_F(ControlProperties, DispatchRunsTheClassFirstThenTheBoundRoutine) {
  std::vector<std::string> order;
  // Captures every argument the bound routine receives, so parent, source and parameters can be
  // checked for each call.
  struct Call {
    DuiParentRef parent;
    DuiControl* control;
    UINT event;
    WPARAM wparam;
    LPARAM lparam;
  };
  std::vector<Call> calls;
  control.BindEvent(DuiClick, [&](DuiParentRef parent, DuiControl* source, UINT event, WPARAM w,
                                  LPARAM l) {
    order.push_back("routine after " + std::to_string(events.size()) + " class events");
    calls.push_back(Call{parent, source, event, w, l});
  });
  EXPECT_EQ(DispatchControlEvent(&control, DuiClick, 7, 8), DuiNotHandled);
  ASSERT_EQ(order, (std::vector<std::string>{"routine after 1 class events"}));
  EXPECT_EQ(events.back(), (SeenEvent{&control, DuiClick, 7, 8}));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].parent.IsNone());  // a top-level control: no parent
  EXPECT_EQ(calls[0].control, &control);
  EXPECT_EQ(calls[0].event, DuiClick);
  EXPECT_EQ(calls[0].wparam, 7u);
  EXPECT_EQ(calls[0].lparam, 8);

  // A child created inside control shows what a routine sees as parent when the container is a
  // control rather than the window.
  RecordingControl child;
  ASSERT_TRUE(child.Create(&control, Place, DuiKindButton, 1));
  child.BindEvent(DuiClick, [&](DuiParentRef parent, DuiControl* source, UINT event, WPARAM w,
                                LPARAM l) { calls.push_back(Call{parent, source, event, w, l}); });
  child.FireEvent(DuiClick, 1, 2);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].parent.control, &control);  // the parent comes first
  EXPECT_EQ(calls[1].control, &child);

  // A null control is answered with 0 and reaches no routine.
  EXPECT_EQ(DispatchControlEvent(nullptr, DuiClick, 0, 0), 0);
  control.FireEvent(DuiShown, 0, 0);  // nothing bound to it
  // The DuiShown firing added no call, so an event without a binding runs nothing.
  EXPECT_EQ(calls.size(), 2u);
}

// Rebinding DuiClick replaces its routine in place rather than appending. The table therefore
// keeps two entries in first-bind order, and routine 1 never runs.
TEST_F(ControlProperties, BindEventTwiceKeepsOneEntryWithTheSecondRoutine) {
  std::vector<int> ran;
  // Builds routines that push their id, so ran shows which binding fired and in what order.
  auto routine = [&ran](int id) {
    return [&ran, id](DuiParentRef, DuiControl*, UINT, WPARAM, LPARAM) { ran.push_back(id); };
  };
  control.BindEvent(DuiClick, routine(1));
  control.BindEvent(DuiShown, routine(2));
  control.BindEvent(DuiClick, routine(3));
  ASSERT_EQ(control.eventTable.size(), 2u);
  EXPECT_EQ(control.eventTable[0].event, DuiClick);
  control.FireEvent(DuiClick, 0, 0);
  control.FireEvent(DuiShown, 0, 0);
  EXPECT_EQ(ran, (std::vector<int>{3, 2}));
  control.BindEvent(DuiClick, nullptr);  // binds nothing, keeps the entry
  control.FireEvent(DuiClick, 0, 0);
  EXPECT_EQ(ran, (std::vector<int>{3, 2}));
  EXPECT_EQ(control.eventTable.size(), 2u);
}

// Any non-zero value counts as shown, and Visible returns the value as given, so 5 reads back as
// 5. A repeat of the current state (1 right after creation, or 0 after 0) raises no event and
// posts no message.
TEST_F(ControlProperties, VisibleRaisesShownOrHiddenOnlyOnAChange) {
  struct Step {
    int value;
    std::vector<UINT> events;
    size_t repaints;
  };
  const Step steps[] = {
      {1, {}, 0},
      {0, {DuiHidden}, 1},
      {0, {}, 0},
      {5, {DuiShown}, 1},
  };
  for (const Step& step : steps) {
    events.clear();
    EXPECT_EQ(control.Visible(step.value), step.value);
    EXPECT_EQ(EventIds(), step.events) << step.value;
    // TakeMessages drains the log, so each step counts only the messages its own call posted.
    EXPECT_EQ(testHost.TakeMessages().size(), step.repaints) << step.value;
  }
  EXPECT_EQ(control.Visible(), 5);
}

// Focus is given by writing the host field directly. Disabling then raises DuiLostFocus and
// DuiMouseLeave before DuiDisabledChanged, clears the host focus and lowers targetAlpha from 255
// to 242.
TEST_F(ControlProperties, DisablingAFocusedControlTakesTheFocusAndDimsTheTarget) {
  testHost.host().focusedControl = &control;
  EXPECT_EQ(control.HasFocus(), 1);
  EXPECT_EQ(control.Disabled(1), 1);
  EXPECT_EQ(EventIds(), (std::vector<UINT>{DuiLostFocus, DuiMouseLeave, DuiDisabledChanged}));
  // The lparam of DuiDisabledChanged carries the new disabled state.
  EXPECT_EQ(events[2].lparam, 1);
  EXPECT_EQ(testHost.host().focusedControl, nullptr);
  EXPECT_EQ(control.HasFocus(), 0);
  EXPECT_EQ(control.targetAlpha, 242);

  events.clear();
  EXPECT_EQ(control.Disabled(1), 1);  // no change: nothing raised
  EXPECT_TRUE(events.empty());

  // With focus already gone, re-enabling raises only DuiMouseLeave and DuiDisabledChanged, with
  // lparam 0.
  EXPECT_EQ(control.Disabled(0), 0);
  EXPECT_EQ(EventIds(), (std::vector<UINT>{DuiMouseLeave, DuiDisabledChanged}));
  EXPECT_EQ(events[1].lparam, 0);
  // The round trip drifts: 255 -> 242 -> 254.
  EXPECT_EQ(control.targetAlpha, 254);
  EXPECT_EQ(control.currentAlpha, 255);  // unchanged until the next fade step
}

// With disabledAnswer set to 0 the class answers DuiDisabledChanged. Disabled is still set and one
// message is still posted, but targetAlpha is not lowered.
TEST_F(ControlProperties, AClassThatAnswersDisabledChangedKeepsItsTarget) {
  control.disabledAnswer = 0;
  control.Disabled(1);
  EXPECT_EQ(control.targetAlpha, 255);
  EXPECT_EQ(control.disabled, 1);
  EXPECT_EQ(testHost.TakeMessages().size(), 1u);
}

// Move takes optional left, top, width, height and a repaint flag; only left is given here, so the
// other values stay. previousRect keeps the old place, and an unchanged size keeps the same
// bitmap.
TEST_F(ControlProperties, MoveKeepsOmittedValuesAndRepaintsBothPlaces) {
  Gdiplus::GpBitmap* bitmapBefore = control.bitmap.get();
  control.Move(50);
  EXPECT_EQ(control.rect, (RectF{50, 20, 30, 40}));
  EXPECT_EQ(control.previousRect, Place);
  EXPECT_EQ(control.bitmap.get(), bitmapBefore);
  EXPECT_TRUE(events.empty());  // no DuiResized
  const std::vector<LoggedMessage> messages = testHost.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  // One DuiRepaintRects message with wparam 0 covers both the old and the new place.
  EXPECT_EQ(messages[0].message, DuiRepaintRects);
  EXPECT_EQ(messages[0].wparam, 0u);
  EXPECT_EQ(messages[0].lparam, reinterpret_cast<LPARAM>(&control)) << "a reference the host checks on arrival";

  control.Move(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0);
  EXPECT_TRUE(testHost.TakeMessages().empty());  // repaint 0
  // Hiding posts a message of its own, drained so that it is not counted against the next move.
  control.Visible(0);
  testHost.TakeMessages();
  control.Move(1, 2);
  EXPECT_TRUE(testHost.TakeMessages().empty());  // hidden controls are not repainted
}

// A new size replaces bitmap and graphics with ones of that size and raises DuiResized, with width
// and height as wparam and lparam.
TEST_F(ControlProperties, MoveToANewSizeRebuildsAnEmptyBitmap) {
  Gdiplus::GpGraphics* graphics = control.graphics.get();
  // Fills the old bitmap, so that reading 0 at (2,2) afterwards shows the new bitmap started
  // empty.
  Gdiplus::DllExports::GdipGraphicsClear(graphics, 0xFF00FF00);
  control.Move(std::nullopt, std::nullopt, 64, 33);
  EXPECT_EQ(events, (std::vector<SeenEvent>{{&control, DuiResized, 64, 33}}));
  ASSERT_NE(control.bitmap, nullptr);
  ASSERT_NE(control.graphics, nullptr);
  UINT width = 0, height = 0;
  Gdiplus::DllExports::GdipGetImageWidth(control.bitmap.get(), &width);
  Gdiplus::DllExports::GdipGetImageHeight(control.bitmap.get(), &height);
  EXPECT_EQ(width, 64u);
  EXPECT_EQ(height, 33u);
  EXPECT_EQ(BitmapPixel(control.bitmap.get(), 2, 2), 0u);

  events.clear();
  control.Width(0);  // no size left: neither bitmap nor graphics
  EXPECT_EQ(control.bitmap, nullptr);
  EXPECT_EQ(control.graphics, nullptr);
  EXPECT_EQ(events, (std::vector<SeenEvent>{{&control, DuiResized, 0, 33}}));
  // Width 5 with height 33 is a usable size again, so a bitmap is created once more.
  control.Width(5);
  EXPECT_NE(control.bitmap, nullptr);
}

TEST_F(ControlProperties, RectAndTheSideAccessorsMoveWithTruncatedValues) {
  control.Rect(RectF{1.9f, -2.7f, 30.2f, 40.99f});
  EXPECT_EQ(control.rect, (RectF{1, -2, 30, 40}));
  EXPECT_TRUE(events.empty());  // 30 x 40 as before
  struct Case {
    // A side accessor called with a value sets that side and returns it; called with nothing it
    // reads the side.
    int (DuiControl::*side)(std::optional<int>);
    int value;
    RectF expected;
  };
  const Case cases[] = {
      {&DuiControl::Left, 7, {7, -2, 30, 40}},
      {&DuiControl::Top, 8, {7, 8, 30, 40}},
      {&DuiControl::Width, 9, {7, 8, 9, 40}},
      {&DuiControl::Height, 11, {7, 8, 9, 11}},
  };
  // The cases run in order, so each expected rect builds on the one before it.
  for (const Case& c : cases) {
    EXPECT_EQ((control.*c.side)(c.value), c.value);
    EXPECT_EQ(control.rect, c.expected);
  }
  EXPECT_EQ(control.Left(), 7);
  EXPECT_EQ(control.Height(), 11);
}

// Moving the parent from (10,20) to (15,17) shifts the child from (12,22) to (17,19) and the
// grandchild from (13,23) to (18,20), keeping their sizes. Descendants get no previousRect and
// raise no events.
TEST_F(ControlProperties, MovingAParentMovesItsWholeSubtreeSilently) {
  RecordingControl child{&events}, grandchild{&events};
  ASSERT_TRUE(child.Create(&control, RectF{12, 22, 5, 5}, 3, 1));
  ASSERT_TRUE(grandchild.Create(&child, RectF{13, 23, 2, 2}, 3, 1));
  events.clear();
  control.Move(15, 17);  // by (+5, -3)
  EXPECT_EQ(child.rect, (RectF{17, 19, 5, 5}));
  EXPECT_EQ(grandchild.rect, (RectF{18, 20, 2, 2}));
  EXPECT_EQ(child.previousRect, RectF{});
  EXPECT_TRUE(events.empty());
}

TEST_F(ControlProperties, FadeStepsRunUpToTheTarget) {
  testHost.host().controlFadesEnabled = 1;
  // The timer id is the control's address; a failing KillTimer afterwards shows the fade code
  // already killed it.
  const UINT_PTR timerId = reinterpret_cast<UINT_PTR>(&control);
  SetTimer(testHost.window(), timerId, 60, nullptr);
  // A value below the target 255 is stored as given, and the fade keeps running.
  EXPECT_EQ(control.FadeAlpha(102), 102);
  // Three steps reach the target; a fade that stops advancing ends the loop all the same.
  constexpr std::size_t MostSteps = 10;
  std::vector<int> steps;
  while (control.FadeAlpha() < control.Opacity() && steps.size() < MostSteps) {
    // FadeAlpha returns the stored value, which feeds the next step: 102 plus 51 gives 153, then
    // 204, then 255.
    steps.push_back(control.FadeAlpha(control.FadeAlpha() + 51));
  }
  EXPECT_EQ(control.FadeAlpha(), control.Opacity()) << "the fade stopped at alpha " << control.FadeAlpha();
  EXPECT_EQ(steps, (std::vector<int>{153, 204, 255}));
  EXPECT_FALSE(KillTimer(testHost.window(), timerId));  // the last step stopped the timer

  struct Case {
    const char* name;
    int fadesEnabled;
    int target;
    int value;
    int expected;
  };
  const Case cases[] = {
      {"above the target ends the fade", 1, 255, 300, 255},
      {"below the target starts one", 1, 255, 0, 0},
      {"fades off: straight to the target", 0, 255, 100, 255},
      {"a lowered target caps the value", 1, 80, 100, 80},
  };
  // Each case resets fadesEnabled and the target and restarts the timer. A result equal to the
  // target means the fade ended, so KillTimer must fail; any other result leaves the timer
  // running.
  for (const Case& c : cases) {
    testHost.host().controlFadesEnabled = c.fadesEnabled;
    control.Opacity(c.target);
    SetTimer(testHost.window(), timerId, 60, nullptr);
    EXPECT_EQ(control.FadeAlpha(c.value), c.expected) << c.name;
    const bool ended = c.expected == c.target;
    EXPECT_EQ(KillTimer(testHost.window(), timerId) == FALSE, ended) << c.name;
  }
}

// The snapshot survives a step that stays below the target (204) and is released by the step that
// reaches 255.
TEST_F(ControlProperties, EndOfFadeReleasesTheSnapshot) {
  testHost.host().controlFadesEnabled = 1;
  Gdiplus::GpBitmap* copy = nullptr;
  // A 4x4 GDI+ bitmap handed to fadeSnapshot, which then owns it.
  Gdiplus::DllExports::GdipCreateBitmapFromScan0(4, 4, 0, PixelFormat32bppARGB, nullptr, &copy);
  control.fadeSnapshot.reset(copy);
  control.FadeAlpha(204);
  EXPECT_NE(control.fadeSnapshot, nullptr);
  control.FadeAlpha(255);
  EXPECT_EQ(control.fadeSnapshot, nullptr);
}

// Opacity sets only the target and leaves currentAlpha at 255. It posts nothing by default, and a
// single DuiQueueDirtyRect when its second argument is 1.
TEST_F(ControlProperties, OpacityStoresTheTargetAndRepaintsOnlyWhenAsked) {
  EXPECT_EQ(control.Opacity(100), 100);
  EXPECT_TRUE(testHost.TakeMessages().empty());
  EXPECT_EQ(control.Opacity(120, 1), 120);
  EXPECT_EQ(control.currentAlpha, 255);
  const std::vector<LoggedMessage> messages = testHost.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, DuiQueueDirtyRect);
  EXPECT_EQ(messages[0].wparam, 0u);
}

// Invalidate posts DuiRepaintControl and InvalidateArea posts DuiQueueDirtyRect, both naming the
// control in lparam and arriving in call order.
TEST_F(ControlProperties, InvalidateAsksTheHostForANewPicture) {
  control.Invalidate();
  control.InvalidateArea();
  const std::vector<LoggedMessage> messages = testHost.TakeMessages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].message, DuiRepaintControl);
  EXPECT_EQ(messages[0].lparam, reinterpret_cast<LPARAM>(&control));
  EXPECT_EQ(messages[1].message, DuiQueueDirtyRect);
  EXPECT_EQ(messages[1].lparam, reinterpret_cast<LPARAM>(&control));
}

// Tag starts empty and takes GBK bytes converted from UTF-8. A cursor given as a system id
// resolves to the same handle LoadCursorW returns for it; one given as a handle is kept as is.
// GetObjectRef returns the control itself.
TEST_F(ControlProperties, TextAndCursorPropertiesStoreCopies) {
  EXPECT_EQ(control.Tag(), "");
  EXPECT_EQ(control.Tag(GbkFromUtf8("标签")), GbkFromUtf8("标签"));
  EXPECT_EQ(control.ToolTip(Text("tip")), "tip");
  EXPECT_EQ(control.ToolTip(), "tip");
  EXPECT_EQ(control.Cursor(), nullptr);
  HCURSOR hand = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));
  EXPECT_EQ(control.Cursor(DuiCursor::System(32649)), hand);
  HCURSOR cross = LoadCursorW(nullptr, MAKEINTRESOURCEW(32515));
  EXPECT_EQ(control.Cursor(DuiCursor::Handle(cross)), cross);
  EXPECT_EQ(control.FadeInterval(60), 60);
  EXPECT_EQ(control.Focusable(0), 0);
  EXPECT_EQ(control.GetObjectRef(), &control);
}

}  // namespace
