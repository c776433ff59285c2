#pragma once
// Runs a real message box and acts on it from inside its own loop: a thread timer, which the
// box's loop dispatches like any timer, calls a step on each tick until the step says it is done.
// A run has a budget of ticks; one that outlasts it fails the test and the box is destroyed.

#include <windows.h>

#include <functional>

#include "toolkit/msgbox/dui_message_box.h"

class DuiButton;
class DuiHost;
class DuiLabel;

// Returns true once it has done its part (usually after closing the box or asking it to close).
using BoxStep = std::function<bool(HWND box)>;

struct BoxRun {
  int result = -1;
  HWND box = nullptr;
  // The box was still up long after the step finished and had to be closed by the driver, or
  // the run outlasted its budget (a test failure of its own).
  bool forcedClosed = false;
};

BoxRun RunBox(HWND owner, const Text& text, DuiMessageBoxOptions& options, BoxStep step);

// The box's own objects, read while it is up.
DuiHost* BoxHost(HWND box);
DuiButton* BoxButton(HWND box, int index);  // 1-based, in creation order
int BoxButtonCount(HWND box);
DuiLabel* BoxLabel(HWND box);
RECT WindowRect(HWND window);

// Enter on the box: the focused button is clicked.
bool PressEnter(HWND box);
