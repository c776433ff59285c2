#include "tests/assistant/notice_closer.h"

#include <algorithm>

#include "toolkit/controls/dui_button.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/msgbox/dui_message_box_routines.h"

namespace {

constexpr UINT LookPeriodMs = 20;
NoticeCloser* active = nullptr;

bool IsMessageBox(HWND window) {
  return IsWindowVisible(window) &&
         reinterpret_cast<INT_PTR>(GetPropA(window, WindowFlagsProperty)) == MessageBoxWindowFlags;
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

NoticeCloser::NoticeCloser() {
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
  mostAtOnce = std::max(mostAtOnce, static_cast<int>(boxes.size()));
  // A box pressed once is closing; its handle may come back later for a new box.
  std::erase_if(pressed_, [](HWND box) { return !IsWindow(box); });
  for (HWND box : boxes) {
    if (std::find(pressed_.begin(), pressed_.end(), box) != pressed_.end()) continue;
    pressed_.push_back(box);
    seen_.push_back(Describe(box));
    if (whileUp) whileUp(box);
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 1);
  }
}
