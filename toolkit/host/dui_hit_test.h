#pragma once
// Finding the control under a point of the host window. Mouse positions are the signed halves of
// a message's lparam, in window coordinates (the host window has no non-client area).

#include <windows.h>

#include "toolkit/core/rect_f.h"

class DuiControl;

// The low 16 bits of a message value as a signed number (x of a mouse position).
int SignedLoWord(LPARAM value);
// The high 16 bits of a message value as a signed number (y of a mouse position).
int SignedHiWord(LPARAM value);

// 1 when the point is inside: left and top edges belong to the rectangle, right and bottom do not.
int PointInRectF(const RectF& rect, int x, int y);

// The topmost visible, enabled control at the point, searched from start back through the
// earlier siblings and into children; the deepest hit wins. nullptr when nothing is hit.
DuiControl* HitTestControls(DuiControl* start, int x, int y);
