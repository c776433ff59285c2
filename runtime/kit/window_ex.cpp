/*
 * Implements the skinned frame of the scene's top window. Painting stretches the skin once per
 * client size into a cached bitmap and copies only the requested part, adding the caption and
 * title buttons only when that part reaches the title bar. Mouse messages track which title button
 * is hovered and which is pressed. A press acts only when the mouse button is released over the
 * same title button, with capture held in between.
 */
#include "runtime/kit/window_ex.h"

#include <windowsx.h>

namespace {

constexpr int ButtonWidth = 28;
constexpr int ButtonHeight = 20;
constexpr int ButtonTop = 3;
constexpr int ButtonMargin = 4;
constexpr int ButtonGap = 2;
constexpr float CaptionLeft = 10;

// Index into a title button's strip: a state's picture starts at the state times a third of the
// strip's width.
enum ButtonState { Normal = 0, Hover = 1, Pressed = 2 };

}  // namespace

WindowEx::WindowEx(KitScene& scene, Text caption, const FrameSkin& skin)
    : scene_(scene),
      caption_(std::move(caption)),
      background_(skin.background),
      closeButton_(skin.closeButton),
      minimizeButton_(skin.minimizeButton) {}

RECT WindowEx::TitleButtonRect(TitleButton button, int clientWidth) {
  // Buttons hang from the right edge with close rightmost: in a client 400 wide, close covers x
  // 368 to 396 and minimize x 338 to 366, both from y 3 to 23.
  const int closeLeft = clientWidth - ButtonMargin - ButtonWidth;
  const int left = button == TitleButton::Close ? closeLeft : closeLeft - ButtonGap - ButtonWidth;
  return RECT{left, ButtonTop, left + ButtonWidth, ButtonTop + ButtonHeight};
}

WindowEx::TitleButton WindowEx::TitleButtonAt(POINT point, int clientWidth) {
  // A point outside both rectangles gives None, including points on their right and bottom edges,
  // which PtInRect excludes.
  for (TitleButton button : {TitleButton::Close, TitleButton::Minimize}) {
    const RECT rect = TitleButtonRect(button, clientWidth);
    if (PtInRect(&rect, point)) return button;
  }
  return TitleButton::None;
}

int WindowEx::ClientWidth() const {
  RECT client{};
  GetClientRect(scene_.TopWindow(), &client);
  // GetClientRect always reports left as 0, so right is the width.
  return client.right;
}

Gdiplus::Bitmap* WindowEx::ScaledBackground(int width, int height) const {
  if (!background_.IsLoaded() || width <= 0 || height <= 0) return nullptr;
  // Reuses the cached stretch while the size matches; a resize builds a new one at the new size
  // and drops the old one.
  if (scaledBackground_ && static_cast<int>(scaledBackground_->GetWidth()) == width &&
      static_cast<int>(scaledBackground_->GetHeight()) == height)
    return scaledBackground_.get();
  auto scaled = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppPARGB);
  Gdiplus::Graphics graphics(scaled.get());
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
  // Half a pixel in from the picture's edges, so stretching does not fade them out.
  graphics.DrawImage(background_.Get(), Gdiplus::RectF(0, 0, static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height)),
                     0.5f, 0.5f, static_cast<Gdiplus::REAL>(background_.Width() - 1),
                     static_cast<Gdiplus::REAL>(background_.Height() - 1), Gdiplus::UnitPixel);
  scaledBackground_ = std::move(scaled);
  return scaledBackground_.get();
}

void WindowEx::PaintBackground(Gdiplus::Graphics& graphics, float width, float height, const RECT& area) const {
  const Gdiplus::Rect part(area.left, area.top, area.right - area.left, area.bottom - area.top);
  // width and height are the whole client size, so the cache always holds the full stretched skin
  // whatever part is asked for; without a skin, or with an empty size, a plain fill is used
  // instead.
  if (Gdiplus::Bitmap* skin = ScaledBackground(static_cast<int>(width), static_cast<int>(height))) {
    // Only the part asked for: each control repaints just what lies beneath it.
    graphics.DrawImage(skin, part, part.X, part.Y, part.Width, part.Height, Gdiplus::UnitPixel);
  } else {
    Gdiplus::SolidBrush plain{Gdiplus::Color(kit_look::BackgroundWithoutSkin)};
    graphics.FillRectangle(&plain, part);
  }
  // A part wholly below the title bar needs no caption or buttons; a part that reaches into it
  // redraws them in full.
  if (area.top >= TitleBarHeight) return;
  // The caption is laid out in the left half of the title bar, away from the buttons.
  DrawKitText(graphics, caption_, scene_.Fonts().Bold(), kit_look::CaptionText,
              Gdiplus::RectF(CaptionLeft, 0, width / 2, static_cast<Gdiplus::REAL>(TitleBarHeight)),
              TextAlign::Left);
  const int clientWidth = static_cast<int>(width);
  PaintTitleButton(graphics, minimizeButton_, TitleButton::Minimize, clientWidth);
  PaintTitleButton(graphics, closeButton_, TitleButton::Close, clientWidth);
}

