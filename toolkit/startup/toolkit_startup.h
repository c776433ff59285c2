#pragma once
// Start-up of the toolkit. The program's start routine calls, in this order:
//   CreateToolkitProgramGlobals()   from InitProgramGlobals (empty edit menu, spare arrays)
//   InitSpareVariablesModule()      among the module initialisers, second
//   InitToolkitModule()             the last module initialiser, before any window exists
// and its exit routine calls FreeToolkitProgramGlobals() from FreeProgramGlobals.

#include <windows.h>

#include <memory>
#include <optional>

#include "runtime/text.h"
#include "toolkit/core/dui_control.h"

class DuiPopupMenu;

// The edit menu start-up fills; made and freed with the program globals.
extern std::unique_ptr<DuiPopupMenu> duiEditMenu;

void CreateToolkitProgramGlobals();
void FreeToolkitProgramGlobals();

int InitToolkitModule();
void StartDirectUi();
void ReadOsMajorVersion();
// The true major version of the system (RtlGetVersion), 0 when it cannot be read.
int QueryOsMajorVersion();
void SetDefaultCursor(DuiCursor cursor);
// 1 when the class was registered, else 0.
int RegisterDuiWindowClass(std::optional<Text> className = std::nullopt,
                           std::optional<UINT> classStyle = std::nullopt,
                           std::optional<HICON> icon = std::nullopt,
                           std::optional<HCURSOR> cursor = std::nullopt,
                           WNDPROC windowProcedure = nullptr);
LRESULT CALLBACK DuiDefaultWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CallDefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int InitSpareVariablesModule();

// The five items start-up gives the edit menu.
void AddEditMenuItems(DuiPopupMenu& menu);
