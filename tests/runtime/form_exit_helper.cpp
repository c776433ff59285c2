// Ends a program through the form runtime and reports what its exit routine saw on stdout.
//   close-ends: the window's can-be-closed handler calls EndProgram(7)
//   loop-ends:  the window closes, the message loop returns and EndProgram(0) follows
//   load-fails: the definition cannot be built (a control inside itself), so loading stops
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
  if (!loadedForm) {
    std::printf("exit routine: nothing loaded\n");
    return;
  }
  std::printf("exit routine: window destroyed=%d music playing=%d\n", IsWindow(loadedWindow) ? 0 : 1,
              loadedForm->Music().IsPlaying() ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  const bool endInHandler = std::strcmp(mode, "close-ends") == 0;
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
  if (std::strcmp(mode, "load-fails") == 0) {
    FormControlDefinition nested;
    nested.kind = FormControlKind::LabelEx;
    nested.parent = 1;  // itself
    definition.controls.push_back(nested);
  }
  loadedForm = &LoadStartupWindow(definition);
  loadedWindow = GetControlHandle(*loadedForm, FormWindowItself);
  PostMessageW(loadedWindow, WM_CLOSE, 0, 0);
  RunMessageLoop();
  EndProgram(0);
}
