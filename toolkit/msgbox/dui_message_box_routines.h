#pragma once
// The host event routines of the message box: its painting, the button row kept at the bottom
// right, and button clicks. Esc and clean-up on destroy come from the popup-window hook.

#include <windows.h>

#include "runtime/gdiplus_api.h"
#include "toolkit/host/dui_popup_window.h"

class DuiControl;

// Host event routines the box binds; each forwards to the routine below it.
void MessageBoxPaintRoutine(HWND window, Gdiplus::GpGraphics* graphics, int width, int height);
void MessageBoxResizeRoutine(HWND window, int width, int height);
void MessageBoxClickRoutine(HWND window, DuiControl* control, WPARAM wparam, LPARAM lparam, int kind);

// The background bands from the strip picture and, on a message box with an icon type, its icon.
void PaintMessageBox(HWND window, Gdiplus::GpGraphics* graphics, int width, int height);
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
