#pragma once
// The host's one tooltip tool follows the control the mouse entered.

#include <windows.h>

#include "toolkit/core/rect_f.h"

struct DuiToolTipInfo;

// The integer rectangle of a RectF: each edge formed in double precision and truncated toward
// zero. Also written to out, whose copy is returned.
RECT RectFToRect(const RectF& rect, RECT& out);

// Sends the tool to the tooltip window with a tool message (TTM_ADDTOOLW and the like).
void SendToolTipTool(HWND toolTipWindow, UINT message, const DuiToolTipInfo& tool);

// The tooltip window watches the host's mouse through this relay rather than by subclassing
// the host window: a tooltip's subclass stays on the window after the host is gone and would
// keep the window's own procedure out of its chain.
void RelayMouseToToolTip(HWND toolTipWindow, HWND window, UINT message, WPARAM wparam, LPARAM lparam);
