#include "toolkit/controls/dui_caption_button.h"

#include "toolkit/controls/dui_caption_button_sprite.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/paint/dui_paint_context.h"

namespace {

// Fade start values: entering fades the hover picture in over three ticks, a press or release
// over two, leaving and a full repaint over five.
constexpr int EnterStartAlpha = 102;
constexpr int PressStartAlpha = 153;
constexpr int LeaveStartAlpha = 0;
// The host captures the mouse for a control that answers its mouse-down query with 0.
constexpr LRESULT TakeTheMouse = 0;

}  // namespace

DuiControl* DuiCaptionButton::Create(DuiParentRef container, int x, int y, int width, int height, int type,
                                     int isVisible) {
  captionType = type;
  const RectF rectangle{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                        static_cast<float>(height)};
  return DuiControl::Create(container, rectangle, DuiKindCaptionButton, isVisible, 0, std::nullopt,
                            CaptionButtonFadeIntervalMs);
}

int DuiCaptionButton::GetType() { return captionType; }

LRESULT DuiCaptionButton::OnEvent(DuiControl*, UINT event, WPARAM, LPARAM) {
  switch (event) {
    case DuiDestroyed:
      captionType = 0;
      paintedState = CaptionStateNormal;
      break;
    case DuiPaint:
      Paint(CaptionStateNormal, 1, LeaveStartAlpha);
      break;
    case DuiMouseEnter:
      Paint(CaptionStateHover, 0, EnterStartAlpha);
      break;
    case WM_LBUTTONDOWN:
      Paint(CaptionStatePressed, 0, PressStartAlpha);
      break;
    case WM_LBUTTONUP:
      Paint(CaptionStateHover, 0, PressStartAlpha);
      break;
    case DuiMouseLeave:
      Paint(CaptionStateNormal, 0, LeaveStartAlpha);
      break;
    case DuiTimer:
      FadeAlpha(currentAlpha + FadeStep);
      InvalidateArea();
      break;
    case DuiClick:
      if (disabled == 0) OnClick();
      break;
    case DuiMouseDownQuery:
      return TakeTheMouse;
    default:
      break;
  }
  return DuiNotHandled;
}

void DuiCaptionButton::Paint(int state, int force, int startAlpha) {
  if (state == paintedState && force == 0) return;
  FadeAlpha(startAlpha);
  DuiPaintContext context;
  if (BeginControlPaint(this, context, 1)) {
    const RectF source = GetCaptionSpriteRect(hostWindow, captionType, state);
    // No picture or no cell: the button stays empty.
    if (duiCaptionSprite && source.width > 0 && source.height > 0 && context.graphics) {
      DrawImageRect(context.graphics, duiCaptionSprite, context.rect, &source);
    }
  }
  EndControlPaint(this, context);
  paintedState = state;
}

void DuiCaptionButton::OnClick() {
  // A button that never reached a window has nowhere to send its command.
  if (hostWindow == nullptr) return;
  const std::optional<CaptionCommand> command =
      CaptionClickCommand(captionType, IsZoomed(hostWindow) != FALSE, IsIconic(hostWindow) != FALSE);
  if (command) PostMessageW(hostWindow, command->message, command->wparam, 0);
}
