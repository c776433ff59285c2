/*
 * Finds and closes the message boxes of this thread from a thread timer that the constructor
 * starts every 20 ms and that reaches the closer through the single active pointer. Each tick,
 * Look gathers every box, records the most visible at once, and drops records of windows that no
 * longer exist. The first tick a box is visible, it is described, whileUp runs, and Enter is
 * posted to it. Describe reads the caption and icon from window properties, takes the text from
 * the labels other than the caption label, and lists the button captions in order. A box still
 * there after 500 ticks is reported and destroyed.
 */
#include "tests/assistant/notice_closer.h"

#include <algorithm>
#include <string>

#include "toolkit/controls/dui_button.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/msgbox/dui_message_box_routines.h"

namespace {

constexpr UINT LookPeriodMs = 20;
// Ticks from the first that sees a box until the closer gives up on it.
constexpr int BoxBudgetTicks = 500;
// Only the closer built most recently gets ticks, since the static timer callback can reach no
// object except through this pointer.
NoticeCloser* active = nullptr;

// Shown or not: a box that never shows is one to give up on too.
bool IsMessageBox(HWND window) {
  return reinterpret_cast<INT_PTR>(GetPropA(window, WindowFlagsProperty)) == MessageBoxWindowFlags;
}

BOOL CALLBACK CollectBox(HWND window, LPARAM boxes) {
  if (IsMessageBox(window)) reinterpret_cast<std::vector<HWND>*>(boxes)->push_back(window);
  return TRUE;
}

SeenNotice Describe(HWND box) {
  SeenNotice notice;
  notice.window = box;
  notice.owner = GetWindow(box, GW_OWNER);
  notice.caption = GetWindowTextAnsi(box);
  notice.iconType = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(box, MessageBoxIconProperty)));
  const DuiHost* host = GetHostRef(box);
  const DuiControl* captionLabel = host ? host->captionLabel.get() : nullptr;
  for (DuiControl* c = NextControlOfKind(box, nullptr, DuiKindLabel); c; c = NextControlOfKind(box, c, DuiKindLabel)) {
    if (c != captionLabel) notice.text = static_cast<DuiLabel*>(c)->caption;
  }
  for (DuiControl* c = NextControlOfKind(box, nullptr, DuiKindButton); c; c = NextControlOfKind(box, c, DuiKindButton)) {
    notice.buttons.push_back(static_cast<DuiButton*>(c)->caption);
  }
  return notice;
}

}  // namespace

NoticeCloser::NoticeCloser(NoticeCloserReport report) : report_(report) {
  active = this;
  timer_ = SetTimer(nullptr, 0, LookPeriodMs, Tick);
}

NoticeCloser::~NoticeCloser() {
  KillTimer(nullptr, timer_);
  if (active == this) active = nullptr;
}

void CALLBACK NoticeCloser::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (active) active->Look();
}

void NoticeCloser::Look() {
  std::vector<HWND> boxes;
  EnumThreadWindows(GetCurrentThreadId(), CollectBox, reinterpret_cast<LPARAM>(&boxes));
  const auto shown = std::count_if(boxes.begin(), boxes.end(), [](HWND box) { return IsWindowVisible(box) != 0; });
  mostAtOnce = std::max(mostAtOnce, static_cast<int>(shown));
  // A box pressed once is closing; its handle may come back later for a new box.
  std::erase_if(watched_, [](const WatchedBox& box) { return !IsWindow(box.window); });
  for (HWND box : boxes) {
    auto watched =
        std::find_if(watched_.begin(), watched_.end(), [box](const WatchedBox& w) { return w.window == box; });
    if (watched == watched_.end()) watched = watched_.insert(watched_.end(), WatchedBox{box});
    // With 20 ms ticks, 500 ticks is about 10 seconds from the first tick that saw the box,
    // whether or not Enter was already posted to it.
    if (++watched->ticks > BoxBudgetTicks) {
      GiveUp(*watched);
      continue;
    }
    // Enter is posted once per box; a box not yet shown is left for later ticks.
    if (watched->pressed || !IsWindowVisible(box)) continue;
    watched->pressed = true;
    seen_.push_back(Describe(box));
    if (whileUp) whileUp(box);
    // Posted rather than sent, so the box handles Enter in its own loop after whileUp has
    // returned.
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
  }
}

void NoticeCloser::GiveUp(const WatchedBox& box) {
  const Text what = box.pressed ? "did not close on Enter" : "never showed";
  report_("the message box \"" + GetWindowTextAnsi(box.window) + "\" " + what + " within " +
          std::to_string(BoxBudgetTicks) + " ticks of " + std::to_string(LookPeriodMs) + " ms; destroyed it");
  DestroyWindow(box.window);
}
