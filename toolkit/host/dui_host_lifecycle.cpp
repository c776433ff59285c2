// The host's lifecycle on its window: created and registered, resized (new buffers, the skin
// drawn again), its timers (the skin cross-fade, the controls' own) and the release of
// everything at the window's end.
#include <algorithm>

#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/live_objects.h"
#include "toolkit/host/dui_compositor.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/host/dui_host_tooltip.h"
#include "toolkit/host/dui_input_support.h"
#include "toolkit/paint/dui_back_buffer.h"

namespace {

constexpr int CrossFadeStep = 51;
constexpr int FullAlpha = 255;

}  // namespace

DuiHost::DuiHost() { RegisterLiveHost(this); }

DuiHost::~DuiHost() {
  if (IsAttached()) OnDestroy(window);
  UnregisterLiveHost(this);
}

void DeleteRegion(Gdiplus::GpRegion*& region) {
  if (region != nullptr) Gdiplus::DllExports::GdipDeleteRegion(region);
  region = nullptr;
}

void DuiHost::OnDestroy(HWND hostWindow) {
  if (previousWndProc == nullptr || !procedureInstalled) return;
  suspended = 1;
  // Put the old procedure back only while ours is the installed one: someone who subclassed
  // after us keeps their place in the chain.
  if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hostWindow, GWLP_WNDPROC)) == &DuiHost::SubclassProc) {
    SetWindowLongPtrW(hostWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousWndProc));
  }
  // A skin cross-fade still running has its timer and buffer to give back.
  KillTimer(hostWindow, reinterpret_cast<UINT_PTR>(selfRef));
  FreeDibBuffer(fadeDC, fadeBitmap, fadeOldBitmap);
  redrawQueue.Clear();
  DestroyControlChain(firstControl);
  DeleteRegion(clipRegion);
  // A borrowed image stays with the host that lent it.
  DisposeImage(ownSkinImage, skinImageMemory);
  if (toolTipWindow != nullptr) {
    SendToolTipTool(toolTipWindow, TTM_DELTOOLW, toolTipInfo);
    DestroyWindow(toolTipWindow);
    toolTipWindow = nullptr;
  }
  if (mouseCaptured != 0 || trackingMouseLeave != 0) {
    mouseCaptured = 0;
    trackingMouseLeave = 0;
    ReleaseCapture();
  }
  pressedControl = nullptr;
  focusedControl = nullptr;
  hoverControl = nullptr;
  focusCueControl = nullptr;
  toolTipControl = nullptr;
  lastControl = nullptr;
  firstControl = nullptr;
  style = 0;
  FreeBackBuffer(memoryDC, graphics, memoryBitmap, memoryOldBitmap);
  FreeDibBuffer(backgroundDC, backgroundBitmap, backgroundOldBitmap);
  if (windowDC != nullptr) ReleaseDC(hostWindow, windowDC);
  windowDC = nullptr;
  accelerators.clear();
  captionButtons.clear();
  RemovePropA(hostWindow, DuiHostProperty);
  procedureInstalled = false;
  suspended = 0;
}

void DuiHost::ForgetControl(DuiControl* control) {
  if (focusedControl == control) focusedControl = nullptr;
  if (focusCueControl == control) focusCueControl = nullptr;
  if (hoverControl == control) hoverControl = nullptr;
  // A capture in progress runs on to its release, which then clicks nothing.
  if (pressedControl == control) pressedControl = nullptr;
  // An entry left behind would click whatever control is made at the same address later.
  std::erase_if(accelerators, [control](const DuiAccelerator& entry) { return entry.control == control; });
  if (toolTipControl == control) {
    SendToolTipTool(toolTipWindow, TTM_DELTOOLW, toolTipInfo);
    toolTipControl = nullptr;
  }
}

void DuiHost::OnSize(HWND hostWindow, WPARAM wparam, LPARAM) {
  if (wparam == SIZE_MINIMIZED) return;
  RECT outer{};
  GetWindowRect(hostWindow, &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  if (width == windowSize.width && height == windowSize.height) return;
  windowSize = DuiWindowSize{width, height};
  if (onResize) onResize(hostWindow, width, height);
  CreateBackBuffer(width, height, memoryDC, graphics, memoryBitmap, memoryOldBitmap);
  CreateDibBuffer(windowDC, width, height, backgroundDC, backgroundBitmap, backgroundOldBitmap);
  SetSkin(nullptr, skinColor, 0);
}

void DuiHost::OnTimer(UINT_PTR timerId, LPARAM lparam) {
  if (timerId != reinterpret_cast<UINT_PTR>(selfRef) || selfRef == nullptr) {
    // Other timers belong to controls of this host; anything else is not ours to touch.
    if (DuiControl* control = ControlStillOn(*this, reinterpret_cast<const void*>(timerId))) {
      DispatchControlEvent(control, DuiTimer, timerId, lparam);
    }
    return;
  }
  StepSkinCrossFade(timerId);
}

void DuiHost::StepSkinCrossFade(UINT_PTR timerId) {
  const int width = windowSize.width;
  const int height = windowSize.height;
  const SIZE size{width, height};
  const bool layered = layeredAlpha != DuiNotLayered;
  HDC target = windowDC;
  if (layered) {
    target = fadeDC;
    PresentLayered(window, fadeDC, size);
  }
  if (fadeAlpha < FullAlpha) {
    fadeAlpha = std::min(fadeAlpha + CrossFadeStep, FullAlpha);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(fadeAlpha), 0};
    GdiAlphaBlend(target, 0, 0, width, height, memoryDC, 0, 0, width, height, blend);
    return;
  }
  KillTimer(window, timerId);
  FreeDibBuffer(fadeDC, fadeBitmap, fadeOldBitmap);
  if (layered) PresentLayered(window, memoryDC, size);
  suspended = 0;
  RepaintRect(window, RectF{0, 0, static_cast<float>(width), static_cast<float>(height)}, selfRef, graphics, true);
}
