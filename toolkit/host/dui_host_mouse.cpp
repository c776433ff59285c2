// The host window receives every mouse message for its windowless controls: it tracks the
// hovered control, lets a control capture the left button from press to release, turns a
// release over the pressed control into a click, moves the focus on presses, drags the window
// from its background, maximises on a double-click in the caption, and turns the outer edges of
// a resizable window into sizing borders (the window has no system frame).
#include "toolkit/core/dui_control.h"
#include "toolkit/host/dui_border_zone.h"
#include "toolkit/host/dui_hit_test.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/host/dui_host_keyboard.h"
#include "toolkit/host/dui_input_support.h"

namespace {

// A double-click on the background above this line counts as one on the caption.
constexpr int CaptionAreaHeight = 30;

void Call(const DuiControlRoutine& routine, HWND window, DuiControl* control, WPARAM wparam, LPARAM lparam) {
  if (routine) routine(window, control, wparam, lparam, RoutineKind(control));
}

// The system's move loop takes over the drag, as if the caption had been pressed.
void StartWindowDrag(HWND window) { SendMessageW(window, WM_NCLBUTTONDOWN, HTCAPTION, 0); }

// The command is posted, so it takes effect once the move loop started here has ended.
void ToggleMaximize(HWND window) {
  PostMessageW(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
  StartWindowDrag(window);
}

bool IsDoubleClickPress(WPARAM wparam) { return wparam == DuiDoubleClickFlag; }

void MoveFocusOnPress(DuiHost& host, DuiControl* hit, WPARAM wparam, LPARAM lparam) {
  DuiControl* old = host.focusedControl;
  host.focusedControl = hit;
  host.focusCueControl = nullptr;
  DispatchControlEvent(old, DuiLostFocus, wparam, reinterpret_cast<LPARAM>(hit));
  Call(host.onLostFocus, host.window, old, wparam, lparam);
  DispatchControlEvent(ControlStillOn(host, hit), DuiGotFocus, wparam, reinterpret_cast<LPARAM>(old));
  Call(host.onGotFocus, host.window, hit, wparam, lparam);
}

// Ends a capture whose pressed control a routine or event handler has just freed. True while
// the control lives on.
bool PressedControlLives(DuiHost& host, DuiControl* pressed) {
  if (ControlStillOn(host, pressed) != nullptr) return true;
  host.mouseCaptured = 0;
  host.pressedControl = nullptr;
  return false;
}

// A press the control asked for (or on a focusable control) captures the mouse until release.
// False when the control was freed on the way, so there is nothing to capture for.
bool CapturingPress(DuiHost& host, DuiControl* hit, WPARAM wparam, LPARAM lparam) {
  Call(host.onMouseDown, host.window, hit, wparam, lparam);
  if (!PressedControlLives(host, hit)) return false;
  host.mouseCaptured = 1;
  host.pressedControl = hit;
  if (hit->focusable == 1 && hit != host.focusedControl) {
    MoveFocusOnPress(host, hit, wparam, lparam);
    if (!PressedControlLives(host, hit)) return false;
  }
  if (IsDoubleClickPress(wparam)) {
    Call(host.onDoubleClick, host.window, hit, wparam, lparam);
    if (!PressedControlLives(host, hit)) return false;
  }
  SetCapture(host.window);
  return true;
}

void LeftPress(DuiHost& host, DuiControl* hit, WPARAM wparam, LPARAM lparam) {
  TakeKeyboardFocus(host.window);
  if (hit == nullptr) {
    if (IsDoubleClickPress(wparam)) {
      if (SignedHiWord(lparam) < CaptionAreaHeight && (host.style & DuiStyleMaximizeButton) != 0) {
        ToggleMaximize(host.window);
      }
    } else if (host.draggable != 0) {
      StartWindowDrag(host.window);
    }
    return;
  }
  const LRESULT answer = DispatchControlEvent(hit, DuiMouseDownQuery, wparam, lparam);
  hit = ControlStillOn(host, hit);
  if (hit != nullptr && (answer != DuiNotHandled || hit->focusable == 1)) {
    // A control that freed itself while taking the press leaves no press to drag the window by.
    if (!CapturingPress(host, hit, wparam, lparam)) return;
  } else if (IsDoubleClickPress(wparam) && (host.style & DuiStyleCaptionText) != 0 &&
             (host.style & DuiStyleMaximizeButton) != 0 && hit != nullptr && hit == host.captionLabel.get()) {
    ToggleMaximize(host.window);
  }
  if (host.mouseCaptured == 0 && host.draggable != 0) StartWindowDrag(host.window);
}

// During a capture only the pressed control hears of the mouse; the release ends the capture
// and is a click when it happens over the pressed control.
void CapturedMouse(DuiHost& host, UINT message, WPARAM wparam, LPARAM lparam) {
  DuiControl* pressed = host.pressedControl;
  DispatchControlEvent(pressed, message, reinterpret_cast<WPARAM>(pressed), lparam);
  if (message != WM_LBUTTONUP) return;
  // The routine is told about the pressed control (0 when it is gone by now).
  pressed = ControlStillOn(host, host.pressedControl);
  Call(host.onMouseUp, host.window, pressed, wparam, lparam);
  ReleaseCapture();
  pressed = ControlStillOn(host, host.pressedControl);
  DuiControl* hit = HitTestControls(host.lastControl, SignedLoWord(lparam), SignedHiWord(lparam));
  // A pressed control that went away during the capture is no click on the background.
  if (pressed != nullptr && hit == pressed) {
    DispatchControlEvent(hit, DuiClick, reinterpret_cast<WPARAM>(pressed), lparam);
    // The click handler may have freed the control (a button that closes its box): the
    // routine still hears of the click, with no control.
    Call(host.onClick, host.window, ControlStillOn(host, hit), wparam, lparam);
  }
  host.mouseCaptured = 0;
  host.pressedControl = nullptr;
}

}  // namespace

void DuiHost::OnMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  if (suspended != 0) return;
  if (OnBorderMouse(message, lparam) == 1) return;
  if (mouseCaptured != 0) {
    CapturedMouse(*this, message, wparam, lparam);
    return;
  }
  DuiControl* hit = HitTestControls(lastControl, SignedLoWord(lparam), SignedHiWord(lparam));
  DuiControl* hover = hoverControl;
  if (hover != hit && hover != nullptr && hover->visible == 1) {
    DispatchControlEvent(hover, DuiMouseLeave, wparam, reinterpret_cast<LPARAM>(hit));
    Call(onMouseLeave, window, ControlStillOn(*this, hover), wparam, lparam);
    hit = ControlStillOn(*this, hit);
  }
  switch (message) {
    case WM_LBUTTONDOWN:
      LeftPress(*this, hit, wparam, lparam);
      break;
    case WM_MOUSEMOVE:
      if (hit != hoverControl) {
        DispatchControlEvent(hit, DuiMouseEnter, wparam, reinterpret_cast<LPARAM>(hoverControl));
        Call(onMouseEnter, window, hit, wparam, lparam);
        hit = ControlStillOn(*this, hit);
        if (hit != nullptr) SetControlToolTip(hit, &hit->toolTip);
      }
      break;
    case WM_RBUTTONDOWN:
      Call(onRButtonDown, window, hit, wparam, lparam);
      break;
    case WM_RBUTTONUP:
      Call(onRButtonUp, window, hit, wparam, lparam);
      break;
    default:
      break;  // a left release without a capture
  }
  hit = ControlStillOn(*this, hit);
  DispatchControlEvent(hit, message, wparam, lparam);
  hoverControl = ControlStillOn(*this, hit);
}

int DuiHost::OnBorderMouse(UINT message, LPARAM lparam) {
  if (resizable == 0 || mouseCaptured != 0 || (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN) ||
      IsZoomed(window)) {
    return 0;
  }
  const int zone = GetBorderZone(lparam, windowSize.width, windowSize.height);
  if (zone == DuiBorderNone) return 0;
  if (hoverControl != nullptr) {
    DispatchControlEvent(hoverControl, DuiMouseLeave, 0, 0);
    hoverControl = nullptr;
  }
  if (message == WM_LBUTTONDOWN) SendMessageW(window, WM_SYSCOMMAND, SC_SIZE + zone, 0);
  return 1;
}
