#pragma once
// The paint bracket of a control: BeginControlPaint prepares the control's bitmap (and keeps
// the old picture while a fade runs); EndControlPaint queues the control's place at its host.

#include <windows.h>

#include <optional>

#include "runtime/gdiplus_api.h"
#include "toolkit/core/rect_f.h"

class DuiControl;
class DuiControlHost;

struct DuiPaintContext {
  HWND window = nullptr;
  Gdiplus::GpGraphics* graphics = nullptr;
  RectF rect;
  int fullRepaint = 0;
  DuiControlHost* hostRef = nullptr;
  HDC hostWindowDC = nullptr;
  HDC hostMemoryDC = nullptr;
  Gdiplus::GpGraphics* hostGraphics = nullptr;
  Gdiplus::GpBitmap* controlBitmap = nullptr;
};

// rect: where to paint in the control's own coordinates; when empty it receives (0, 0, width,
// height) of the control. False when the control is not on a host: paint nothing then.
bool BeginControlPaint(DuiControl* control, DuiPaintContext& context, std::optional<RectF>& rect,
                       int fullRepaint);
bool BeginControlPaint(DuiControl* control, DuiPaintContext& context, int fullRepaint);
bool FillPaintContext(DuiControl* control, DuiPaintContext& context, const RectF& rect);
void EndControlPaint(DuiControl* control, const DuiPaintContext& context);
UINT_PTR StartWindowTimer(HWND window, UINT_PTR timerId, UINT periodMs);
