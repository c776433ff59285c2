#pragma once
// The window animations are built apart from the host. The host reaches each through one hook
// here; a hook left empty means that piece is not linked into the program, and the host goes on
// without it (no animation).

#include <windows.h>

#include <functional>
#include <memory>

#include "runtime/text.h"

class DuiControl;

struct DuiHostParts {
  std::function<void(HWND window, HDC source, int layeredAlpha, int type, int blur, int frameStyle)>
      playCloseAnimation;
  std::function<void(HWND window, HDC source, int layeredAlpha, int type, int blur, int frameStyle, int durationMs)>
      playShowAnimation;
};

// The hooks of this program, filled once at start-up by the pieces that provide them.
DuiHostParts& HostParts();
