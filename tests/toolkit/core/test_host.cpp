/*
 * Creates a hidden popup window of a private class and hangs a DuiHost on it through the
 * DuiHostProperty window property and the live-host registry, as an attached host would be found.
 * The constructor passes the TestHost as the creation parameter, and WindowProc stores it in
 * GWLP_USERDATA on WM_NCCREATE so that later messages reach it. Messages in the toolkit range are
 * logged and answered with 0, and TakeMessages pumps the queue before handing the log over. The
 * destructor unregisters the host and removes the property before destroying the window.
 */
#include "test_host.h"

#include "tests/support/window_class.h"
#include "toolkit/core/dui_window.h"

namespace {

constexpr wchar_t TestHostClass[] = L"TqTestHostWindow";
// Messages from this value up to, but not including, WM_APP count as toolkit messages and are
// logged. Every other message goes to DefWindowProcW.
constexpr UINT FirstToolkitMessage = 10240;

}  // namespace

TestHost::TestHost() : host_(std::make_unique<DuiHost>()) {
  RegisterTestWindowClass(TestHostClass, WindowProc);
  window_ = CreateWindowExW(0, TestHostClass, L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  host_->window = window_;
  // selfRef points at the host itself, the same value an attach sets.
  host_->selfRef = host_.get();
  SetPropA(window_, DuiHostProperty, host_.get());
  RegisterLiveHost(host_.get());
}

TestHost::~TestHost() {
  UnregisterLiveHost(host_.get());
  RemovePropA(window_, DuiHostProperty);
  DestroyWindow(window_);
  // The host's window field is cleared once the window is destroyed.
  host_->window = nullptr;
}

LRESULT CALLBACK TestHost::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // WM_NCCREATE is the first point at which the creation parameter is available. Messages that
  // arrive before it find GWLP_USERDATA still zero and only get default handling.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<TestHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self && message >= FirstToolkitMessage && message < WM_APP) {
    self->messages_.push_back(LoggedMessage{message, wparam, lparam});
    // A logged message is answered here and never passed to DefWindowProcW.
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void TestHost::Pump() {
  // Only messages queued for this window are removed and dispatched. Messages for other windows
  // stay in the queue.
  MSG message;
  while (PeekMessageW(&message, window_, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

std::vector<LoggedMessage> TestHost::TakeMessages() {
  Pump();
  std::vector<LoggedMessage> taken;
  // Swapping hands the whole log to the caller and leaves messages_ empty for the next call.
  taken.swap(messages_);
  return taken;
}

std::vector<DuiControl*> ChainFrom(DuiControl* first, DuiControl* expectedLast) {
  std::vector<DuiControl*> chain;
  DuiControl* previous = nullptr;
  for (DuiControl* control = first; control; control = control->nextSibling) {
    EXPECT_EQ(control->prevSibling, previous);
    chain.push_back(control);
    previous = control;
    // A chain longer than 100 controls is taken as a cycle and cut off, so the loop always ends.
    if (chain.size() > 100) break;  // a cycle
  }
  EXPECT_EQ(previous, expectedLast);
  return chain;
}
