/*
 * Brackets a control's drawing. BeginControlPaint fills a context from the control and its host;
 * during a fade it stops the fade timer and snapshots the old picture, and on a full repaint it
 * clears the control's graphics. EndControlPaint then asks the host to queue the control's
 * rectangle, and either restarts the fade timer or drops the snapshot. The two calls pair up, with
 * End receiving the context that Begin filled.
 */
#include "toolkit/paint/dui_paint_context.h"

#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_control_host.h"
#include "toolkit/core/dui_messages.h"

using namespace Gdiplus::DllExports;

namespace {

constexpr Gdiplus::ARGB TransparentWhite = 0x00FFFFFF;

UINT_PTR TimerIdOf(DuiControl* control) { return reinterpret_cast<UINT_PTR>(control); }

}  // namespace

bool FillPaintContext(DuiControl* control, DuiPaintContext& context, const RectF& rect) {
  // On failure the context is left untouched.
  if (control == nullptr || control->hostWindow == nullptr || control->host == nullptr) return false;
  DuiControlHost* host = control->host;
  context.window = control->hostWindow;
  context.hostRef = host;
  context.hostWindowDC = host->windowDC;
  context.hostMemoryDC = host->memoryDC;
  context.hostGraphics = host->graphics;
  context.controlBitmap = control->bitmap.get();
  context.graphics = control->graphics.get();
  context.rect = rect;
  return true;
}

bool BeginControlPaint(DuiControl* control, DuiPaintContext& context, std::optional<RectF>& rect,
                       int fullRepaint) {
  if (control == nullptr) return false;
  // The default is the control's whole area in its own coordinates, and it is written back into
  // the caller's optional.
  if (!rect) rect = RectF{0, 0, control->rect.width, control->rect.height};
  if (!FillPaintContext(control, context, *rect)) return false;
  context.fullRepaint = fullRepaint;

  const bool fading = control->targetAlpha != control->currentAlpha;
  // A suspended host, a partial repaint or a finished fade takes no snapshot and leaves the timer
  // running.
  if (context.hostRef->suspended == 0 && fullRepaint != 0 && fading) {
    // The fade timer rests while the control repaints; the old picture fades out under the new.
    KillTimer(context.window, TimerIdOf(control));
    control->fadeSnapshot.reset();
    if (control->bitmap) {
      Gdiplus::GpBitmap* snapshot = nullptr;
      // The copy is taken before the clear below erases the bitmap. If cloning fails, the snapshot
      // stays empty.
      GdipCloneBitmapArea(0, 0, rect->width, rect->height, PixelFormat32bppARGB, control->bitmap.get(), &snapshot);
      control->fadeSnapshot.reset(snapshot);
    }
  }
  if (fullRepaint != 0 && context.graphics) GdipGraphicsClear(context.graphics, TransparentWhite);
  return true;
}

bool BeginControlPaint(DuiControl* control, DuiPaintContext& context, int fullRepaint) {
  std::optional<RectF> rect;
  return BeginControlPaint(control, context, rect, fullRepaint);
}

void EndControlPaint(DuiControl* control, const DuiPaintContext& context) {
  // A host whose suspended value is exactly 1 gets neither the queued rectangle nor the timer.
  if (control == nullptr || context.hostRef == nullptr || context.hostRef->suspended == 1) return;
  // The message names the control; the host reads its current rectangle.
  SendMessageW(context.window, DuiQueueDirtyRect, DuiQueueAppend, reinterpret_cast<LPARAM>(control));
  // The timer id is the control's address. Without a fade interval, a full repaint drops the
  // snapshot because nothing will fade it out.
  if (control->fadeInterval != 0) {
    StartWindowTimer(context.window, TimerIdOf(control), static_cast<UINT>(control->fadeInterval));
  } else if (context.fullRepaint != 0) {
    control->fadeSnapshot.reset();
  }
}

UINT_PTR StartWindowTimer(HWND window, UINT_PTR timerId, UINT periodMs) {
  // SetTimer with an existing window and id replaces that timer, so restarting a fade never stacks
  // timers.
  return SetTimer(window, timerId, periodMs, nullptr);
}