void WindowEx::PaintTitleButton(Gdiplus::Graphics& graphics, const KitPicture& strip, TitleButton button,
                                int clientWidth) const {
  if (!strip.IsLoaded()) return;
  // Pressed wins over hover.
  const ButtonState state = pressed_ == button ? Pressed : hovered_ == button ? Hover : Normal;
  const RECT rect = TitleButtonRect(button, clientWidth);
  // Each strip holds three equal states: a strip 84 wide has 28-pixel states, and hover takes
  // source x 28 to 56, scaled into the 28 by 20 button.
  const int stateWidth = strip.Width() / 3;
  graphics.DrawImage(strip.Get(), Gdiplus::Rect(rect.left, rect.top, ButtonWidth, ButtonHeight),
                     state * stateWidth, 0, stateWidth, strip.Height(), Gdiplus::UnitPixel);
}

void WindowEx::SetHovered(TitleButton button) {
  // Repaints only when the hovered button changes, not on every mouse move.
  if (hovered_ == button) return;
  hovered_ = button;
  InvalidateRect(scene_.TopWindow(), nullptr, FALSE);
}

void WindowEx::Press(TitleButton button) {
  HWND top = scene_.TopWindow();
  if (button == TitleButton::Close) {
    // Close is posted, so it is handled after the current button-up message returns.
    PostMessageW(top, WM_CLOSE, 0, 0);
  } else if (button == TitleButton::Minimize) {
    ShowWindow(top, SW_MINIMIZE);
  }
}

std::optional<LRESULT> WindowEx::OnTopWindowMessage(UINT message, WPARAM, LPARAM lParam) {
  HWND top = scene_.TopWindow();
  switch (message) {
    case WM_NCHITTEST: {
      POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // Hit-test coordinates arrive in screen space.
      ScreenToClient(top, &point);
      const bool onTitleBar = point.y >= 0 && point.y < TitleBarHeight;
      // On the title bar but off the buttons, the window reports caption, so the system drags it;
      // elsewhere, buttons included, default hit testing applies and the mouse messages below
      // arrive.
      if (onTitleBar && TitleButtonAt(point, ClientWidth()) == TitleButton::None) return HTCAPTION;
      return std::nullopt;
    }
    case WM_MOUSEMOVE: {
      // Leave tracking ends after each WM_MOUSELEAVE, so it is requested only when not active; a
      // failed request is tried again on the next move.
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof(track);
        track.dwFlags = TME_LEAVE;
        track.hwndTrack = top;
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
      }
      SetHovered(TitleButtonAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, ClientWidth()));
      return 0;
    }
    case WM_MOUSELEAVE:
      // Leaving the window clears hover and lets the next move request tracking again.
      trackingLeave_ = false;
      SetHovered(TitleButton::None);
      return 0;
    case WM_LBUTTONDOWN: {
      // Remembers the button under the press; a press on neither button takes no capture.
      pressed_ = TitleButtonAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, ClientWidth());
      if (pressed_ != TitleButton::None) {
        // Capture keeps WM_LBUTTONUP coming here even when the mouse is released outside the
        // window.
        SetCapture(top);
        InvalidateRect(top, nullptr, FALSE);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      // pressed_ is cleared first, so the repaint shows the normal state even when the click is
      // cancelled.
      const TitleButton pressed = pressed_;
      pressed_ = TitleButton::None;
      if (pressed == TitleButton::None) return 0;
      if (GetCapture() == top) ReleaseCapture();
      InvalidateRect(top, nullptr, FALSE);
      // The button acts only if released over the same button; dragging off it cancels the click.
      if (TitleButtonAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, ClientWidth()) == pressed)
        Press(pressed);
      return 0;
    }
    default:
      return std::nullopt;
  }
}
