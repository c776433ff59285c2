#pragma once
// The welcome notice and the operating instructions, shown in the styled message box.

#include <windows.h>

#include "runtime/text.h"

// Both notices carry this caption.
Text NoticeCaption();
Text WelcomeNoticeText();
Text HelpNoticeText();

// Each returns once its notice has been closed.
void ShowWelcomeNotice(HWND owner);
void ShowHelpNotice(HWND owner);
// The help button's click: the help notice, owned by the main window.
void OnHelpClicked();
