#pragma once
// Gathers, from the window system, what decides which samples of a capture of the game window
// show the game: the window's state and place, whether the desktop composes windows, the
// monitors, and the shown windows above it. The rule that judges them is empty_cell_rule.

#include <windows.h>

#include "assistant/empty_cell_rule.h"

// Everything but the capture's size, which only the capture gives.
CaptureConditions GatherCaptureConditions(HWND window);
// The conditions of a capture taken between the two gatherings: a window hidden, minimised or
// covered at either counts as such, the monitors of both count, the desktop counts as composed
// only when it was at both, and a window gone at either gives no board.
CaptureConditions ConditionsAcrossCapture(const CaptureConditions& before, CaptureConditions after);
