/*
 * Attaches a DuiHost to an existing top-level window and gives the window its look. Attach checks
 * the window, records the options and strips the system frame. It then registers the host as a
 * window property, creates the back buffers and the redraw queue, and installs SubclassProc. After
 * that it builds the caption and the skin with fades and screen updates held back, and last
 * creates the tooltip window. BuildCaption creates the caption label and buttons from the style
 * bits, and LayoutCaption later places them for the current width.
 */
#include <windows.h>
#include <commctrl.h>

#include "toolkit/animation/dui_animation.h"
#include "toolkit/controls/dui_caption_button.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/colour.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/host/dui_compositor.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_back_buffer.h"
#include "toolkit/paint/dui_text_effects.h"

namespace {

constexpr int DefaultFrameStyle = 7;
// Blur defaults on only for a layered window on an OS major version above 5.
constexpr int LastVersionWithoutBlur = 5;
// These style bits are tried in this order as the buttons are placed from the right; 4, 8 and 16
// are the close, maximize and minimize bits.
constexpr int CaptionButtonTypes[] = {4, 8, 16, 32, 64, 128, 256};
constexpr int CloseButtonType = 4;
constexpr int CloseButtonWidth = 39;
constexpr int CaptionButtonWidth = 28;
constexpr int CaptionButtonTop = 7;
constexpr int CaptionButtonHeight = 19;
// The first row of Attach starts 12 in from the right and steps by the buttons' own widths.
constexpr int FirstRowRightInset = 12;
// LayoutCaption steps every button by 28 and makes room for the wider close button first.
constexpr int LayoutRightInset = 5;
constexpr int LayoutCloseRoom = 12;
constexpr int CaptionLabelTop = 11;
constexpr int CaptionLabelHeight = 18;
constexpr int CaptionLabelLeft = 11;
constexpr int CaptionLabelLeftWithIcon = 29;
// White at alpha 250; the label turns it black over a light skin and keeps the alpha.
constexpr std::uint32_t CaptionTextColor = ColorToArgb(0xFFFFFF, 250);
constexpr int ToolTipMaxWidth = 1024;
constexpr int BlurInsetTopLeft = 6;
constexpr int BlurInsetBottomRight = 5;
constexpr int BlurCorner = 6;
constexpr int DefaultShowDurationMs = 200;
// SetSkin mode that builds the pictures and leaves presenting to the caller.
constexpr int SkinWithoutPresenting = -1;

int DerivedStyle(HWND window, int style) {
  // The icon, text and close bits are always added, and maximize and minimize follow the window's
  // own boxes. For example, style 1024 on a window that has only WS_MINIMIZEBOX gives 1024 | 1 | 2
  // | 4 | 16 = 1047.
  style |= DuiStyleCaptionIcon | DuiStyleCaptionText | DuiStyleCloseButton;
  if (HasWindowStyle(window, WS_MAXIMIZEBOX)) style |= DuiStyleMaximizeButton;
  if (HasWindowStyle(window, WS_MINIMIZEBOX)) style |= DuiStyleMinimizeButton;
  return style;
}

}  // namespace

