// The host's window procedure: every message that reaches an attached window, answered or
// handed to the host part that deals with it, then passed on to the window's own procedure.
#include "toolkit/host/dui_host.h"

#include <algorithm>

#include "toolkit/animation/dui_animation.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/host/dui_compositor.h"
#include "toolkit/host/dui_host_tooltip.h"
#include "toolkit/host/dui_input_support.h"
#include "toolkit/paint/dui_back_buffer.h"

namespace {

// Byte limit of GetWindowTextAnsi's result; a longer text is cut at a character boundary at or
// below it.
constexpr int MaxWindowTextBytes = 255;
// A maximised host reaches 7 pixels past each side of the work area.
constexpr int MaximizedOverhang = 7;
constexpr int PlainHostMinWidth = 20;
constexpr int PlainHostMinHeight = 20;
// Width per caption button, the close button's extra width and the rest of a captioned host's
// minimum width, added up in FillMinMaxInfo.
constexpr int CaptionButtonStep = 28;
constexpr int CloseButtonExtra = 11;
constexpr int CaptionMinWidthRest = 35;
constexpr int CaptionHostMinHeight = 40;

// Asks for one WM_MOUSELEAVE when the mouse leaves the window and returns whether the request was
// accepted. The request lapses once the leave arrives.
bool TrackMouseLeave(HWND window, DWORD flags) {
  TRACKMOUSEEVENT request{};
  request.cbSize = sizeof(request);
  request.dwFlags = flags;
  request.hwndTrack = window;
  request.dwHoverTime = 0;
  return TrackMouseEvent(&request) != FALSE;
}

}  // namespace

// Returns the window text as GBK, at most 255 bytes. The wide buffer is cut to what GetWindowTextW
// copied, so a shorter copy leaves no zeros behind.
Text GetWindowTextAnsi(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  const int copied = GetWindowTextW(window, wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(std::max(copied, 0)));
  Text text = WideToGbk(wide);
  if (text.size() > MaxWindowTextBytes) {
    std::size_t cut = 0;
    // Whole characters only, as the ANSI text call cuts: no lead byte alone at the end.
    while (cut < MaxWindowTextBytes) {
      // Example: a 300-byte text whose byte 254 is a lead byte. The cut reaches 254, the two-byte
      // step would end at 256, so the loop stops and 254 bytes are kept.
      const std::size_t step = IsGbkLeadByte(static_cast<unsigned char>(text[cut])) ? 2 : 1;
      if (cut + step > MaxWindowTextBytes) break;
      cut += step;
    }
    text.resize(cut);
  }
  return text;
}


DuiHost* GetHostRef(HWND window) { return AsHost(GetControlHost(window)); }

// The host gets messages only while the window is its own and its procedure is installed.
// Otherwise the default procedure answers, not the previous one.
LRESULT CALLBACK DuiHost::SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DuiHost* host = GetHostRef(window);
  if (host == nullptr || host->window != window || !host->procedureInstalled) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return host->WndProc(message, wparam, lparam);
}

