#pragma once
// Closes every message box of this thread the way a user would, by pressing its button with
// Enter, and notes what each one showed. It works from a thread timer, which the boxes' own
// loops dispatch, so it reaches boxes that block the test's code. A box still there after a
// budget of ticks (it never showed, or Enter did not close it) is reported and destroyed, so
// that no test waits for it until the test runner's limit.

#include <windows.h>

#include <vector>

#include "runtime/text.h"

struct SeenNotice {
  HWND window = nullptr;
  HWND owner = nullptr;
  Text caption;
  Text text;
  int iconType = 0;
  std::vector<Text> buttons;
};

// Told what went wrong with a box the closer gave up on.
using NoticeCloserReport = void (*)(const Text& what);

class NoticeCloser {
 public:
  explicit NoticeCloser(NoticeCloserReport report);
  ~NoticeCloser();
  NoticeCloser(const NoticeCloser&) = delete;
  NoticeCloser& operator=(const NoticeCloser&) = delete;

  const std::vector<SeenNotice>& seen() const { return seen_; }
  // Called on each tick while a box is up, before it is closed; the default does nothing.
  void (*whileUp)(HWND box) = nullptr;
  // The most boxes standing at once.
  int mostAtOnce = 0;

 private:
  struct WatchedBox {
    HWND window = nullptr;
    int ticks = 0;
    bool pressed = false;
  };
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void Look();
  void GiveUp(const WatchedBox& box);
  NoticeCloserReport report_;
  UINT_PTR timer_ = 0;
  std::vector<SeenNotice> seen_;
  std::vector<WatchedBox> watched_;
};
