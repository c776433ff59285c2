#pragma once
// The welcome notice and the operating instructions, shown in the styled message box.

#include <windows.h>

void ShowWelcomeNotice(HWND owner);
void OnHelpClicked();