// Hands the message to the procedure that was on the window before the host's, or to the default
// procedure when there was none.
LRESULT DuiHost::PassOn(UINT message, WPARAM wparam, LPARAM lparam) {
  if (previousWndProc == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return CallWindowProcW(previousWndProc, window, message, wparam, lparam);
}

LRESULT DuiHost::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // An onMessage routine sees every message first. Any answer other than DuiNotHandled is returned
  // as it is, and the host does nothing more with the message.
  if (onMessage) {
    const LRESULT answer = onMessage(window, message, wparam, lparam);
    if (answer != DuiNotHandled) return answer;
  }
  switch (message) {
    case WM_DESTROY:
      OnDestroy(window);
      break;
    case WM_SIZE:
      OnSize(window, wparam, lparam);
      break;
    case WM_ACTIVATE:
      // Losing activation ends a press in progress: capture is released and the pressed control
      // forgotten, so no later release is matched to it.
      if (wparam == 0 && mouseCaptured != 0) {
        ReleaseCapture();
        mouseCaptured = 0;
        pressedControl = nullptr;
      }
      break;
    case WM_SETTEXT:
      if ((style & DuiStyleCaptionText) != 0) {
        if (captionLabel) {
          const auto* text = reinterpret_cast<const wchar_t*>(lparam);
          captionLabel->Caption(text ? WideToGbk(text) : Text());
        }
      }
      // Answered here and never passed on, whether or not there is a caption label.
      return 1;
    case WM_PAINT:
      OnHostPaint(window, windowDC, memoryDC);
      break;
    case WM_CLOSE:
      // The close animation plays and the window is hidden before WM_CLOSE goes on to the window's
      // own procedure.
      PlayCloseAnimation(window, memoryDC, layeredAlpha, closeAnimation, blurBehind, frameStyle, animationOutput);
      ShowWindow(window, SW_HIDE);
      break;
    case WM_SETCURSOR:
      // Acts only when the cursor is over the host window itself. Returning 1 stops any further
      // cursor choice for this message.
      if (reinterpret_cast<HWND>(wparam) != window) break;
      SetCursor(hoverControl != nullptr && hoverControl->cursor != nullptr ? hoverControl->cursor : defaultCursor);
      return 1;
    case WM_GETMINMAXINFO:
      // Not passed on, so the sizes set here are the ones that count.
      FillMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lparam));
      return 0;
    case WM_STYLECHANGED:
      if (HasWindowStyle(window, WS_DLGFRAME)) RemoveWindowStyle(window, WS_DLGFRAME);
      if (HasWindowStyle(window, WS_BORDER)) RemoveWindowStyle(window, WS_BORDER);
      break;
    case WM_NCCALCSIZE:
      if (wparam == 1) return 1;  // the client area is the whole window
      break;
    case WM_NCACTIVATE:
      // Answered without the default procedure, so it never draws a non-client frame on activation
      // changes.
      return 1;
    case WM_KEYDOWN:
      OnKeyDown(message, wparam, lparam);
      break;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_IME_COMPOSITION:
    case WM_COMMAND:
    case WM_MOUSEWHEEL:
      DispatchControlEvent(focusedControl, message, wparam, lparam);
      break;
    case WM_SYSKEYDOWN:
      OnSysKeyDown(wparam, lparam);
      break;
    case WM_TIMER:
      OnTimer(wparam, lparam);
      break;
    case WM_MOUSEMOVE:
      RelayMouseToToolTip(toolTipWindow, window, message, wparam, lparam);
      // The low bit means a leave request is pending, so one request is made per stay in the
      // window. WM_MOUSELEAVE clears the bit.
      if ((trackingMouseLeave & 1) == 0) trackingMouseLeave = TrackMouseLeave(window, TME_LEAVE) ? 1 : 0;
      OnMouse(message, wparam, lparam);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      RelayMouseToToolTip(toolTipWindow, window, message, wparam, lparam);
      OnMouse(message, wparam, lparam);
      break;
    case WM_LBUTTONDBLCLK:
      // The second press of a double-click comes back as a left press marked by its wparam.
      SendMessageW(window, WM_LBUTTONDOWN, DuiDoubleClickFlag, lparam);
      return 0;
    case WM_MOUSELEAVE:
      trackingMouseLeave = 0;
      if (DuiControl* left = hoverControl) {
        DispatchControlEvent(left, DuiMouseLeave, wparam, lparam);
        // The leave handler may have freed the control: the routine then hears of no control.
        left = ControlStillOn(*this, left);
        if (onMouseLeave) onMouseLeave(window, left, 0, 0, RoutineKind(left));
        hoverControl = nullptr;
      }
      ReleaseCapture();
      break;
    case DuiFocusRequest:
      // The control arrives as an address in lparam and is used only when it is alive and on this
      // host.
      if (DuiControl* control = ControlStillOn(*this, reinterpret_cast<const void*>(lparam))) SetFocus(control, 0);
      break;
    case DuiRegisterAccelerator: {
      DuiControl* control = ControlStillOn(*this, reinterpret_cast<const void*>(wparam));
      // The answer is RegisterAccelerator's result, or 0 when the control in wparam is gone.
      return control ? RegisterAccelerator(control, static_cast<int>(lparam)) : 0;
    }
    case DuiPresent:
      PresentLayered(window, memoryDC, SIZE{windowSize.width, windowSize.height});
      break;
    case DuiRepaintControl:
      if (DuiControl* control = ControlStillOn(*this, reinterpret_cast<const void*>(lparam))) {
        DispatchControlEvent(control, DuiPaint, 0, 0);
      }
      break;
    case DuiQueueDirtyRect: {
      // Posted as well as sent: the control is looked up and its rectangle read on arrival.
      const int mode = static_cast<int>(wparam);
      if (DuiControl* control = ControlStillOn(*this, reinterpret_cast<const void*>(lparam))) QueueDirtyRect(control->rect, mode);
      // A repaint done at once is answered with 0; the other modes go on to the window's own
      // procedure.
      if (mode == DuiQueueRepaintNow) return 0;
      break;
    }
    case DuiRepaintRects:
      // Sent by a control's Move: the control is looked up, then its old and new place are read.
      if (DuiControl* control = ControlStillOn(*this, reinterpret_cast<const void*>(lparam)); control && suspended == 0) {
        const RectF oldPlace = control->previousRect;
        const RectF newPlace = control->rect;
        RepaintRect(window, oldPlace, this, graphics, true);
        RepaintRect(window, newPlace, this, graphics, true);
      }
      return 0;
    case DuiForwardToControl:
    case DuiForwardToControl2:
      if (DuiControl* control = ControlStillOn(*this, reinterpret_cast<const void*>(lparam))) {
        DispatchControlEvent(control, message, 0, static_cast<LPARAM>(wparam));
      }
      return 0;
    default:
      break;
  }
  // No waiting for the redraw queue: a message sent from inside a flush must not hang.
  return PassOn(message, wparam, lparam);
}

// Example: a 1920 by 1040 work area at the origin gives a maximised size of 1934 by 1054, placed
// at (-7, -7). With two caption buttons and the close-button style, the minimum width is 1 + 56 +
// 11 + 35 = 103.
void DuiHost::FillMinMaxInfo(MINMAXINFO* info) const {
  if (info == nullptr) return;
  WorkArea area;
  GetWorkArea(area);
  info->ptMaxSize.x = area.width + 2 * MaximizedOverhang;
  info->ptMaxSize.y = area.height + 2 * MaximizedOverhang;
  info->ptMaxPosition.x = area.left - MaximizedOverhang;
  info->ptMaxPosition.y = area.top - MaximizedOverhang;
  if (style == 0) {
    info->ptMinTrackSize.x = 1 + PlainHostMinWidth;
    info->ptMinTrackSize.y = PlainHostMinHeight;
    return;
  }
  const int buttons = static_cast<int>(captionButtons.size());
  const int closeExtra = (style & DuiStyleCloseButton) != 0 ? CloseButtonExtra : 0;
  info->ptMinTrackSize.x = 1 + CaptionButtonStep * buttons + closeExtra + CaptionMinWidthRest;
  info->ptMinTrackSize.y = CaptionHostMinHeight;
}

// Add may draw at once or flush the queue. The rectangle is copied first, so it stays fixed even
// if that drawing moves or frees its control.
void DuiHost::QueueDirtyRect(const RectF& rect, int mode) {
  const RectF copy = rect;
  redrawQueue.Add(copy, mode);
}

