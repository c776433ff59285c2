#pragma once
// Small checks shared by the host's window procedure and its keyboard and mouse handling. Event
// handlers and user routines run in the middle of that handling and may destroy controls, so a
// control is looked up again before it is used after one of them.

#include "toolkit/core/dui_control.h"
#include "toolkit/core/live_objects.h"
#include "toolkit/host/dui_host.h"

// The control when it is still alive on this host, else nullptr: for a control an event handler
// may have freed, and for a reference that arrived from outside in a message or a timer id.
inline DuiControl* ControlStillOn(const DuiHost& host, const void* control) {
  DuiControl* live = AsLiveControl(control);
  return live != nullptr && live->host == &host ? live : nullptr;
}

// The kind a routine is told: the control's own, 0 for the background or a control that is gone.
inline int RoutineKind(const DuiControl* control) {
  const DuiControl* live = AsLiveControl(control);
  return live != nullptr ? live->kind : 0;
}
