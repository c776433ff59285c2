/*
 * Loads one fixed six-control form per test through LoadStartupWindow, with a fake sound output in
 * place and a hook watching the first show. The tests then check placement, parenting, stacking
 * order, events, the timer, window properties, music and closing. The definition's handlers write
 * into the global events record, which SetUp resets before each load. TearDown allows closing and
 * closes the window, so the next test starts clean. Two tests run form_exit_helper.exe as a child
 * process to see how EndProgram and a failed load end a program.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/form/form_definition.h"
#include "runtime/form/form_window.h"
#include "runtime/hotkey/notifying_hot_key.h"
#include "runtime/kit/choicebox_ex.h"
#include "tests/runtime/fake_sound_output.h"
#include "tests/runtime/test_windows.h"
#include "child_process.h"

namespace {

// A small window: a check box defined before the group box that holds it, a label in the group
// box, a button over the group box, a timer and a frame without a skin.
enum TestControl : FormControlIndex {
  // Indices count from 1 in the order BuildTestDefinition pushes the controls, so the two lists
  // must stay in the same order.
  CheckBox = 1,
  FeedbackLabel,
  Button,
  Ticker,
  Group,
  Frame,
};

// Global because the definition is built once and its handlers are plain lambdas that cannot reach
// a fixture.
struct Events {
  std::vector<std::pair<std::int32_t, std::int32_t>> feedback;
  int ticks = 0;
  int created = 0;
  bool allowClose = false;
  int closeRequests = 0;
  // What the window held the moment it came up, before any paint message was dispatched.
  COLORREF shownBackground = CLR_INVALID;
  COLORREF shownGroupBox = CLR_INVALID;
};
Events events;
// 16000 frames at 16 kHz is one second of sound, which MusicLoop repeats.
const ByteSet testMusic = MakeWaveFile(16000);

FormControlDefinition ControlOf(FormControlKind kind, FormControlIndex parent, FormPlace place,
                                Text text = {}) {
  FormControlDefinition control;
  control.kind = kind;
  control.parent = parent;
  control.place = place;
  control.text = std::move(text);
  return control;
}

FormDefinition BuildTestDefinition() {
  FormDefinition definition;
  definition.place = {60, 70, 300, 200};
  definition.music = testMusic;
  definition.musicPlayMode = MusicLoop;
  definition.onCreated = [](FormWindow&) { ++events.created; };
  definition.onCanClose = [] {
    ++events.closeRequests;
    return events.allowClose;
  };
  auto& controls = definition.controls;
  // The check box, label and timer name Group as their parent although Group is pushed later, so a
  // parent may come after its children.
  controls.push_back(ControlOf(FormControlKind::ChoiceboxEx, Group, {10, 20, 100, 16}, "check"));
  controls.push_back(ControlOf(FormControlKind::Label, Group, {10, 50, 60, 20}));
  // Returns 77 so the feedback test can tell that the handler's result reaches the caller of
  // SendMessage.
  controls.back().onFeedback = [](std::int32_t first, std::int32_t second) -> LRESULT {
    events.feedback.emplace_back(first, second);
    return 77;
  };
  controls.push_back(ControlOf(FormControlKind::SuperbuttonEx, FormWindowItself, {150, 100, 100, 30}, "button"));
  controls.push_back(ControlOf(FormControlKind::Timer, Group, {}));
  controls.back().onTick = [] { ++events.ticks; };
  // Places are left, top, width, height, so this group box ends up at {5, 30, 285, 180} in the
  // form.
  controls.push_back(ControlOf(FormControlKind::MinutesboxEx, FormWindowItself, {5, 30, 280, 150}, "group"));
  // Both the frame and the timer have no window of their own;
  // ControlsStandAtTheirPlacesInsideTheirParents expects the form's handle for them.
  controls.push_back(ControlOf(FormControlKind::WindowEx, FormWindowItself, {}, "caption"));
  return definition;
}

// Reads the form window's pixels as soon as its show has been handled.
LRESULT CALLBACK WatchTheShow(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  // Accepts only a top-level window being shown, and only the first time, so later moves and shows
  // leave the samples alone.
  if (code == HC_ACTION && call->message == WM_WINDOWPOSCHANGED && GetParent(call->hwnd) == nullptr &&
      (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW) &&
      events.shownBackground == CLR_INVALID) {
    // Every pixel of the window, the controls' windows included.
    const HDC dc = GetDCEx(call->hwnd, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    events.shownBackground = GetPixel(dc, 200, 15);  // on the frame, clear of its caption and buttons
    events.shownGroupBox = GetPixel(dc, 20, 100);    // on the group box's panel
    ReleaseDC(call->hwnd, dc);
  }
  // Passes the call on, as every hook procedure must.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

const FormDefinition& TestDefinition() {
  // Built on first use and kept for the whole run, so every test loads the same definition.
  static const FormDefinition definition = BuildTestDefinition();
  return definition;
}

class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    // Cleared before loading, so the single created event of this load makes the count exactly 1.
    events = Events{};
    // Set before loading, because loading starts the looped music through this factory.
    SetMusicOutputFactory(FakeSoundFactory(sound));
    InitRuntime();
    // The hook is limited to this thread and lives only for the load, so it sees only the form's
    // own first show.
    const HHOOK watch = SetWindowsHookExW(WH_CALLWNDPROCRET, WatchTheShow, nullptr, GetCurrentThreadId());
    window = &LoadStartupWindow(TestDefinition());
    UnhookWindowsHookEx(watch);
  }
  void TearDown() override {
    events.allowClose = true;
    // allowClose is set first, or the can-be-closed handler would refuse. The IsWindow check skips
    // tests that already destroyed the window.
    if (IsWindow(Handle())) SendMessageW(Handle(), WM_CLOSE, 0, 0);
    PumpMessages();
  }
  HWND Handle() const { return GetControlHandle(*window, FormWindowItself); }
  HWND ControlWindow(FormControlIndex control) const { return GetControlHandle(*window, control); }
  // The press is always at (5, 5); only the release point varies, so a release outside the control
  // tests an aborted click.
  void Click(FormControlIndex control, POINT up = {5, 5}) const {
    SendMessageW(ControlWindow(control), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(ControlWindow(control), WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  }

  std::shared_ptr<SoundLog> sound = std::make_shared<SoundLog>();
  FormWindow* window = nullptr;
};

RECT RectInParent(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // Converts the two corners of the screen rectangle into the parent's client coordinates.
  MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST_F(FormTest, LoadingShowsTheWindowStartsTheMusicAndRaisesCreatedOnce) {
  EXPECT_TRUE(IsWindowVisible(Handle()));
  EXPECT_EQ(events.created, 1);
  // The player writes from its worker thread, so the test waits for the first bytes instead of
  // reading once.
  EXPECT_TRUE(sound->WaitUntil([](SoundLog& l) { return l.bytesWritten > 0; }));
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  EXPECT_EQ(rect.left, 60);
  EXPECT_EQ(rect.top, 70);
  EXPECT_EQ(rect.right - rect.left, 300);
  EXPECT_EQ(rect.bottom - rect.top, 200);
}

// The moment the window comes up it holds its background and its controls, never the black of
// a window that has not painted yet.
TEST_F(FormTest, TheWindowComesUpWithItsWholePicture) {
  const COLORREF background = RGB(0x1A, 0x2C, 0x44);  // the frame's colour without a skin
  auto alike = [](COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= 6 && std::abs(GetGValue(a) - GetGValue(b)) <= 6 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 6;
  };
  EXPECT_TRUE(alike(events.shownBackground, background)) << std::hex << events.shownBackground;
  // The group box's panel darkens the background a little: painted, and not black.
  EXPECT_GT(GetRValue(events.shownGroupBox) + GetGValue(events.shownGroupBox) + GetBValue(events.shownGroupBox), 40)
      << std::hex << events.shownGroupBox;
}

TEST_F(FormTest, ControlsStandAtTheirPlacesInsideTheirParents) {
  const struct {
    FormControlIndex control;
    FormControlIndex parent;
    RECT place;
  } cases[] = {
      {CheckBox, Group, {10, 20, 110, 36}},
      {FeedbackLabel, Group, {10, 50, 70, 70}},
      {Button, FormWindowItself, {150, 100, 250, 130}},
      {Group, FormWindowItself, {5, 30, 285, 180}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    const HWND control = ControlWindow(c.control);
    // Rules out a control quietly answering with the form's handle.
    ASSERT_NE(control, Handle());
    EXPECT_EQ(GetParent(control), ControlWindow(c.parent));
    const RECT rect = RectInParent(control);
    EXPECT_TRUE(EqualRect(&rect, &c.place)) << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  }
  // Controls without a window of their own answer with the form's.
  EXPECT_EQ(ControlWindow(Ticker), Handle());
  EXPECT_EQ(ControlWindow(Frame), Handle());
  // 42 names no control, so the answer is null rather than the form.
  EXPECT_EQ(ControlWindow(42), nullptr);
}

TEST_F(FormTest, EarlierControlsLieHigher) {
  // The button comes before the group box in the definition and overlaps it: it lies above.
  std::vector<HWND> topToBottom;
  // GW_CHILD gives the topmost child and GW_HWNDNEXT walks downwards. Only the button and the
  // group box are direct children, because the check box and the label sit in the group.
  for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    topToBottom.push_back(child);
  ASSERT_EQ(topToBottom.size(), 2u);
  EXPECT_EQ(topToBottom[0], ControlWindow(Button));
  EXPECT_EQ(topToBottom[1], ControlWindow(Group));
}

TEST_F(FormTest, LabelFeedbackCarriesBothParametersAndReturnsTheHandlersResult) {
  // wParam and lParam arrive at the feedback handler as its first and second parameters.
  const LRESULT result = SendMessageW(ControlWindow(FeedbackLabel), HotKeyNotifyMessage, 33001, 5);
  EXPECT_EQ(result, 77);
  ASSERT_EQ(events.feedback.size(), 1u);
  EXPECT_EQ(events.feedback[0], std::make_pair(33001, 5));
}

TEST_F(FormTest, CheckBoxTicksBeforeItsClickEvent) {
  std::vector<bool> tickedAtClick;
  // Wire a handler that looks at the box when the click arrives.
  auto* box = dynamic_cast<ChoiceboxEx*>(window->Control(CheckBox));
  ASSERT_NE(box, nullptr);
  box->SetClickHandler([&] { tickedAtClick.push_back(box->IsTicked()); });
  Click(CheckBox);
  Click(CheckBox);
  // After two clicks the box is unticked again. The third press has no click, so the box stays
  // unticked and the handler adds nothing.
  Click(CheckBox, POINT{-20, -20});  // released away from the box: no click
  EXPECT_EQ(tickedAtClick, (std::vector<bool>{true, false}));
  EXPECT_FALSE(box->IsTicked());
}

// A negative request counts as 0, and an unchanged period does nothing. A new nonzero period
// restarts the timer and 0 stops it. So 50 <- -3 stops the timer, while 0 <- -3 is already stopped
// and stays unchanged.
TEST(TimerPeriodRule, NegativeIsZeroSameValueChangesNothing) {
  const struct {
    int current, requested, period;
    TimerPeriodUpdate::Action action;
  } cases[] = {
      {0, 1, 1, TimerPeriodUpdate::Restart},   {1, 1, 1, TimerPeriodUpdate::Unchanged},
      {1, 50, 50, TimerPeriodUpdate::Restart}, {50, 0, 0, TimerPeriodUpdate::Stop},
      {50, -3, 0, TimerPeriodUpdate::Stop},    {0, -3, 0, TimerPeriodUpdate::Unchanged},
      {0, 0, 0, TimerPeriodUpdate::Unchanged},
  };
  for (const auto& c : cases) {
    const TimerPeriodUpdate update = UpdateTimerPeriod(c.current, c.requested);
    EXPECT_EQ(update.period, c.period) << c.current << " <- " << c.requested;
    EXPECT_EQ(update.action, c.action) << c.current << " <- " << c.requested;
  }
}

TEST_F(FormTest, TimerTicksWhileItsPeriodIsAboveZero) {
  EXPECT_EQ(window->TimerPeriod(Ticker), 0);
  WriteControlProperty(*window, Ticker, FormProperty::TimerPeriod, 1);
  EXPECT_EQ(window->TimerPeriod(Ticker), 1);
  // Each pass pumps what is queued; three ticks show that the timer runs.
  for (int pass = 0; pass < 2000 && events.ticks < 3; ++pass) {
    SleepMs(5);
    ProcessEvents();
  }
  EXPECT_GE(events.ticks, 3);
  WriteControlProperty(*window, Ticker, FormProperty::TimerPeriod, -8);
  EXPECT_EQ(window->TimerPeriod(Ticker), 0);
  // Dispatches any tick queued before the stop, so the count read next is final.
  ProcessEvents();
  const int ticksWhenStopped = events.ticks;
  // A stopped timer has no WM_TIMER left to deliver.
  MSG pending{};
  EXPECT_FALSE(PeekMessageW(&pending, Handle(), WM_TIMER, WM_TIMER, PM_NOREMOVE));
  EXPECT_EQ(events.ticks, ticksWhenStopped);
}

TEST_F(FormTest, WindowLeftAndTopMoveOneCoordinateEach) {
  // Setting the left edge moves only x; the top stays 70 and the width stays 300.
  WriteControlProperty(*window, FormWindowItself, FormProperty::WindowLeft, 20);
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  EXPECT_EQ(rect.left, 20);
  EXPECT_EQ(rect.top, 70);
  WriteControlProperty(*window, FormWindowItself, FormProperty::WindowTop, 25);
  GetWindowRect(Handle(), &rect);
  EXPECT_EQ(rect.left, 20);
  EXPECT_EQ(rect.top, 25);
  EXPECT_EQ(rect.right - rect.left, 300);
}

TEST_F(FormTest, MusicModeTwoStopsTheSound) {
  ASSERT_TRUE(sound->WaitUntil([](SoundLog& l) { return l.bytesWritten > 0; }));
  EXPECT_TRUE(window->Music().IsPlaying());
  // Stopping the music must also close the sound output exactly once.
  WriteControlProperty(*window, FormWindowItself, FormProperty::MusicPlayMode, MusicOff);
  EXPECT_FALSE(window->Music().IsPlaying());
  EXPECT_EQ(sound->Read([](SoundLog& l) { return l.closes; }), 1);
}

TEST_F(FormTest, CanBeClosedDecidesWhetherTheWindowCloses) {
  SendMessageW(Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(events.closeRequests, 1);
  EXPECT_TRUE(IsWindow(Handle()));
  events.allowClose = true;
  // Kept before closing, because Handle() returns null once the window is gone.
  const HWND handle = Handle();
  SendMessageW(handle, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(handle));
  // Its music goes with it.
  EXPECT_FALSE(window->Music().IsPlaying());
}

TEST_F(FormTest, MessageLoopEndsWhenTheLastWindowIsGone) {
  events.allowClose = true;
  PostMessageW(Handle(), WM_CLOSE, 0, 0);
  RunMessageLoop();  // returns only once the window is destroyed
  EXPECT_EQ(Handle(), nullptr);
}

TEST(FormServices, ProcessEventsDispatchesWhatIsPendingAndLeavesTheQuitForTheLoop) {
  UniqueWindow target = CreateRecordingWindow();
  MessageRecord().clear();
  PostMessageW(target.get(), WM_USER + 1, 0, 0);
  PostMessageW(target.get(), WM_USER + 2, 0, 0);
  PostQuitMessage(3);
  // Dispatches both posted messages but leaves WM_QUIT queued, which the peek below then removes
  // with its exit code 3.
  ProcessEvents();
  ASSERT_EQ(MessageRecord().size(), 2u);
  EXPECT_EQ(MessageRecord()[1].message, static_cast<UINT>(WM_USER + 2));
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 3u);
}

struct ExitCase {
  const wchar_t* mode;
  DWORD exitCode;
};

TEST(EndProgram, DestroysTheWindowsThenRunsTheExitRoutineOnceAndEnds) {
  const ExitCase cases[] = {{L"close-ends", 7}, {L"loop-ends", 0}};
  for (const ExitCase& c : cases) {
    // The trace uses the exit code because the mode is a wide string.
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.exitCode));
    const ChildResult child = RunChildProgram(SiblingProgram(L"form_exit_helper.exe"), c.mode);
    ASSERT_TRUE(child.started);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.exitCode, c.exitCode);
    // The exit routine runs after the window is destroyed and the music has stopped.
    EXPECT_EQ(child.output, "exit routine: window destroyed=1 music playing=0\n");
  }
}

// The text of a message box of that process, after which the box is answered; empty if none.
std::wstring AnswerMessageBox(DWORD processId) {
  struct Search {
    DWORD processId;
    std::wstring text;
  } search{processId, {}};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        // Skips every window that is not a visible standard dialog of the child process.
        if (owner != s->processId || std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        EnumChildWindows(
            window,
            [](HWND child, LPARAM found) -> BOOL {
              wchar_t text[64] = {};
              GetWindowTextW(child, text, 64);
              wchar_t childClass[16] = {};
              GetClassNameW(child, childClass, 16);
              // Keeps the last non-empty static text, which for a message box is its message.
              if (std::wstring(childClass) == L"Static" && text[0]) *reinterpret_cast<std::wstring*>(found) = text;
              return TRUE;
            },
            reinterpret_cast<LPARAM>(&s->text));
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        // Stops the enumeration after answering the first matching box.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.text;
}

TEST(LoadStartupWindow, AWindowThatCannotBeBuiltStopsTheProgramWithItsMessage) {
  std::wstring shown;
  const ChildResult child = RunChildProgram(SiblingProgram(L"form_exit_helper.exe"), L"load-fails",
                                            [&](DWORD processId) {
                                              // The callback can run many times while the child
                                              // lives; once a message has been read, later calls
                                              // do nothing.
                                              if (shown.empty()) shown = AnswerMessageBox(processId);
                                            });
  ASSERT_TRUE(child.started);
  ASSERT_TRUE(child.finished);
  EXPECT_EQ(shown, L"\u8F7D\u5165\u542F\u52A8\u7A97\u53E3\u5931\u8D25");  // 载入启动窗口失败
  // A failed load ends with a nonzero code, and the exit routine still runs with no form loaded.
  EXPECT_NE(child.exitCode, 0u);
  EXPECT_EQ(child.output, "exit routine: nothing loaded\n");
}

}  // namespace
