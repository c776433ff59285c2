/*
 * Wires a test host so every control event, host routine and intercepted window command is written
 * as text into one shared log. AttachHost creates the window, attaches the host and replaces each
 * routine with a logger. AddControl reads that window, so it must come after AttachHost; its
 * controls write to the same log. The fixture's vector owns the controls, and FreeControl or
 * FreeOnEvent destroy them, even in the middle of dispatch. TakeLog hands over the entries and
 * leaves the log empty.
 */
#include "tests/toolkit/host/input_fixture.h"

#include <algorithm>

namespace {

// Assigns through a pointer to member so one helper serves all ten routines; the lambda copies
// name and write, so it does not depend on the caller's strings.
void LogRoutine(DuiHost& host, DuiControlRoutine DuiHost::*field, const std::string& name,
                std::function<void(const std::string&, DuiControl*, int)> write) {
  host.*field = [name, write](HWND, DuiControl* control, WPARAM, LPARAM, int kind) { write(name, control, kind); };
}

}  // namespace

std::string InputEventName(UINT event) {
  switch (event) {
    case DuiGotFocus: return "GotFocus";
    case DuiLostFocus: return "LostFocus";
    case DuiMouseEnter: return "Enter";
    case DuiMouseLeave: return "Leave";
    case DuiClick: return "Click";
    case DuiMouseDownQuery: return "DownQuery";
    case WM_MOUSEMOVE: return "Move";
    case WM_LBUTTONDOWN: return "LDown";
    case WM_LBUTTONUP: return "LUp";
    case WM_RBUTTONDOWN: return "RDown";
    case WM_RBUTTONUP: return "RUp";
    case WM_KEYDOWN: return "Key";
    default: return "";
  }
}

LRESULT InputControl::OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) {
  const std::string eventName = InputEventName(event);
  // Events with an empty name are neither recorded nor logged and stay unhandled.
  if (eventName.empty()) return DuiNotHandled;
  events.push_back(SeenEvent{target, event, wparam, lparam});
  if (log_) log_->push_back(name_ + " " + eventName);
  // Read before afterEvent, which may delete this control.
  const LRESULT answer = event == DuiMouseDownQuery ? mouseDownAnswer : event == WM_KEYDOWN ? keyAnswer : DuiNotHandled;
  if (afterEvent) afterEvent(event);
  return answer;
}

std::vector<SeenEvent> InputControl::EventsOf(UINT event) const {
  std::vector<SeenEvent> found;
  std::copy_if(events.begin(), events.end(), std::back_inserter(found),
               [event](const SeenEvent& seen) { return seen.event == event; });
  return found;
}

void InputHostTest::AttachHost(DuiAttachOptions options) {
  window = std::make_unique<TestWindow>(WS_POPUP, windowWidth, windowHeight);
  // ASSERT_EQ only returns from AttachHost, so after a failed attach the routines and message hook
  // are never set.
  ASSERT_EQ(host.Attach(window->get(), options), 1);
  auto write = [this](const std::string& routine, DuiControl* control, int kind) {
    log.push_back(routine + " " + NameOf(control) + " " + std::to_string(kind));
  };
  LogRoutine(host, &DuiHost::onMouseDown, "onMouseDown", write);
  LogRoutine(host, &DuiHost::onMouseUp, "onMouseUp", write);
  LogRoutine(host, &DuiHost::onClick, "onClick", write);
  LogRoutine(host, &DuiHost::onDoubleClick, "onDoubleClick", write);
  LogRoutine(host, &DuiHost::onRButtonDown, "onRButtonDown", write);
  LogRoutine(host, &DuiHost::onRButtonUp, "onRButtonUp", write);
  LogRoutine(host, &DuiHost::onMouseEnter, "onMouseEnter", write);
  LogRoutine(host, &DuiHost::onMouseLeave, "onMouseLeave", write);
  LogRoutine(host, &DuiHost::onGotFocus, "onGotFocus", write);
  LogRoutine(host, &DuiHost::onLostFocus, "onLostFocus", write);
  host.SetOnMessage([this](HWND, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
    // Only these two messages are recorded and answered with 0; every other message returns
    // DuiNotHandled.
    if (message == WM_NCLBUTTONDOWN) {
      windowCommands.push_back(LoggedMessage{message, wparam, lparam});
      log.push_back("NcLButtonDown " + std::to_string(wparam));
      return 0;
    }
    if (message == WM_SYSCOMMAND) {
      windowCommands.push_back(LoggedMessage{message, wparam, lparam});
      log.push_back("SysCommand " + std::to_string(wparam));
      return 0;
    }
    return DuiNotHandled;
  });
}

InputControl& InputHostTest::AddControl(const std::string& name, RectF place, int focusable, int kind,
                                        DuiParentRef container) {
  controls.push_back(std::make_unique<InputControl>(name, &log));
  InputControl& control = *controls.back();
  // A default container, for which IsNone holds, puts the control directly under the window.
  control.Create(container.IsNone() ? DuiParentRef(window->get()) : container, place, kind, 1, focusable);
  return control;
}

LRESULT InputHostTest::Send(UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageW(window->get(), message, wparam, lparam);
}

std::string InputHostTest::NameOf(const DuiControl* control) const {
  // Null stands for the background, matching the "bg" in routine entries; a control the fixture
  // does not own reads "?".
  if (control == nullptr) return "bg";
  for (const auto& candidate : controls) {
    if (candidate.get() == control) return candidate->name();
  }
  return "?";
}

void InputHostTest::FreeControl(const DuiControl* control) {
  // Erasing the unique_ptr deletes the control itself.
  std::erase_if(controls, [control](const std::unique_ptr<InputControl>& owned) { return owned.get() == control; });
}

void InputHostTest::FreeOnEvent(InputControl& control, UINT event) {
  InputControl* target = &control;
  // Only the chosen event frees the control; any other event passes through unchanged.
  control.afterEvent = [this, target, event](UINT seen) {
    if (seen == event) FreeControl(target);  // nothing of the lambda is used after this
  };
}

InputLog InputHostTest::TakeLog() {
  InputLog taken;
  // Swapping hands over the entries and leaves log empty in one step.
  taken.swap(log);
  return taken;
}
