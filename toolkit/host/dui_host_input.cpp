// Keyboard and mouse routing of the host as far as the window procedure needs it now: keys go
// to the focused control and accelerators are kept. Tab order, Enter and Space clicks, Alt
// accelerators, tooltips, hit testing, hover, capture and border sizing come with the host's
// keyboard and mouse handling.
#include <algorithm>

#include "toolkit/core/dui_control.h"
#include "toolkit/host/dui_host.h"

void DuiHost::OnKeyDown(UINT message, WPARAM virtualKey, LPARAM lparam) {
  DispatchControlEvent(focusedControl, message, virtualKey, lparam);
}

void DuiHost::OnSysKeyDown(WPARAM, LPARAM) {}

LRESULT DuiHost::RegisterAccelerator(DuiControl* control, int charCode) {
  std::erase_if(accelerators, [control](const DuiAccelerator& entry) { return entry.control == control; });
  if (charCode != 0) accelerators.push_back(DuiAccelerator{control, charCode});
  return 1;
}

void DuiHost::SetControlToolTip(DuiControl*, const Text*) {}

void DuiHost::OnMouse(UINT, WPARAM, LPARAM) {}

int DuiHost::OnBorderMouse(UINT, LPARAM) { return 0; }
