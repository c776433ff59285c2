#pragma once
// The one road of every repaint to the screen: dirty rectangles queued at the host,
// composed in order and presented (rectangle by rectangle, or once for a layered window).

#include <windows.h>

#include <vector>

#include "runtime/gdiplus_api.h"

struct RectF;
class DuiHost;

// Queue modes (wparam of DuiQueueDirtyRect).
inline constexpr int DuiQueueAppend = 0;
inline constexpr int DuiQueueRepaintNow = 1;
inline constexpr int DuiQueuePrepend = 2;

struct DuiDirtyRect;

class DuiRedrawQueue {
 public:
  DuiRedrawQueue();
  ~DuiRedrawQueue();
  // A copy would present into the same window twice over; the host owns exactly one queue.
  DuiRedrawQueue(const DuiRedrawQueue&) = delete;
  DuiRedrawQueue& operator=(const DuiRedrawQueue&) = delete;

  virtual void Init(HWND window, DuiHost* hostRef, Gdiplus::GpGraphics* graphics);
  virtual void Clear();
  virtual void Add(const RectF& rect, int mode = DuiQueueAppend);
  virtual int IsIdle() const;
  virtual void Flush();

  // Entries still waiting, first to be drawn first.
  std::size_t PendingCount() const;

  HWND window = nullptr;
  DuiHost* hostRef = nullptr;
  Gdiplus::GpGraphics* graphics = nullptr;
  std::vector<DuiDirtyRect> entries;
  int flushing = 0;
};
