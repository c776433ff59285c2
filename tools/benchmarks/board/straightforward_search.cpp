/*
 * Finds the first top-level window that meets every criterion given: the owning process's
 * executable name compared with GbkAsciiLower on both sides, the exact class name, and a title
 * fragment checked by TitleMatchesFragment. An empty criterion is skipped.
 */
#include "straightforward_search.h"

#include <vector>

#include "assistant/gbk_matching.h"
#include "assistant/program_globals.h"
#include "assistant/window_search.h"

HWND StraightforwardFindWindow(const Text& processName, const Text& className, const Text& titleFragment) {
  // With no criterion at all, no window is returned rather than the first one listed.
  if (processName.empty() && className.empty() && titleFragment.empty()) return NoGameWindow;
  std::vector<ProcessInfo> processes;
  std::vector<WindowInfo> windows;
  ListProcesses(processes);
  ListTopLevelWindows(windows, false);
  const Text lowerName = GbkAsciiLower(processName);
  for (const WindowInfo& info : windows) {
    if (!processName.empty()) {
      bool owned = false;
      // The whole process list is scanned again for each window.
      for (const ProcessInfo& process : processes)
        owned = owned || (process.processId == info.processId && GbkAsciiLower(process.exeName) == lowerName);
      if (!owned) continue;
    }
    if (!className.empty() && info.className != className) continue;
    if (!titleFragment.empty() && !TitleMatchesFragment(info.title, titleFragment)) continue;
    return info.window;
  }
  return NoGameWindow;
}