int DuiHost::Attach(HWND newWindow, const DuiAttachOptions& options) {
  if (newWindow == nullptr || !IsWindow(newWindow) || newWindow == window) return 0;
  // Attached elsewhere already: taking a second window would leak the first one's DC,
  // tooltip and subclassing.
  if (IsAttached()) return 0;
  // One host per window: a second one would find itself through the window property as the
  // procedure it has to pass messages on to, and call itself for ever.
  const DuiHost* present = GetHostRef(newWindow);
  if (present != nullptr && present->window == newWindow && present->IsAttached()) return 0;

  const int chosenLayeredAlpha = options.layeredAlpha.value_or(DuiNotLayered);
  // Resizability defaults to whether the window had a thick frame; this is read before the frame
  // is stripped below.
  const int chosenResizable = options.resizable.value_or(HasWindowStyle(newWindow, WS_THICKFRAME) ? 1 : 0);
  if (options.skinSourceWindow) skinSourceWindow = *options.skinSourceWindow;
  int chosenBlur = 0;
  if (chosenLayeredAlpha != DuiNotLayered) {
    chosenBlur = options.blurBehind.value_or(duiOsMajorVersion > LastVersionWithoutBlur ? 1 : 0);
  }

  window = newWindow;
  layeredAlpha = chosenLayeredAlpha;
  skinLayout = options.skinLayout.value_or(0);
  frameStyle = options.frameStyle.value_or(DefaultFrameStyle);
  resizable = chosenResizable;
  draggable = options.draggable.value_or(1);
  blurBehind = chosenBlur;
  controlFadesEnabled = options.controlFadesEnabled.value_or(1);
  skinMargins = options.skinMargins.value_or(RECT{});

  int chosenStyle = options.style.value_or(0);
  // An explicit style of 0 leaves the system menu alone; an omitted style or any nonzero value
  // adds it.
  if (!options.style || chosenStyle != 0) AddWindowStyle(window, WS_SYSMENU);
  // The style is derived when it is omitted or carries DuiStyleDerive, and DuiStyleDerive stays
  // set in the stored value.
  if (!options.style || (chosenStyle & DuiStyleDerive) != 0) chosenStyle = DerivedStyle(window, chosenStyle);
  style = chosenStyle;

  AddWindowStyle(window, WS_POPUP);
  selfRef = this;
  // The property is read back by core as the host's core view, so it holds that base pointer.
  SetPropA(window, DuiHostProperty, static_cast<DuiControlHost*>(selfRef));
  defaultCursor = duiDefaultCursor;

  // The system frame is removed so the host draws its own border; WS_THICKFRAME is put back at the
  // end for a resizable host.
  RemoveWindowStyle(window, WS_THICKFRAME);
  RemoveWindowStyle(window, WS_DLGFRAME);
  RemoveWindowStyle(window, WS_BORDER);
  if ((style & DuiStyleMinimizeButton) == 0 && HasWindowStyle(window, WS_MINIMIZEBOX)) {
    RemoveWindowStyle(window, WS_MINIMIZEBOX);
  }
  if ((style & DuiStyleMaximizeButton) == 0 && HasWindowStyle(window, WS_MAXIMIZEBOX)) {
    RemoveWindowStyle(window, WS_MAXIMIZEBOX);
  }
  Draggable(draggable);

  RECT outer{};
  GetWindowRect(window, &outer);
  windowSize = DuiWindowSize{outer.right - outer.left, outer.bottom - outer.top};
  windowDC = GetDC(window);
  CreateBackBuffer(windowSize.width, windowSize.height, memoryDC, graphics, memoryBitmap, memoryOldBitmap);
  CreateDibBuffer(windowDC, windowSize.width, windowSize.height, backgroundDC, backgroundBitmap,
                  backgroundOldBitmap);
  if (layeredAlpha != DuiNotLayered) AddWindowStyle(window, WS_EX_LAYERED, true);
  // The queue takes the graphics created just above, so it must be initialised after the back
  // buffer.
  redrawQueue.Init(window, selfRef, graphics);

  // The procedure goes in only after the property is set, because SubclassProc finds its host
  // through that property.
  previousWndProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DuiHost::SubclassProc)));
  procedureInstalled = true;

  // The caption is built without fades and without screen updates.
  const int keptFades = controlFadesEnabled;
  controlFadesEnabled = 0;
  suspended = 1;
  if (style != 0) BuildCaption();
  suspended = 0;
  // This builds the skin pictures without presenting them, and only a layered window is presented
  // right after.
  SetSkin(options.skinImage ? &*options.skinImage : nullptr, options.skinColor, SkinWithoutPresenting);
  if (layeredAlpha != DuiNotLayered) Present();
  // Fades are restored only after the caption and skin are in place, so neither of them fades in.
  controlFadesEnabled = keptFades;

  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  toolTipWindow = CreateWindowExW(0, TOOLTIPS_CLASSW, L"", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The tooltip is made topmost so tips show above the host, and it is placed without being
  // activated.
  SetWindowPos(toolTipWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  toolTipInfo.flags = 0;  // mouse messages are relayed by the window procedure
  toolTipInfo.window = window;
  SendMessageW(toolTipWindow, TTM_SETMAXTIPWIDTH, 0, ToolTipMaxWidth);

  if (resizable != 0) AddWindowStyle(window, WS_THICKFRAME);
  return 1;
}

void DuiHost::BuildCaption() {
  if ((style & DuiStyleCaptionText) != 0) {
    // Width 0 for now: LayoutCaption gives the label its place.
    auto label = std::make_unique<DuiLabel>();
    const DuiLabelOptions look{.caption = GetWindowTextAnsi(window),
                               .textColor = CaptionTextColor,
                               .multiLine = 0,
                               .autoTextColor = 1,
                               .trimming = Gdiplus::StringTrimmingEllipsisCharacter,
                               .textEffect = DuiTextEffectGlow};
    if (label->Create(window, 0, CaptionLabelTop, 0, CaptionLabelHeight, look)) captionLabel = std::move(label);
  }
  captionButtons.clear();
  // Buttons are placed from right to left. In a 400-wide window with close and minimize, close
  // starts at 400 - 12 - 39 = 349 and minimize at 349 - 28 = 321.
  int x = windowSize.width - FirstRowRightInset;
  for (int type : CaptionButtonTypes) {
    if ((style & type) == 0) continue;
    const int width = type == CloseButtonType ? CloseButtonWidth : CaptionButtonWidth;
    x -= width;
    auto button = std::make_unique<DuiCaptionButton>();
    // A button whose Create fails is dropped, so captionButtons can hold fewer buttons than there
    // are style bits.
    if (button->Create(window, x, CaptionButtonTop, width, CaptionButtonHeight, type)) {
      captionButtons.push_back(std::move(button));
    }
  }
}

int DuiHost::Draggable(std::optional<int> value) {
  if (value) draggable = *value;
  return draggable;
}

int DuiHost::FrameStyle(std::optional<int> value) {
  if (value) frameStyle = *value;
  return frameStyle;
}

void DuiHost::LayoutCaption() {
  if (style == 0) return;
  // With close in a 400-wide window, x starts at 400 - 5 - 12 = 383, and the buttons in stored
  // order go to 355, then 327.
  int x = windowSize.width - LayoutRightInset;
  if ((style & DuiStyleCloseButton) != 0) x -= LayoutCloseRoom;
  for (const auto& button : captionButtons) {
    x -= CaptionButtonWidth;
    button->Move(x, CaptionButtonTop, std::nullopt, std::nullopt, 1);
  }
  if ((style & DuiStyleCaptionText) != 0 && captionLabel) {
    const int left = (style & DuiStyleCaptionIcon) != 0 ? CaptionLabelLeftWithIcon : CaptionLabelLeft;
    // The label runs from its left edge to the last button placed. With an icon and that button at
    // 327, its width is 327 - 29 = 298.
    captionLabel->Move(left, CaptionLabelTop, x - left, CaptionLabelHeight, 0);
  }
}

void DuiHost::BorderColor(std::uint32_t color) { borderColor = color; }

void DuiHost::SetFocus(DuiControl* control, int keyboardFlag) {
  if (control == nullptr || control->disabled != 0 || control->visible != 1 || control->focusable != 1 ||
      control->kind == DuiKindCaptionButton || control == focusedControl) {
    return;
  }
  DuiControl* previous = focusedControl;
  // focusedControl is changed before DuiLostFocus is sent, so the losing control finds the new
  // focus both in the field and in lparam.
  focusedControl = control;
  focusCueControl = nullptr;
  if (previous != nullptr) DispatchControlEvent(previous, DuiLostFocus, 0, reinterpret_cast<LPARAM>(control));
  // Only a keyboard focus change shows the focus cue; any other change leaves it cleared.
  if (keyboardFlag != 0) focusCueControl = control;
  DispatchControlEvent(control, DuiGotFocus, 0, reinterpret_cast<LPARAM>(previous));
}

void DuiHost::Present(std::optional<RectF> rect) {
  const RectF area = rect.value_or(
      RectF{0, 0, static_cast<float>(windowSize.width), static_cast<float>(windowSize.height)});
  PresentRect(window, selfRef, area);
}

void DuiHost::Show(int type, std::optional<int> duration) {
  if (type == 0) {
    // With blur, a 300 × 200 window blurs from (6, 6) to (295, 195) before it is shown.
    if (blurBehind != 0) {
      EnableBlurBehind(window, BlurInsetTopLeft, BlurInsetTopLeft, windowSize.width - BlurInsetBottomRight,
                       windowSize.height - BlurInsetBottomRight, BlurCorner, frameStyle);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    return;
  }
  PlayShowAnimation(window, memoryDC, layeredAlpha, type, blurBehind, frameStyle,
                    duration.value_or(DefaultShowDurationMs), animationOutput);
  // After the animation the whole back buffer is presented, so the window ends up showing the
  // current image.
  Present();
}
