// Ends a program through the form runtime and reports what its exit routine saw on stdout.
//   close-ends: the window's can-be-closed handler calls EndProgram(7)
//   loop-ends:  the window closes, the message loop returns and EndProgram(0) follows
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "runtime/form/form_definition.h"
#include "runtime/form/form_window.h"
#include "tests/runtime/fake_sound_output.h"

namespace {

constexpr int CloseExitCode = 7;
HWND loadedWindow = nullptr;
FormWindow* loadedForm = nullptr;
const ByteSet music = MakeWaveFile(16000);

void ReportAtExit() {
  std::printf("exit routine: window destroyed=%d music playing=%d\n", IsWindow(loadedWindow) ? 0 : 1,
              loadedForm->Music().IsPlaying() ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  const bool endInHandler = argc > 1 && std::strcmp(argv[1], "close-ends") == 0;
  InitRuntime();
  RegisterExitRoutine(ReportAtExit);
  SetMusicOutputFactory(FakeSoundFactory(std::make_shared<SoundLog>()));
  static FormDefinition definition;
  definition.place = {0, 0, 200, 100};
  definition.music = music;
  if (endInHandler) {
    definition.onCanClose = [] {
      EndProgram(CloseExitCode);
      return true;
    };
  }
  loadedForm = &LoadStartupWindow(definition);
  loadedWindow = GetControlHandle(*loadedForm, FormWindowItself);
  PostMessageW(loadedWindow, WM_CLOSE, 0, 0);
  RunMessageLoop();
  EndProgram(0);
}
