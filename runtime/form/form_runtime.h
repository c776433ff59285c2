#pragma once
// The form runtime: builds a window and its controls from a stored definition, raises their
// events into the program's handlers on the UI thread, and offers a few services.

#include <windows.h>

#include "runtime/music/sound_output.h"
#include "runtime/text.h"

struct FormDefinition;  // runtime/form/form_definition.h
class FormWindow;       // a window loaded from a definition

// Controls of a loaded window are named by their index in the definition's control list
// (1-based, in definition order); index 0 names the window itself.
using FormControlIndex = int;
inline constexpr FormControlIndex FormWindowItself = 0;

enum class FormProperty {
  WindowLeft,     // screen pixels
  WindowTop,      // screen pixels
  MusicPlayMode,  // 0 loop, 1 once, 2 do not play (2 stops a playing sound)
  TimerPeriod,    // ms; negative counts as 0, 0 stops, the current value changes nothing
};

enum MusicPlayMode : int { MusicLoop = 0, MusicOnce = 1, MusicOff = 2 };

// Runs first; afterwards definitions can be loaded.
void InitRuntime();
// The routine runs once at program end, after the windows are destroyed.
void RegisterExitRoutine(void (*routine)());
// Creates and shows the window and its controls, starts its music and raises its created event,
// whose handler finishes before this returns. On failure the program stops with "载入启动窗口失败".
FormWindow& LoadStartupWindow(const FormDefinition& definition);
// Dispatches messages until no window of the program is left.
void RunMessageLoop();
// Destroys the windows, runs the exit routine, ends the process.
[[noreturn]] void EndProgram(int exitCode);
HWND GetControlHandle(FormWindow& window, FormControlIndex control);
// Applied at once.
void WriteControlProperty(FormWindow& window, FormControlIndex control, FormProperty property,
                          int value);
// Dispatches all pending messages, then returns.
void ProcessEvents();
// Sleeps without dispatching; negative counts as 0.
void SleepMs(int milliseconds);

// Where windows loaded from now on play their music: wave audio output unless replaced.
void SetMusicOutputFactory(SoundOutputFactory factory);
