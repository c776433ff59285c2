// Closes a window whose can-be-closed handler runs the closing sequence, and asks for a second
// close in the middle of the fade, as a double-click on the close glyph does. Reports on stdout,
// from the exit routine: how often the handler was entered, the pages opened, the alphas the
// sequence wrote and the alphas sampled on a timer meanwhile.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "assistant/main_window_closing.h"
#include "runtime/desktop/desktop.h"
#include "runtime/form/form_definition.h"
#include "runtime/form/form_window.h"
#include "tests/runtime/fake_sound_output.h"
#include "tests/support/window_alpha.h"

namespace {

constexpr int SecondCloseAtAlpha = 200;
constexpr UINT SamplePeriodMs = 1;

HWND window = nullptr;
int handlerEntries = 0;
int pagesOpened = 0;
std::vector<int> writtenAlphas;
std::vector<int> sampledAlphas;

void CALLBACK SampleAlpha(HWND, UINT, UINT_PTR, DWORD) { sampledAlphas.push_back(WindowAlpha(window)); }

void PrintLine(const char* name, const std::vector<int>& values) {
  std::printf("%s:", name);
  for (int value : values) std::printf(" %d", value);
  std::printf("\n");
}

void Report() {
  std::printf("handler entered %d\npages opened %d\n", handlerEntries, pagesOpened);
  PrintLine("written", writtenAlphas);
  PrintLine("samples", sampledAlphas);
}

// The second request comes once, whatever happens to the fade after it.
void WriteAlphaAndAskForASecondClose(HWND target, int alpha) {
  static bool secondClosePosted = false;
  writtenAlphas.push_back(alpha);
  SetWindowAlpha(target, alpha);
  if (alpha == SecondCloseAtAlpha && !secondClosePosted) {
    secondClosePosted = true;
    PostMessageW(target, WM_CLOSE, 0, 0);
  }
}

bool CloseWithTheSequence() {
  ++handlerEntries;
  const ClosingServices services{WriteAlphaAndAskForASecondClose, SleepMs, ProcessEvents,
                                 [](const Text&) { ++pagesOpened; }, [](int exitCode) { EndProgram(exitCode); }};
  RunClosingSequence(window, services);
  return true;
}

}  // namespace

int main() {
  InitRuntime();
  RegisterExitRoutine(Report);
  SetMusicOutputFactory(FakeSoundFactory(std::make_shared<SoundLog>()));
  static FormDefinition definition;
  definition.place = {0, 0, 200, 100};
  definition.onCanClose = CloseWithTheSequence;
  window = GetControlHandle(LoadStartupWindow(definition), FormWindowItself);
  SetTimer(nullptr, 0, SamplePeriodMs, SampleAlpha);
  PostMessageW(window, WM_CLOSE, 0, 0);
  RunMessageLoop();
  std::printf("the message loop ended\n");
  EndProgram(1);
}
