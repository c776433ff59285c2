#include "assistant/window_search.h"

#include <tlhelp32.h>

#include <algorithm>
#include <cwchar>

#include "assistant/gbk_matching.h"
#include "assistant/program_globals.h"
#include "runtime/win_handles.h"

namespace {

// Title and class buffers: at most 254 bytes of GBK text are kept of either, as a 255-byte
// ANSI buffer would hold. The wide buffer is large enough for that many GBK bytes.
constexpr int WindowTextBufferSize = 255;
constexpr std::size_t WindowTextMaxBytes = WindowTextBufferSize - 1;

Text WideBufferToGbk(const wchar_t* buffer) { return WideToGbk(std::wstring_view(buffer, std::wcslen(buffer))); }

Text WindowTextToGbk(const wchar_t* buffer) { return GbkTruncate(WideBufferToGbk(buffer), WindowTextMaxBytes); }

bool ProcessNameMatches(const std::vector<ProcessInfo>& processes, std::int32_t processId,
                        const Text& lowerName) {
  return std::any_of(processes.begin(), processes.end(), [&](const ProcessInfo& process) {
    return process.processId == processId && GbkAsciiLower(process.exeName) == lowerName;
  });
}

// The top-level windows in z-order from the top, taken at once: a walk with
// GetWindow(GW_HWNDNEXT) ends early, or runs in circles, when a window it stands on is
// destroyed or moved meanwhile.
std::vector<HWND> TopLevelWindowsInZOrder() {
  std::vector<HWND> handles;
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&handles));
  return handles;
}

Text WindowTitle(HWND window) {
  wchar_t buffer[WindowTextBufferSize] = {};
  GetWindowTextW(window, buffer, WindowTextBufferSize);
  return WindowTextToGbk(buffer);
}

Text WindowClassName(HWND window) {
  wchar_t buffer[WindowTextBufferSize] = {};
  GetClassNameW(window, buffer, WindowTextBufferSize);
  return WindowTextToGbk(buffer);
}

}  // namespace

// Each window's details are read only as far as the criteria given need them, and the walk
// ends at the first match: a Home press asks for the title alone, and under Wine the process
// snapshot costs more than all the rest of the search.
HWND FindWindowByProcessClassTitle(const Text& processName, const Text& className,
                                   const Text& titleFragment) {
  if (processName.empty() && className.empty() && titleFragment.empty()) return NoGameWindow;
  std::vector<ProcessInfo> processes;
  if (!processName.empty()) ListProcesses(processes);
  const Text lowerName = GbkAsciiLower(processName);
  for (HWND window : TopLevelWindowsInZOrder()) {
    if (!IsWindow(window)) continue;
    if (!processName.empty()) {
      DWORD processId = 0;
      GetWindowThreadProcessId(window, &processId);
      if (!ProcessNameMatches(processes, static_cast<std::int32_t>(processId), lowerName)) continue;
    }
    if (!className.empty() && WindowClassName(window) != className) continue;
    if (!titleFragment.empty() && !TitleMatchesFragment(WindowTitle(window), titleFragment)) continue;
    return window;
  }
  return NoGameWindow;
}

int ListProcesses(std::vector<ProcessInfo>& list, bool withPaths) {
  std::vector<ProcessInfo> processes;
  UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPALL, 0));
  if (snapshot && snapshot.get() != INVALID_HANDLE_VALUE) {
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
      if (entry.th32ProcessID == 0) continue;
      ProcessInfo process;
      process.parentProcessId = static_cast<std::int32_t>(entry.th32ParentProcessID);
      process.processId = static_cast<std::int32_t>(entry.th32ProcessID);
      process.exeName = WideBufferToGbk(entry.szExeFile);
      if (withPaths) process.exePath = GetProcessImagePath(process.processId);
      processes.push_back(std::move(process));
    }
  }
  list = std::move(processes);
  return static_cast<int>(list.size());
}

Text GetProcessImagePath(std::int32_t processId) {
  UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, static_cast<DWORD>(processId)));
  if (!snapshot || snapshot.get() == INVALID_HANDLE_VALUE) return {};
  MODULEENTRY32W module{};
  module.dwSize = sizeof module;
  if (!Module32FirstW(snapshot.get(), &module)) return {};
  return WideBufferToGbk(module.szExePath);
}

int ListTopLevelWindows(std::vector<WindowInfo>& list, bool visibleOnly) {
  std::vector<WindowInfo> windows;
  for (HWND window : TopLevelWindowsInZOrder()) {
    if (!IsWindow(window) || (visibleOnly && !IsWindowVisible(window))) continue;
    WindowInfo info;
    info.window = window;
    info.title = WindowTitle(window);
    info.className = WindowClassName(window);
    DWORD processId = 0;
    info.threadId = static_cast<std::int32_t>(GetWindowThreadProcessId(window, &processId));
    info.processId = static_cast<std::int32_t>(processId);
    windows.push_back(std::move(info));
  }
  list = std::move(windows);
  return static_cast<int>(list.size());
}
