#pragma once
// The one road of every repaint to the screen: dirty rectangles queued at the host,
// composed in order and presented (rectangle by rectangle, or once for a layered window).

#include <windows.h>

#include <functional>
#include <vector>

#include "runtime/gdiplus_api.h"
#include "toolkit/core/dui_messages.h"
#include "toolkit/core/rect_f.h"

class DuiHost;

struct DuiDirtyRect {
  RectF rect;
  int mode = DuiQueueAppend;  // the mode it was added with
};

class DuiRedrawQueue {
 public:
  DuiRedrawQueue();
  virtual ~DuiRedrawQueue() = default;
  // A copy would present into the same window twice over; the host owns exactly one queue.
  DuiRedrawQueue(const DuiRedrawQueue&) = delete;
  DuiRedrawQueue& operator=(const DuiRedrawQueue&) = delete;

  virtual void Init(HWND window, DuiHost* hostRef, Gdiplus::GpGraphics* graphics);
  virtual void Clear();
  virtual void Add(const RectF& rect, int mode = DuiQueueAppend);
  virtual int IsIdle() const;
  virtual void Flush();

  // Entries still waiting, first to be drawn first.
  std::size_t PendingCount() const { return entries.size(); }

  HWND window = nullptr;
  DuiHost* hostRef = nullptr;
  Gdiplus::GpGraphics* graphics = nullptr;
  std::vector<DuiDirtyRect> entries;
  int flushing = 0;
  // How a flush pushes a layered window's whole image: UpdateLayeredWindow unless replaced.
  std::function<void(HWND window, HDC source, SIZE size)> presentLayered;
};
