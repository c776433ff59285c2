// The host window receives every key for its windowless controls: the focused control sees each
// key first; what it leaves alone moves the focus (Tab) or clicks the focused control (Enter,
// Space). Alt with a character clicks the control registered for that character.
#include <algorithm>

#include "toolkit/core/dui_control.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/host/dui_host_keyboard.h"
#include "toolkit/host/dui_input_support.h"

namespace {

// Tab moves the focus with the keyboard flag, so the control also shows the focus cue.
constexpr int FocusByKeyboard = 1;

}  // namespace

void TakeKeyboardFocus(HWND window) {
  HWND current = GetFocus();
  if (current == window) return;
  if (current != nullptr) SendMessageW(current, WM_KILLFOCUS, 0, 0);
  ::SetFocus(window);
}

void DuiHost::OnKeyDown(UINT message, WPARAM virtualKey, LPARAM lparam) {
  if (focusedControl != nullptr &&
      DispatchControlEvent(focusedControl, message, virtualKey, lparam) != DuiNotHandled) {
    return;  // the control took the key
  }
  switch (virtualKey) {
    case DuiTabKey:
      if (DuiControl* next = NextTabStop(focusedControl, firstControl, lastControl)) SetFocus(next, FocusByKeyboard);
      break;
    case DuiEnterKey:
    case DuiSpaceKey: {
      DuiControl* focused = focusedControl;
      if (focused == nullptr || focused->visible != 1 || focused->disabled != 0) break;
      DispatchControlEvent(focused, DuiClick, 0, 0);
      // The click handler may have freed the control (a button that closes its box): the
      // routine still hears of the click, with no control.
      if (onClick) {
        DuiControl* clicked = ControlStillOn(*this, focused);
        onClick(window, clicked, 0, 0, RoutineKind(clicked));
      }
      break;
    }
    default:
      break;
  }
}

void DuiHost::OnSysKeyDown(WPARAM virtualKey, LPARAM lparam) {
  // By index: a click routine may register or remove accelerators while it runs.
  for (std::size_t index = 0; index < accelerators.size(); ++index) {
    const DuiAccelerator entry = accelerators[index];
    if (!AcceleratorMatches(entry.charCode, virtualKey)) continue;
    // An entry can outlive its control; such an entry clicks nothing.
    DuiControl* control = ControlStillOn(*this, entry.control);
    if (control == nullptr || control->visible != 1 || control->disabled != 0) continue;
    DispatchControlEvent(control, DuiClick, 0, 0);
    if (onClick) {
      DuiControl* clicked = ControlStillOn(*this, control);
      onClick(window, clicked, virtualKey, lparam, RoutineKind(clicked));
    }
    return;
  }
}

LRESULT DuiHost::RegisterAccelerator(DuiControl* control, int charCode) {
  auto entry = std::find_if(accelerators.begin(), accelerators.end(),
                            [control](const DuiAccelerator& candidate) { return candidate.control == control; });
  if (charCode != 0) {
    if (entry != accelerators.end()) {
      entry->charCode = charCode;  // keeps its place in the order
    } else {
      accelerators.push_back(DuiAccelerator{control, charCode});
    }
  } else if (entry != accelerators.end()) {
    accelerators.erase(entry);
  }
  return 1;
}
