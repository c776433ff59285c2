#pragma once
// The host event routines of the message box: its painting, Esc and clean-up on destroy (shared
// with the popup-menu windows), the button row kept at the bottom right, and button clicks.

#include <windows.h>

#include "runtime/gdiplus_api.h"

class DuiControl;

// Window properties of message boxes and popup-menu windows.
inline constexpr char WindowFlagsProperty[] = "Tq_Wnd_Flags";
inline constexpr char MessageBoxIconProperty[] = "Tq_DirectUI_MsgBox";
inline constexpr char PopupHostProperty[] = "Tq_DirectUI_Host";
inline constexpr char PopupSubProperty[] = "Tq_DirectUI_Sub";
inline constexpr char PopupActiveProperty[] = "Tq_DirectUI_Act";
inline constexpr char PopupEventProperty[] = "Tq_DirectUI_Event";

// Values of WindowFlagsProperty.
inline constexpr int PopupMenuWindowFlags = 1;
inline constexpr int MessageBoxWindowFlags = 3;

// Host event routines the box binds; each forwards to the routine below it.
void MessageBoxPaintRoutine(HWND window, Gdiplus::GpGraphics* graphics, int width, int height);
LRESULT PopupMessageRoutine(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void MessageBoxResizeRoutine(HWND window, int width, int height);
void MessageBoxClickRoutine(HWND window, DuiControl* control, WPARAM wparam, LPARAM lparam, int kind);

// The background bands from the strip picture and, on a message box with an icon type, its icon.
void PaintMessageBox(HWND window, Gdiplus::GpGraphics* graphics, int width, int height);
// Always DuiNotHandled, so the host goes on with its own handling.
LRESULT DuiWindowMessageHook(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void RelayoutMessageBoxButtons(HWND window, int width, int height);
void OnMessageBoxButtonClick(HWND window, DuiControl* control, WPARAM wparam, LPARAM lparam, int kind);

// A button tag names its result cell by address. Only the cells of running DuiMessageBox calls
// are written; a tag naming anything else stores nothing.
class ResultCellRegistration {
 public:
  explicit ResultCellRegistration(int* cell);
  ~ResultCellRegistration();
  ResultCellRegistration(const ResultCellRegistration&) = delete;
  ResultCellRegistration& operator=(const ResultCellRegistration&) = delete;

 private:
  int* cell_;
};
