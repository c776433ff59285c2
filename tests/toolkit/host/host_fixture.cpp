/*
 * Provides the host test helpers. TestWindow registers one window class; its procedure finds the
 * owning TestWindow through the creation parameter stored in GWLP_USERDATA, logs every message and
 * then calls DefWindowProcW. PlainControl records each event in its own list, and also in a shared
 * log when one is given, and hands DuiComposeRequest to composeHandler. BackBufferPixel reads the
 * host's memory bitmap as a DIB section. RepaintWhole, PumpMessages and the two option builders
 * set up and drive a host during a test.
 */
#include "tests/toolkit/host/host_fixture.h"

#include <algorithm>

#include "tests/support/window_class.h"
using namespace Gdiplus::DllExports;

namespace {

constexpr wchar_t TestWindowClass[] = L"TqHostTestWindow";

// Runs on every TestWindow construction; CS_DBLCLKS is what lets a window of this class receive
// WM_LBUTTONDBLCLK from real input.
void RegisterTestClass() { RegisterTestWindowClass(TestWindowClass, TestWindow::ClassProcedure(), CS_DBLCLKS); }

}  // namespace

WNDPROC TestWindow::ClassProcedure() { return &TestWindow::Procedure; }

TestWindow::TestWindow(DWORD style, int width, int height, const wchar_t* text) {
  RegisterTestClass();
  // this is the creation parameter, so Procedure can store it at WM_NCCREATE; a failed creation
  // leaves window_ null, which Destroy tolerates.
  window_ = CreateWindowExW(0, TestWindowClass, text, style, 10, 10, width, height, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
}

TestWindow::~TestWindow() { Destroy(); }

void TestWindow::Destroy() {
  // IsWindow skips a window that is already gone, for example after a WM_CLOSE that reached
  // DefWindowProcW; clearing window_ makes a later call, and the destructor after an explicit
  // Destroy, do nothing.
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  window_ = nullptr;
}

bool TestWindow::Saw(UINT message) const {
  return std::any_of(log_.begin(), log_.end(), [message](const LoggedMessage& m) { return m.message == message; });
}

LRESULT CALLBACK TestWindow::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Any message that arrives before WM_NCCREATE finds no pointer and is passed on unlogged.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    self->log_.push_back(LoggedMessage{message, wparam, lparam});
    // Clearing the slot at WM_NCDESTROY stops any later message from writing into a TestWindow
    // that may already be destroyed.
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// With a shared log, each event is recorded twice: in ownEvents for EventCount, and in the shared
// list for ordering across controls. Only DuiComposeRequest with a handler set returns anything
// but DuiNotHandled, and then lparam is read as a DuiComposeRecord.
LRESULT PlainControl::OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) {
  ownEvents.push_back(SeenEvent{target, event, wparam, lparam});
  if (log_) log_->push_back(SeenEvent{target, event, wparam, lparam});
  if (event == DuiComposeRequest && composeHandler) {
    return composeHandler(*reinterpret_cast<DuiComposeRecord*>(lparam));
  }
  return DuiNotHandled;
}

DuiControl* PlainControl::CreateFilled(DuiParentRef container, RectF place, std::uint32_t argb, int kind) {
  DuiControl* created = Create(container, place, kind, 1);
  // Fill runs even if Create fails; it does nothing while graphics is empty.
  Fill(argb);
  return created;
}

void PlainControl::Fill(std::uint32_t argb) {
  if (graphics) GdipGraphicsClear(graphics.get(), argb);
}

int PlainControl::EventCount(UINT event) const {
  return static_cast<int>(
      std::count_if(ownEvents.begin(), ownEvents.end(), [event](const SeenEvent& e) { return e.event == event; }));
}

std::uint32_t BackBufferPixel(const DuiHost& host, int x, int y) {
  // GdiFlush makes pending GDI drawing reach the bitmap bits before they are read.
  GdiFlush();
  DIBSECTION section{};
  // A missing bitmap, or one that is not a DIB section, yields a smaller size, and the function
  // returns 0.
  if (GetObjectW(host.memoryBitmap, sizeof(section), &section) != sizeof(section)) return 0;
  const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
  // With height 200 and width 300, the point (20, 20) reads index (200 - 1 - 20) * 300 + 20 =
  // 53720.
  const int height = section.dsBm.bmHeight;
  // Bottom-up rows.
  return bits[static_cast<std::size_t>(height - 1 - y) * section.dsBm.bmWidth + x];
}

std::uint32_t DcPixel(HDC dc, int x, int y) { return GetPixel(dc, x, y); }

void RepaintWhole(DuiHost& host, bool present) {
  // The whole client area, taken from the size the host recorded; present is passed on unchanged.
  RepaintRect(host.window,
              RectF{0, 0, static_cast<float>(host.windowSize.width), static_cast<float>(host.windowSize.height)},
              &host, host.graphics, present);
}

void PumpMessages() {
  // Empties this thread's queue so posted messages are handled before the caller checks results;
  // without TranslateMessage, no WM_CHAR is generated.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

DuiAttachOptions PlainWhiteHost() {
  DuiAttachOptions options;
  options.style = 0;
  // WhiteSkin is a COLORREF, unlike the ARGB Opaque constants.
  options.skinColor = WhiteSkin;
  return options;
}

DuiAttachOptions LayeredWhiteHost() {
  DuiAttachOptions options = PlainWhiteHost();
  // 255 keeps the layered window fully opaque, so back-buffer pixels compare as they do in the
  // plain host.
  options.layeredAlpha = 255;
  return options;
}
