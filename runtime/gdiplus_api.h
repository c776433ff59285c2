#pragma once
// GDI+ through <gdiplus.h>: its headers want min and max, which NOMINMAX takes away.

#include <windows.h>

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>
