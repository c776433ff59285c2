// Starts tilmarq.exe a few times and prints how long each start took until its main window was
// shown and until its welcome notice was shown, then closes the notice as a user would (Enter)
// and prints how long the program took from then until it stood ready at its working place.
//   startup_benchmark [runs] [path to tilmarq.exe]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int DefaultRuns = 5;
constexpr DWORD GiveUpAfterMs = 30000;
constexpr LONG ReadyLeft = 20;
constexpr LONG ReadyTop = 20;

constexpr DWORD SecondKeyAfterMs = 500;

struct Search {
  DWORD processId;
  bool mainWindow;  // the main window, else any other shown window of the process: the notice
  HWND found;
};

HWND ShownWindowOf(DWORD processId, bool mainWindow) {
  Search search{processId, mainWindow, nullptr};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        const bool isMain = std::wcscmp(className, L"TqFormWindow") == 0;
        RECT rect{};
        GetWindowRect(window, &rect);
        const bool sized = rect.right - rect.left > 1 && rect.bottom - rect.top > 1;  // not an IME window
        if (owner == s->processId && IsWindowVisible(window) && sized && isMain == s->mainWindow) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A key pressed and released on the keyboard, with the window in front.
void PressKey(HWND window, WORD key) {
  SetForegroundWindow(window);
  INPUT inputs[2] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
  }
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

double MsSince(const LARGE_INTEGER& start, const LARGE_INTEGER& frequency) {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::wstring DefaultProgram() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring program(path);
  program.erase(program.find_last_of(L"\\/") + 1);
  return program + L"..\\..\\..\\assistant\\tilmarq.exe";
}

void PrintSummary(const char* what, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  std::printf("%-30s min %7.1f ms   median %7.1f ms   max %7.1f ms\n", what, ms.front(), ms[ms.size() / 2],
              ms.back());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : DefaultRuns;
  const std::wstring program = argc > 2 ? argv[2] : DefaultProgram();
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> shown, notice, ready;
  for (int run = 1; run <= runs; ++run) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
      return 1;
    }
    double shownMs = -1;
    double noticeMs = -1;
    double closedMs = -1;  // the first key on the notice
    double lastKeyMs = -1;
    int keys = 0;
    double readyMs = -1;
    while (readyMs < 0 && MsSince(start, frequency) < GiveUpAfterMs) {
      HWND window = ShownWindowOf(process.dwProcessId, true);
      if (window && shownMs < 0) shownMs = MsSince(start, frequency);
      if (HWND box = ShownWindowOf(process.dwProcessId, false)) {
        if (noticeMs < 0) noticeMs = MsSince(start, frequency);
        // Enter presses the notice's default button; Escape, on a second try, closes it.
        if (lastKeyMs < 0 || MsSince(start, frequency) - lastKeyMs > SecondKeyAfterMs) {
          PressKey(box, keys++ % 2 ? VK_ESCAPE : VK_RETURN);
          lastKeyMs = MsSince(start, frequency);
          if (closedMs < 0) closedMs = lastKeyMs;
        }
      } else if (window && closedMs >= 0) {
        RECT rect{};
        GetWindowRect(window, &rect);
        if (rect.left == ReadyLeft && rect.top == ReadyTop) readyMs = MsSince(start, frequency);
      }
      if (readyMs < 0) Sleep(1);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (readyMs < 0) {
      std::fprintf(stderr, "run %d: %s\n", run,
                   shownMs < 0    ? "the main window did not come up"
                   : noticeMs < 0 ? "the welcome notice did not come up"
                                  : "the main window did not reach its place after the notice was closed");
      return 1;
    }
    std::printf("run %d: main window shown after %.1f ms, notice shown after %.1f ms, Enter at %.1f ms,"
                " ready %.1f ms after it (%d key%s)\n",
                run, shownMs, noticeMs, closedMs, readyMs - closedMs, keys, keys == 1 ? "" : "s");
    shown.push_back(shownMs);
    notice.push_back(noticeMs);
    ready.push_back(readyMs - closedMs);
  }
  PrintSummary("start to main window shown:", shown);
  PrintSummary("start to notice shown:", notice);
  PrintSummary("notice closed to ready:", ready);
  return 0;
}
