#pragma once
// An attached host on a hidden window whose controls and event routines write into one log, so a
// test reads the order of everything the host raised. The window commands that would start the
// system's move or size loop (WM_NCLBUTTONDOWN, WM_SYSCOMMAND) are logged and not run.

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/host/dui_host.h"

using InputLog = std::vector<std::string>;

// A control that logs its input events as "name Event" and keeps them with their arguments.
class InputControl : public DuiControl {
 public:
  InputControl(std::string name, InputLog* log) : name_(std::move(name)), log_(log) {}
  LRESULT OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) override;
  const std::string& name() const { return name_; }
  // Events of one number, in order.
  std::vector<SeenEvent> EventsOf(UINT event) const;

  LRESULT mouseDownAnswer = DuiNotHandled;  // answer to DuiMouseDownQuery
  LRESULT keyAnswer = DuiNotHandled;        // answer to WM_KEYDOWN
  // Runs after an event was logged (to destroy the control from its own handler, say).
  std::function<void(UINT event)> afterEvent;
  std::vector<SeenEvent> events;

 private:
  std::string name_;
  InputLog* log_;
};

// The name a log entry gives an event, or empty for events the log leaves out (paint, timers).
std::string InputEventName(UINT event);

class InputHostTest : public testing::Test {
 protected:
  // Attaches the host; every routine logs "onRoutine name kind" (name "bg" for the background).
  void AttachHost(DuiAttachOptions options = PlainWhiteHost());
  InputControl& AddControl(const std::string& name, RectF place, int focusable = 1, int kind = DuiKindButton,
                           DuiParentRef container = {});
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0);
  LRESULT Mouse(UINT message, int x, int y, WPARAM wparam = 0) { return Send(message, wparam, MAKELPARAM(x, y)); }
  std::string NameOf(const DuiControl* control) const;
  // Deletes the control's object (as its owner would).
  void FreeControl(const DuiControl* control);
  // The control deletes itself from its own handler when the event arrives.
  void FreeOnEvent(InputControl& control, UINT event);
  // The log so far, then forgets it.
  InputLog TakeLog();

  InputLog log;
  std::vector<LoggedMessage> windowCommands;  // the intercepted WM_NCLBUTTONDOWN and WM_SYSCOMMAND
  std::unique_ptr<TestWindow> window;
  DuiHost host;
  std::vector<std::unique_ptr<InputControl>> controls;
  int windowWidth = 300;
  int windowHeight = 200;
};
