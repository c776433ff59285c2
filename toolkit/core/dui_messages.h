#pragma once
// Control events and host messages. Below 10240 an event carries the number of the Windows
// message of the same meaning; the toolkit's own start at 10240.

#include <windows.h>

// Control events (the event argument of OnEvent and of bound routines).
inline constexpr UINT DuiCreated = WM_CREATE;    // wparam bitmap, lparam graphics
inline constexpr UINT DuiDestroyed = WM_DESTROY;
inline constexpr UINT DuiPaint = WM_PAINT;       // wparam bitmap or 0, lparam graphics or 0
inline constexpr UINT DuiTimer = WM_TIMER;       // wparam timer id (the control), lparam as sent
inline constexpr UINT DuiGotFocus = 10240;       // also the host's focus request
inline constexpr UINT DuiLostFocus = 10241;
inline constexpr UINT DuiMouseEnter = 10242;
inline constexpr UINT DuiMouseLeave = 10243;
inline constexpr UINT DuiClick = 10244;
inline constexpr UINT DuiResized = 10245;        // wparam width, lparam height
inline constexpr UINT DuiHidden = 10246;
inline constexpr UINT DuiShown = 10247;
inline constexpr UINT DuiComposeRequest = 10248;
inline constexpr UINT DuiSiblingNotice = 10249;
inline constexpr UINT DuiMouseDownQuery = 10250;
inline constexpr UINT DuiDisabledChanged = 10254;  // lparam the new state, 0 or 1

// Host messages (sent or posted to a host window).
inline constexpr UINT DuiRegisterAccelerator = 10251;
inline constexpr UINT DuiPresent = 10253;
inline constexpr UINT DuiRepaintControl = 10255;     // lparam the control
inline constexpr UINT DuiQueueDirtyRect = 10256;     // wparam queue mode, lparam the rectangle
inline constexpr UINT DuiRepaintRects = 10257;       // lparam the moved control: its previousRect and rect
inline constexpr UINT DuiForwardToControl = 10258;
inline constexpr UINT DuiForwardToControl2 = 10259;

// Queue modes (wparam of DuiQueueDirtyRect).
inline constexpr int DuiQueueAppend = 0;
inline constexpr int DuiQueueRepaintNow = 1;
inline constexpr int DuiQueuePrepend = 2;

// "Not handled": the default answer of OnEvent and of the host's message routine.
inline constexpr LRESULT DuiNotHandled = -1;
