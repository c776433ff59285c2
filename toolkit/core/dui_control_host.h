#pragma once
// What the object model and the paint bracket know of the window that hosts controls: the
// top-level list, the controls that hold focus, hover and press, the host's drawing surfaces
// and the calls back into it. DuiHost is the only kind of control host.

#include <windows.h>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"

class DuiControl;

// The window property that names a window's host.
inline constexpr char DuiHostProperty[] = "Tq_Wnd_Control";

class DuiControlHost {
 public:
  DuiControlHost() = default;
  DuiControlHost(const DuiControlHost&) = delete;
  DuiControlHost& operator=(const DuiControlHost&) = delete;
  virtual ~DuiControlHost() = default;

  // Moves the host's one tooltip tool to the control with the text; no text removes it.
  virtual void SetControlToolTip(DuiControl* control, const Text* text) = 0;
  // The control is being destroyed: the host lets go of every reference it holds to it, so no
  // input, key or routine of the host reaches it again.
  virtual void ForgetControl(DuiControl* control) = 0;

  DuiControl* firstControl = nullptr;
  DuiControl* lastControl = nullptr;
  DuiControl* focusedControl = nullptr;
  DuiControl* hoverControl = nullptr;
  DuiControl* pressedControl = nullptr;
  // The control that shows the keyboard focus frame.
  DuiControl* focusCueControl = nullptr;
  int controlFadesEnabled = 0;
  // While set (an animation owns the window) painting reaches no screen.
  int suspended = 0;
  HDC windowDC = nullptr;
  HDC memoryDC = nullptr;
  Gdiplus::GpGraphics* graphics = nullptr;
};
