// tilmarq.exe: the runtime hands control to ProgramEntry and ends the program when it returns.
#include <windows.h>

#include "assistant/program_entry.h"
#include "runtime/form/form_runtime.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { EndProgram(ProgramEntry()); }
