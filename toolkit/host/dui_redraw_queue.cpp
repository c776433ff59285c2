#include "toolkit/host/dui_redraw_queue.h"

#include "toolkit/core/rect_f.h"
#include "toolkit/host/dui_compositor.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_back_buffer.h"

DuiRedrawQueue::DuiRedrawQueue() : presentLayered(PresentLayered) {}

void DuiRedrawQueue::Init(HWND queueWindow, DuiHost* queueHost, Gdiplus::GpGraphics* queueGraphics) {
  window = queueWindow;
  hostRef = queueHost;
  graphics = queueGraphics;
}

void DuiRedrawQueue::Clear() {
  entries.clear();
  flushing = 0;
}

void DuiRedrawQueue::Add(const RectF& rect, int mode) {
  switch (mode) {
    case DuiQueueAppend:
      entries.push_back(DuiDirtyRect{rect, mode});
      break;
    case DuiQueuePrepend:
      entries.insert(entries.begin(), DuiDirtyRect{rect, mode});
      break;
    case DuiQueueRepaintNow:
      RepaintRect(window, rect, hostRef, graphics, true);
      return;
    default:
      break;  // adds nothing, but still flushes what waits
  }
  // A flush further up the stack reads the queue afresh before each entry and draws this one.
  if (flushing == 0) Flush();
}

int DuiRedrawQueue::IsIdle() const { return flushing == 0 ? 1 : 0; }

void DuiRedrawQueue::Flush() {
  flushing = 1;
  const bool layered = hostRef != nullptr && hostRef->layeredAlpha != DuiNotLayered;
  while (!entries.empty()) {
    // Taken off before drawing: whatever the drawing adds in front must not be lost.
    const RectF rect = entries.front().rect;
    entries.erase(entries.begin());
    RepaintRect(window, rect, hostRef, graphics, !layered);
  }
  if (layered && hostRef->suspended == 0) {
    presentLayered(window, hostRef->memoryDC, SIZE{hostRef->windowSize.width, hostRef->windowSize.height});
  }
  flushing = 0;
}
