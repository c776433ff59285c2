// The host's settings made one at a time: the user's event routines, the default cursor and
// the close animation.
#include "toolkit/host/dui_host.h"

// Only stores the type; the value is not checked here.
void DuiHost::SetCloseAnimation(int type) { closeAnimation = type; }

// With isHandle nonzero the value is used as a cursor handle as it is; otherwise it is the
// identifier of a predefined system cursor, loaded with no module, and an identifier the system
// lacks leaves the default cursor null.
void DuiHost::SetDefaultCursor(UINT_PTR cursor, int isHandle) {
  if (isHandle != 0) {
    defaultCursor = reinterpret_cast<HCURSOR>(cursor);
  } else {
    defaultCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(cursor));
  }
}

// Each setter replaces its routine, and an empty one switches that call off, since the input paths
// test a routine before calling it.
void DuiHost::SetOnPaint(DuiPaintRoutine routine) { onPaint = std::move(routine); }
void DuiHost::SetOnMessage(DuiMessageRoutine routine) { onMessage = std::move(routine); }
void DuiHost::SetOnResize(DuiResizeRoutine routine) { onResize = std::move(routine); }
void DuiHost::SetOnMouseDown(DuiControlRoutine routine) { onMouseDown = std::move(routine); }
void DuiHost::SetOnMouseUp(DuiControlRoutine routine) { onMouseUp = std::move(routine); }
void DuiHost::SetOnClick(DuiControlRoutine routine) { onClick = std::move(routine); }
void DuiHost::SetOnDoubleClick(DuiControlRoutine routine) { onDoubleClick = std::move(routine); }
void DuiHost::SetOnRButtonDown(DuiControlRoutine routine) { onRButtonDown = std::move(routine); }
void DuiHost::SetOnRButtonUp(DuiControlRoutine routine) { onRButtonUp = std::move(routine); }
void DuiHost::SetOnMouseLeave(DuiControlRoutine routine) { onMouseLeave = std::move(routine); }
void DuiHost::SetOnMouseEnter(DuiControlRoutine routine) { onMouseEnter = std::move(routine); }
void DuiHost::SetOnGotFocus(DuiControlRoutine routine) { onGotFocus = std::move(routine); }
void DuiHost::SetOnLostFocus(DuiControlRoutine routine) { onLostFocus = std::move(routine); }
