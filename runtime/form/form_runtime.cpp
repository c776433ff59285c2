#include "runtime/form/form_runtime.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/form/form_window.h"
#include "runtime/gdiplus_api.h"

namespace {

constexpr int LoadFailureExitCode = 1;

// The runtime's own state: what it was given and what it loaded. UI thread only.
struct FormRuntime {
  bool initialised = false;
  ULONG_PTR gdiplusToken = 0;
  void (*exitRoutine)() = nullptr;
  SoundOutputFactory musicOutput = CreateWaveOutOutput;
  std::vector<std::unique_ptr<FormWindow>> windows;
};

FormRuntime& Runtime() {
  // Never destroyed: its windows must not be torn down by static destructors, after the
  // facilities they use may already be gone; the process ends with them.
  static FormRuntime* runtime = new FormRuntime;
  return *runtime;
}

bool AnyWindowLeft() {
  for (const auto& window : Runtime().windows)
    if (window->Handle()) return true;
  return false;
}

void OnFormWindowDestroyed() {
  if (!AnyWindowLeft()) PostQuitMessage(0);
}

[[noreturn]] void StopWithLoadFailure() {
  const std::wstring message = GbkToWide(GbkFromUtf8("载入启动窗口失败"));
  MessageBoxW(nullptr, message.c_str(), L"", MB_OK | MB_ICONERROR);
  EndProgram(LoadFailureExitCode);
}

}  // namespace

void InitRuntime() {
  FormRuntime& runtime = Runtime();
  if (runtime.initialised) return;
  // GDI+ stays up until the process ends: windows paint with it up to the last moment.
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&runtime.gdiplusToken, &input, nullptr);
  runtime.initialised = true;
}

void RegisterExitRoutine(void (*routine)()) { Runtime().exitRoutine = routine; }

void SetMusicOutputFactory(SoundOutputFactory factory) { Runtime().musicOutput = std::move(factory); }

FormWindow& LoadStartupWindow(const FormDefinition& definition) {
  InitRuntime();
  FormRuntime& runtime = Runtime();
  auto window = std::make_unique<FormWindow>(definition, runtime.musicOutput);
  window->SetDestroyedHandler(OnFormWindowDestroyed);
  if (!window->Create()) StopWithLoadFailure();
  FormWindow& loaded = *window;
  runtime.windows.push_back(std::move(window));
  loaded.Show();
  loaded.RaiseCreated();
  return loaded;
}

void RunMessageLoop() {
  if (!AnyWindowLeft()) return;
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void EndProgram(int exitCode) {
  FormRuntime& runtime = Runtime();
  // Silence first: the music thread must not outlive the windows it belongs to.
  for (const auto& window : runtime.windows) window->Destroy();
  // Whatever path ends the program, the exit routine runs only once.
  if (void (*routine)() = std::exchange(runtime.exitRoutine, nullptr)) routine();
  std::fflush(nullptr);
  ExitProcess(static_cast<UINT>(exitCode));
}

HWND GetControlHandle(FormWindow& window, FormControlIndex control) { return window.ControlHandle(control); }

void WriteControlProperty(FormWindow& window, FormControlIndex control, FormProperty property, int value) {
  window.WriteProperty(control, property, value);
}

void ProcessEvents() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Leave the quit for the message loop that owns it.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void SleepMs(int milliseconds) { Sleep(milliseconds < 0 ? 0 : static_cast<DWORD>(milliseconds)); }
