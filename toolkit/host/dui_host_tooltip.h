#pragma once
// The host's one tooltip tool follows the control the mouse entered.

#include <windows.h>

#include "toolkit/core/rect_f.h"

// The integer rectangle of a RectF: each edge formed in double precision and truncated toward
// zero. Also written to out, whose copy is returned.
RECT RectFToRect(const RectF& rect, RECT& out);
