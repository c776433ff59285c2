/*
 * Shows a message box and runs its own message loop until the window is gone, then returns the
 * code of the chosen button. DuiMessageBox fills defaults into the caller's options and places the
 * box over the owner or the work area. It attaches a host with a custom look, the owner's look or
 * a default look, then measures the text and grows the box to fit. Each button gets a tag that
 * holds the address of the local resultCell together with its code. Afterwards the window is
 * destroyed before the label, the buttons and the host are released.
 */
#include "toolkit/msgbox/dui_message_box.h"

#include <algorithm>
#include <memory>

#include "toolkit/controls/dui_button.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/gdiplus_text.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/msgbox/dui_message_box_routines.h"

namespace {

constexpr int DefaultHostStyle = DuiStyleCaptionText | DuiStyleCloseButton;
constexpr std::uint32_t DefaultLookSkinColor = 0xFF8800;
constexpr int DefaultLookAlpha = 210;
constexpr int LastVersionWithoutBlur = 5;
constexpr int WithoutKeyboardCue = 0;

int Truncated(float value) { return static_cast<int>(value); }

MessageBoxPlacement PlacementFor(HWND owner, bool centreOnOwner) {
  RECT ownerRect{};
  // The box centres on the owner only when asked to and when the owner is a live window whose
  // rectangle can be read; otherwise it centres on the work area.
  if (centreOnOwner && owner != nullptr && IsWindow(owner) && GetWindowRect(owner, &ownerRect)) {
    return {static_cast<double>(ownerRect.left), static_cast<double>(ownerRect.top),
            static_cast<double>(ownerRect.right - ownerRect.left), static_cast<double>(ownerRect.bottom - ownerRect.top)};
  }
  WorkArea area;
  GetWorkArea(area);
  return {static_cast<double>(area.left), static_cast<double>(area.top), static_cast<double>(area.width),
          static_cast<double>(area.height)};
}

DuiAttachOptions CustomLook(const DuiMessageBoxOptions& options, int hostStyle) {
  std::optional<int> blurBehind = options.customBlurBehind;
  // With a custom alpha and no blur setting, blur is switched on above OS major version 5. An
  // explicit customBlurBehind, even 0, is kept.
  if (options.customAlpha && !blurBehind && duiOsMajorVersion > LastVersionWithoutBlur) blurBehind = 1;
  DuiAttachOptions look;
  look.skinImage = options.customSkinImage;
  look.style = hostStyle;
  look.layeredAlpha = options.customAlpha.value_or(DuiNotLayered);
  look.skinLayout = options.customSkinLayout;
  look.frameStyle = options.customFrameStyle;
  look.resizable = 0;
  look.blurBehind = blurBehind.value_or(0);
  look.skinMargins = options.customMargins;
  return look;
}

DuiAttachOptions OwnersLook(const DuiHost& ownerHost, HWND owner, int hostStyle) {
  DuiAttachOptions look;
  look.style = hostStyle;
  look.layeredAlpha = ownerHost.layeredAlpha;
  look.skinLayout = ownerHost.skinLayout;
  look.frameStyle = ownerHost.frameStyle;
  // The owner's fade and blur flags are reduced to 0 or 1; the skin is taken from the owner
  // window.
  look.controlFadesEnabled = ownerHost.controlFadesEnabled != 0 ? 1 : 0;
  look.resizable = 0;
  look.draggable = 1;
  look.blurBehind = ownerHost.blurBehind != 0 ? 1 : 0;
  look.skinMargins = ownerHost.skinMargins;
  look.skinSourceWindow = owner;
  return look;
}

DuiAttachOptions DefaultLook(int hostStyle) {
  DuiAttachOptions look;
  look.skinColor = DefaultLookSkinColor;
  look.style = hostStyle;
  look.layeredAlpha = DefaultLookAlpha;
  return look;
}

void MoveBoxWindow(HWND window, const RectF& box) {
  MoveWindow(window, Truncated(box.x), Truncated(box.y), Truncated(box.width), Truncated(box.height), FALSE);
}

// With another thread's input attached to ours, GetActiveWindow and GetFocus may name its window.
InputWindow SeenFromThisThread(HWND window) {
  // A null window counts as not belonging to this thread.
  return {window, window != nullptr && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()};
}

// A click on another window of the program activates that window before its press arrives to
// be dropped, and the keys that follow would go to it and be dropped too: the box takes the
// activation and the keyboard back, as a modal box keeps them.
void TakeBackInput(HWND box) {
  // A hidden or destroyed box takes nothing back.
  if (!IsWindow(box) || !IsWindowVisible(box)) return;
  const InputTakeBack takeBack =
      InputToTakeBack(SeenFromThisThread(GetActiveWindow()), SeenFromThisThread(GetFocus()), box);
  if (takeBack.activation) SetActiveWindow(box);
  // SetFocus is called only when the box does not already have the focus, so no repeated focus
  // messages are sent.
  if (takeBack.keyboard && GetFocus() != box) SetFocus(box);
}

// Runs until the box window is gone. WM_QUIT ends it early; its exit code is then returned.
std::optional<WPARAM> RunMessageBoxLoop(HWND box) {
  MSG message{};
  while (IsWindow(box)) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW returns 0 only for WM_QUIT; its wParam is handed back so the caller can post the
    // quit again. A return of -1 ends the loop with no code.
    if (got == 0) return message.wParam;
    if (got == -1) break;
    if (!IsDroppedWhileBoxIsUp(message, box)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // This runs after every message, dispatched or dropped.
    TakeBackInput(box);
  }
  return std::nullopt;
}

}  // namespace

