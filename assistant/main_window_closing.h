#pragma once
// The close of the main window: a fade to transparent with events still dispatched between its
// steps, the exit web page, then the end of the program.

#include <windows.h>

#include <functional>

#include "runtime/text.h"

inline constexpr int FadeSteps = 255;
inline constexpr int FadeStepSleepMs = 2;

// What the close does, one call per step; the program's own use passes the real services.
struct ClosingServices {
  std::function<void(HWND, int)> setWindowAlpha;
  std::function<void(int)> sleepMs;
  std::function<void()> processEvents;
  std::function<void(const Text&)> openWebPage;
  std::function<void(int)> endProgram;
};

void RunClosingSequence(HWND window, const ClosingServices& services);
