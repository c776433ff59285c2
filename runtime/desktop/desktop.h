#pragma once
// Small services of the desktop: whole-window transparency and the default browser.

#include <windows.h>
#include <shellapi.h>

#include <functional>

#include "runtime/text.h"

// Makes the window layered and gives it this alpha (0 transparent .. 255 opaque; clamped).
void SetWindowAlpha(HWND window, int alpha);

// True for an http:// or https:// address with a host and no spaces or control characters.
bool IsWebAddress(const Text& address);

// Opens the address in the default browser; anything but a web address is ignored, so that the
// shell is never asked to run a file or another protocol. Reports nothing.
void OpenWebPage(const Text& address);

// The shell's execute function, or a stand-in of a test that watches the call.
using ShellExecuteRoutine = std::function<BOOL(SHELLEXECUTEINFOW*)>;
// OpenWebPage through the given execute function.
void OpenWebPageThrough(const Text& address, const ShellExecuteRoutine& execute);
