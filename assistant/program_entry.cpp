#include "assistant/program_entry.h"

#include "assistant/main_window.h"
#include "assistant/program_globals.h"
#include "toolkit/startup/toolkit_startup.h"

void MainWindowModuleInitBody() {}

void SupportModuleInitBody() {}

std::int32_t InitMainWindowModule() {
  MainWindowModuleInitBody();
  return 0;
}

std::int32_t InitSupportModule() {
  SupportModuleInitBody();
  return 0;
}

namespace {

void LoadMainWindow() { LoadStartupWindow(MainWindowDefinition()); }

}  // namespace

const ProgramEntrySteps& ProgramSteps() {
  // The toolkit's start-up runs last, so that the message box is ready before any window exists.
  static const ProgramEntrySteps steps{InitRuntime,
                                       InitProgramGlobals,
                                       RegisterExitRoutine,
                                       FreeProgramGlobals,
                                       {InitMainWindowModule, InitSpareVariablesModule,
                                        InitSupportModule, InitToolkitModule},
                                       LoadMainWindow,
                                       RunMessageLoop};
  return steps;
}

std::int32_t RunProgramEntry(const ProgramEntrySteps& steps) {
  steps.initRuntime();
  steps.initProgramGlobals();
  steps.registerExitRoutine(steps.exitRoutine);
  for (const auto initialiser : steps.moduleInitialisers) initialiser();
  steps.loadMainWindow();
  steps.runMessageLoop();
  return 0;
}

std::int32_t ProgramEntry() { return RunProgramEntry(ProgramSteps()); }
