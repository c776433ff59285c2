// Runs the program's start-up with the main window, closes the window and reports on stdout
// what it saw: alphas sampled on a timer while the close fades the window, the alpha when the
// window is destroyed, and each run of the exit routine.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "assistant/main_window.h"
#include "assistant/program_entry.h"
#include "assistant/program_globals.h"
#include "runtime/form/form_window.h"
#include "tests/assistant/notice_closer.h"
#include "tests/runtime/fake_sound_output.h"
#include "tests/support/window_alpha.h"

namespace {

constexpr UINT SamplePeriodMs = 1;
HWND mainWindow = nullptr;
WNDPROC mainProcedure = nullptr;
std::vector<int> sampledAlphas;

void CALLBACK SampleAlpha(HWND, UINT, UINT_PTR, DWORD) { sampledAlphas.push_back(WindowAlpha(mainWindow)); }

LRESULT CALLBACK WatchDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    std::printf("samples:");
    for (int alpha : sampledAlphas) std::printf(" %d", alpha);
    std::printf("\ndestroyed at alpha %d\n", WindowAlpha(window));
  }
  return CallWindowProcW(mainProcedure, window, message, wParam, lParam);
}

// The program's own exit routine runs, so the report shows what the program frees.
void ExitRoutine() {
  ProgramSteps().exitRoutine();
  std::printf("exit routine: window gone=%d board cells=%zu\n", IsWindow(mainWindow) ? 0 : 1, board.size());
}

void LoadAndClose() {
  // The welcome notice comes first; it is closed as a user would close it. A notice the closer
  // gives up on is told on a line of its own, which the test does not expect.
  static NoticeCloser closer([](const Text& what) { std::printf("notice closer: %s\n", what.c_str()); });
  SetMusicOutputFactory(FakeSoundFactory(std::make_shared<SoundLog>()));
  LoadStartupWindow(MainWindowDefinition());
  mainWindow = GetControlHandle(MainWindow(), MainWindowItself);
  mainProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchDestroy)));
  SetTimer(nullptr, 0, SamplePeriodMs, SampleAlpha);
  PostMessageW(mainWindow, WM_CLOSE, 0, 0);
}

}  // namespace

int main() {
  ProgramEntrySteps steps = ProgramSteps();
  steps.exitRoutine = ExitRoutine;
  steps.loadMainWindow = LoadAndClose;
  EndProgram(RunProgramEntry(steps));
}
