#pragma once
// What the windows and controls of tests log: each message a window received and each event a
// control saw.

#include <windows.h>

class DuiControl;

struct LoggedMessage {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

struct SeenEvent {
  DuiControl* control;
  UINT event;
  WPARAM wparam;
  LPARAM lparam;
  friend bool operator==(const SeenEvent&, const SeenEvent&) = default;
};
