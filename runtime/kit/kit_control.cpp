/*
 * Implements the base control window. Create makes a child window whose creation parameter is the
 * control object, and the static Procedure binds that window to the object on WM_NCCREATE and
 * unbinds it on WM_NCDESTROY. Messages go first to the subclass's OnMessage, then to built-in
 * painting through the scene, hover tracking, and press, capture and release, which decide when
 * OnClick fires.
 */
#include "runtime/kit/kit_control.h"

#include <windowsx.h>

#include "runtime/kit/window_class.h"

namespace {

constexpr const wchar_t* KitControlClass = L"TqKitControl";

}  // namespace

KitControl::KitControl(KitScene& scene, Text text) : scene_(scene), text_(std::move(text)) {}

KitControl::~KitControl() {
  if (window_) DestroyWindow(window_);
}

bool KitControl::Create(HWND parent, const KitPlace& place) {
  // A control makes its window at most once; a second Create on a live control returns false.
  if (window_ || !RegisterWindowClass(KitControlClass, &KitControl::Procedure)) return false;
  CreateWindowExW(0, KitControlClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                  place.x, place.y, place.width, place.height, parent, nullptr,
                  GetModuleHandleW(nullptr), this);
  // The return of CreateWindowExW is not kept: Procedure sets window_ during WM_NCCREATE, so it is
  // null here only when creation failed.
  if (!window_) return false;
  OnCreated();
  return true;
}

void KitControl::Invalidate() const {
  if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void KitControl::OnClick() {
  if (clickHandler_) clickHandler_();
}

std::optional<LRESULT> KitControl::OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

LRESULT CALLBACK KitControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* control = static_cast<KitControl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(control));
    control->window_ = window;
    control->scene_.Register(window, *control);
  }
  auto* control = reinterpret_cast<KitControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that come before the binding, or for a window no longer bound to this object, get
  // default handling.
  if (!control || control->window_ != window) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    control->scene_.Unregister(window);
    control->window_ = nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return control->HandleMessage(message, wParam, lParam);
}

LRESULT KitControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> result = OnMessage(message, wParam, lParam)) return *result;
  switch (message) {
    case WM_ERASEBKGND:
      // Background erasing is skipped because the scene's buffered WM_PAINT fills the whole client
      // area.
      return 1;
    case WM_PAINT:
      scene_.PaintWindow(window_);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove();
      return 0;
    case WM_MOUSELEAVE:
      hovered_ = false;
      Invalidate();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      pressed_ = true;
      // Capture keeps the release coming to this control even when the pointer has left it.
      SetCapture(window_);
      Invalidate();
      return 0;
    case WM_LBUTTONUP:
      OnLeftButtonUp(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      pressed_ = false;
      Invalidate();
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void KitControl::OnMouseMove() {
  if (hovered_) return;
  hovered_ = true;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof(track);
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = window_;
  TrackMouseEvent(&track);
  Invalidate();
}

void KitControl::OnLeftButtonUp(LPARAM lParam) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  if (GetCapture() == window_) ReleaseCapture();
  RECT client{};
  GetClientRect(window_, &client);
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  Invalidate();
  // A click needs a press on this control and a release inside its client rectangle; releasing
  // outside cancels it.
  if (wasPressed && PtInRect(&client, point)) OnClick();
}
