#pragma once
// The game-window search as first written, for comparison: a process snapshot and every
// top-level window with all its details listed first, then the criteria applied.

#include <windows.h>

#include "runtime/text.h"

HWND StraightforwardFindWindow(const Text& processName, const Text& className, const Text& titleFragment);
