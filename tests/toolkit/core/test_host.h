#pragma once
// A host for control tests: a hidden plain window carrying a host object that is registered on
// it the way an attached host is, without the host's own window procedure. The window records
// the toolkit messages it receives.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "event_logs.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/core/live_objects.h"
#include "toolkit/host/dui_host.h"

class TestHost {
 public:
  TestHost();
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  HWND window() const { return window_; }
  DuiHost& host() { return *host_; }
  // Handles the posted messages waiting for the window.
  void Pump();
  // Toolkit messages (10240 and up) received so far, then forgets them.
  std::vector<LoggedMessage> TakeMessages();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  HWND window_ = nullptr;
  std::unique_ptr<DuiHost> host_;
  std::vector<LoggedMessage> messages_;
};

// A control class that writes every event it gets into a shared log.
class RecordingControl : public DuiControl {
 public:
  explicit RecordingControl(std::vector<SeenEvent>* log = nullptr) : log_(log) {}
  LRESULT OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) override {
    if (log_) log_->push_back(SeenEvent{target, event, wparam, lparam});
    return event == DuiDisabledChanged ? disabledAnswer : DuiNotHandled;
  }
  LRESULT disabledAnswer = DuiNotHandled;

 private:
  std::vector<SeenEvent>* log_;
};

// The list from first along nextSibling, checking the back links on the way.
std::vector<DuiControl*> ChainFrom(DuiControl* first, DuiControl* expectedLast);
