#pragma once
// The program's start: the runtime, the globals, the exit routine, the module initialisers in
// their fixed order, the main window, then the message loop.

#include <cstdint>
#include <vector>

std::int32_t InitMainWindowModule();
std::int32_t InitSupportModule();
void MainWindowModuleInitBody();
void SupportModuleInitBody();

// The start-up's steps; ProgramEntry runs the program's own.
struct ProgramEntrySteps {
  void (*initRuntime)();
  void (*initProgramGlobals)();
  void (*registerExitRoutine)(void (*)());
  void (*exitRoutine)();
  std::vector<std::int32_t (*)()> moduleInitialisers;
  void (*loadMainWindow)();
  void (*runMessageLoop)();
};

const ProgramEntrySteps& ProgramSteps();
std::int32_t RunProgramEntry(const ProgramEntrySteps& steps);
// Called once by the program's entry; returns 0 when the message loop ends by itself.
std::int32_t ProgramEntry();
