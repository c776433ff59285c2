#pragma once
// Finding a top-level window by its process's executable name, its class and a fragment of its
// title, and the process and window lists the search is made from.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "runtime/text.h"

struct ProcessInfo {
  std::int32_t parentProcessId = 0;
  std::int32_t processId = 0;
  Text exeName;  // as the process snapshot gives it
  Text exePath;  // empty unless paths were asked for
};

struct WindowInfo {
  HWND window = nullptr;
  std::int32_t processId = 0;
  std::int32_t threadId = 0;
  Text className;
  Text title;
};

// The first top-level window in z-order (hidden ones included) that passes every criterion
// given (an empty text is not a criterion), or NoGameWindow (-1). All three empty: -1 at once.
HWND FindWindowByProcessClassTitle(const Text& processName = {}, const Text& className = {},
                                   const Text& titleFragment = {});
// Replaces the list with the running processes; returns their number.
int ListProcesses(std::vector<ProcessInfo>& list, bool withPaths = false);
// The full path of the process's executable, or empty.
Text GetProcessImagePath(std::int32_t processId);
// Replaces the list with the top-level windows in z-order, topmost first; returns their number.
int ListTopLevelWindows(std::vector<WindowInfo>& list, bool visibleOnly = true);