int DuiMessageBox(HWND owner, const Text& messageText, DuiMessageBoxOptions& options) {
  const int beep = options.beep.value_or(1);
  const int buttonSet = options.buttonSet.value_or(0);
  // options is taken by reference, so the caller's options keep the default caption, and later the
  // default button texts as well.
  if (!options.boxCaption.given) options.boxCaption.value = GbkFromUtf8("提示：");
  const int hostStyle = options.hostStyle.value_or(DefaultHostStyle);
  const int defaultButton = options.defaultButton.value_or(1);
  int resultCell = DuiResultCancel;
  // The registration is built with the cell's address and lasts until the function returns. The
  // cell stays DuiResultCancel unless something writes through a button tag.
  const ResultCellRegistration liveCell(&resultCell);

  const MessageBoxPlacement placement = PlacementFor(owner, options.centreOnOwner != 0);
  MessageBoxLayout layout = InitialMessageBoxLayout(placement, options.iconType != DuiIconNone);

  // The window starts at the fixed size and is resized once the text has been measured.
  const HWND window = CreateDuiWindow(owner, options.boxCaption.value, Truncated(layout.box.x), Truncated(layout.box.y),
                                      MessageBoxWidth, MessageBoxHeight);
  // If creation fails, nothing is shown and DuiResultCancel is returned.
  if (window == nullptr) return resultCell;

  SetPropA(window, WindowFlagsProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(MessageBoxWindowFlags)));
  SetPropA(window, MessageBoxIconProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(options.iconType)));
  DuiHost* ownerHost = owner != nullptr ? GetHostRef(owner) : nullptr;

  auto host = std::make_unique<DuiHost>();
  // Bound before the attach, so the first background already carries the box's bands.
  host->SetOnPaint(MessageBoxPaintRoutine);
  // Order of precedence: a custom look, then the owner host's look, then the default orange look.
  if (options.customLook != 0) {
    host->Attach(window, CustomLook(options, hostStyle));
  } else if (ownerHost != nullptr) {
    host->Attach(window, OwnersLook(*ownerHost, owner, hostStyle));
  } else {
    host->Attach(window, DefaultLook(hostStyle));
  }
  host->SetOnMessage(PopupMessageRoutine);
  host->SetOnResize(MessageBoxResizeRoutine);
  host->SetOnClick(MessageBoxClickRoutine);

  RectF measured{};
  // As the box's multi-line label draws it: line by line.
  MeasureTextLines(GetHostGraphics(host.get()), messageText, duiDefaultFont.get(), nullptr, nullptr, &measured);
  layout = FitMessageBoxToText(layout, placement, measured.width, measured.height);
  // Both moves apply the same final layout.box, so when both flags are set the second move only
  // repeats the first.
  if (layout.movedForWidth) MoveBoxWindow(window, layout.box);
  if (layout.movedForHeight) MoveBoxWindow(window, layout.box);
  MakeTopmost(window);
  if (NudgesShortText(measured.height)) layout.text.y += ShortTextNudge;

  const MessageBoxButtonSet set = ButtonSetFor(buttonSet);
  if (!options.buttonTexts.given) options.buttonTexts.value = set.texts;
  const std::vector<Text>& texts = options.buttonTexts.value;
  // A button needs a code: texts beyond the set's codes get no button.
  const std::size_t buttonCount = std::min(texts.size(), set.codes.size());
  std::vector<std::unique_ptr<DuiButton>> buttons;
  const int boxWidth = Truncated(layout.box.width);
  const int boxHeight = Truncated(layout.box.height);
  for (std::size_t i = 0; i < buttonCount; ++i) {
    // Buttons are numbered from 1, the same numbering that defaultButton and ButtonLeft use.
    const int index = static_cast<int>(i) + 1;
    auto button = std::make_unique<DuiButton>();
    if (button->Create(window, ButtonLeft(boxWidth, index), ButtonTop(boxHeight), MessageBoxButtonWidth,
                       MessageBoxButtonHeight, DuiButtonOptions{.caption = texts[i]})) {
      // A button whose Create fails is still kept in the list, but without a tag it never sets a
      // result.
      button->Tag(MakeButtonTag(&resultCell, set.codes[i], index));
    }
    buttons.push_back(std::move(button));
  }
  // A defaultButton outside 1 to the button count, or a box with no buttons, gives no initial
  // focus.
  if (defaultButton >= 1 && static_cast<std::size_t>(defaultButton) <= buttons.size()) {
    host->SetFocus(buttons[static_cast<std::size_t>(defaultButton) - 1].get(), WithoutKeyboardCue);
  }

  auto label = std::make_unique<DuiLabel>();
  label->Create(window, Truncated(layout.text.x), Truncated(layout.text.y), Truncated(layout.text.width),
                Truncated(layout.text.height),
                DuiLabelOptions{.caption = messageText, .multiLine = 1, .align = Gdiplus::StringAlignmentNear});

  if (options.onLaidOut) options.onLaidOut(window, boxWidth, boxHeight);
  // The icon type is passed to MessageBeep as the sound type; beep 0 keeps the box silent.
  if (options.iconType != DuiIconNone && beep != 0) MessageBeep(static_cast<UINT>(options.iconType));
  // A host owner drops its hover look while the box is up.
  if (owner != nullptr && IsWindow(owner)) SendMessageW(owner, WM_MOUSELEAVE, 0, 0);
  host->Show(options.showAnimationType);
  // The close animation is stored only after the box is shown; without one the host keeps its own.
  if (options.closeAnimationType) host->SetCloseAnimation(*options.closeAnimationType);

  const std::optional<WPARAM> quitCode = RunMessageBoxLoop(window);
  // The window must not outlive the objects that serve it; a quit must reach the caller's loop.
  if (IsWindow(window)) DestroyWindow(window);
  if (quitCode) PostQuitMessage(static_cast<int>(*quitCode));
  label.reset();
  buttons.clear();
  host.reset();
  return resultCell;
}
