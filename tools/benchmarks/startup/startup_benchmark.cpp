// Starts tilmarq.exe a few times and prints how long each start took until its main window was
// shown, and until it stood ready at its working place (its created event done).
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

struct Search {
  DWORD processId;
  HWND found;
};

HWND ShownMainWindow(DWORD processId) {
  Search search{processId, nullptr};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t className[64] = {};
        GetClassNameW(window, className, 64);
        if (owner == s->processId && IsWindowVisible(window) && std::wcscmp(className, L"TqFormWindow") == 0) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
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
  std::printf("%-28s min %7.1f ms   median %7.1f ms   max %7.1f ms\n", what, ms.front(), ms[ms.size() / 2],
              ms.back());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, _wtoi(argv[1])) : DefaultRuns;
  const std::wstring program = argc > 2 ? argv[2] : DefaultProgram();
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> shown, ready;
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
    double readyMs = -1;
    while (readyMs < 0 && MsSince(start, frequency) < GiveUpAfterMs) {
      if (HWND window = ShownMainWindow(process.dwProcessId)) {
        if (shownMs < 0) shownMs = MsSince(start, frequency);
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
      std::fprintf(stderr, "run %d: the main window did not come up\n", run);
      return 1;
    }
    std::printf("run %d: shown after %.1f ms, ready after %.1f ms\n", run, shownMs, readyMs);
    shown.push_back(shownMs);
    ready.push_back(readyMs);
  }
  PrintSummary("start to main window shown:", shown);
  PrintSummary("start to main window ready:", ready);
  return 0;
}
