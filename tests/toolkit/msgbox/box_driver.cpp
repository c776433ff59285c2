#include "tests/toolkit/msgbox/box_driver.h"

#include <gtest/gtest.h>

#include "toolkit/controls/dui_button.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/host/dui_host.h"

namespace {

constexpr UINT StepPeriodMs = 10;
// Ticks a box may stay up after its step is done before the driver closes it.
constexpr int GraceTicks = 300;
// Ticks the whole run may take: a box that never shows, a step that never finishes or a box that
// ignores the close fails the test and is destroyed, rather than holding the test until the test
// runner's limit.
constexpr int BudgetTicks = 1500;

struct DriverState {
  HWND box = nullptr;
  BoxStep step;
  bool shown = false;
  bool stepDone = false;
  int ticks = 0;
  int ticksAfterStep = 0;
  bool forcedClosed = false;
};
DriverState* running = nullptr;

void GiveUp(DriverState& state) {
  const char* what = !state.shown ? "never showed" : !state.stepDone ? "was up, but its step never finished"
                                                                       : "did not close when asked";
  ADD_FAILURE() << "the message box " << what << " within " << BudgetTicks << " ticks of " << StepPeriodMs
                << " ms; the driver destroyed it";
  state.forcedClosed = true;
  DestroyWindow(state.box);
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  DriverState* state = running;
  if (state == nullptr || state->box == nullptr || !IsWindow(state->box)) return;
  if (++state->ticks == BudgetTicks) {
    GiveUp(*state);
    return;
  }
  if (!IsWindowVisible(state->box)) return;
  state->shown = true;
  if (!state->stepDone) {
    state->stepDone = state->step(state->box);
    return;
  }
  if (++state->ticksAfterStep == GraceTicks) {
    state->forcedClosed = true;
    PostMessageW(state->box, WM_CLOSE, 0, 0);
  }
}

}  // namespace

BoxRun RunBox(HWND owner, const Text& text, DuiMessageBoxOptions& options, BoxStep step) {
  DriverState state;
  state.step = std::move(step);
  DriverState* outer = running;
  running = &state;
  DuiLaidOutRoutine callersRoutine = options.onLaidOut;
  options.onLaidOut = [&state, callersRoutine](HWND box, int width, int height) {
    state.box = box;
    if (callersRoutine) callersRoutine(box, width, height);
  };
  const UINT_PTR timer = SetTimer(nullptr, 0, StepPeriodMs, Tick);
  BoxRun run;
  run.result = DuiMessageBox(owner, text, options);
  KillTimer(nullptr, timer);
  running = outer;
  options.onLaidOut = callersRoutine;
  run.box = state.box;
  run.forcedClosed = state.forcedClosed;
  return run;
}

DuiHost* BoxHost(HWND box) { return GetHostRef(box); }

DuiButton* BoxButton(HWND box, int index) {
  DuiControl* control = NextControlOfKind(box, nullptr, DuiKindButton);
  for (int i = 1; i < index && control != nullptr; ++i) control = NextControlOfKind(box, control, DuiKindButton);
  return dynamic_cast<DuiButton*>(control);
}

int BoxButtonCount(HWND box) {
  int count = 0;
  for (DuiControl* c = NextControlOfKind(box, nullptr, DuiKindButton); c; c = NextControlOfKind(box, c, DuiKindButton)) {
    ++count;
  }
  return count;
}

DuiLabel* BoxLabel(HWND box) {
  // The host's caption label is a label too; the message is the other one.
  const DuiControl* caption = BoxHost(box) ? BoxHost(box)->captionLabel.get() : nullptr;
  for (DuiControl* c = NextControlOfKind(box, nullptr, DuiKindLabel); c; c = NextControlOfKind(box, c, DuiKindLabel)) {
    if (c != caption) return dynamic_cast<DuiLabel*>(c);
  }
  return nullptr;
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

bool PressEnter(HWND box) {
  PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
  return true;
}
