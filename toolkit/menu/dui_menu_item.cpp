/*
 * A popup menu item control that keeps its record and paints itself as a separator or as a text
 * row, with an optional sub-menu arrow and icon. Hover and click start a timer on the menu window,
 * keyed by the item's address. When that timer fires, the item opens its sub-menu, or keeps or
 * closes one already open. The host's focusedControl marks the item whose sub-menu is open, and
 * Paint draws that item highlighted.
 */
#include "toolkit/menu/dui_menu_item.h"

#include <string>
#include <vector>

#include "resources/toolkit/check_mark_bytes.h"
#include "toolkit/controls/dui_control_text.h"
#include "toolkit/core/gdiplus_text.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/core/live_objects.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/menu/dui_menu_drawing.h"
#include "toolkit/menu/dui_menu_window.h"
#include "toolkit/menu/dui_popup_menu.h"
#include "toolkit/paint/dui_colors.h"
#include "toolkit/paint/dui_paint_context.h"
#include "toolkit/paint/dui_shapes.h"
#include "toolkit/paint/dui_skin_painting.h"
#include "toolkit/paint/dui_text_effects.h"

namespace {

constexpr std::uint32_t SeparatorColor = 0xFFB7C3CC;    // RGB(183, 195, 204), opaque
constexpr std::uint32_t HighlightColor = 0xE63086C6;    // RGB(48, 134, 198) at alpha 230
constexpr std::uint32_t HighlightTextColor = 0xF0FFFFFF;
constexpr std::uint32_t ArrowColor = 0x78000000;        // black at alpha 120
constexpr std::uint32_t HighlightArrowColor = 0xE6FFFFFF;
constexpr double HighlightOutlineAlphaFactor = 0.85;
constexpr double ArrowOutlineAlphaFactor = 0.8;

constexpr float TextLeft = 30;
constexpr float ArrowRoom = 12;
constexpr float ArrowBackX = 8;
constexpr float ArrowTipX = 5;
constexpr float ArrowHalfHeight = 3.5f;
constexpr ::RectF IconCell{2, 1, 20, 20};

// The item's address is its timer id, so items sharing one menu window each have their own timer.
UINT_PTR TimerIdOf(DuiControl* control) { return reinterpret_cast<UINT_PTR>(control); }

HWND WindowProperty(HWND window, const char* name) { return static_cast<HWND>(GetPropA(window, name)); }

// The alpha of colour scaled down, truncated.
std::uint32_t WithScaledAlpha(std::uint32_t color, double factor) {
  const ArgbParts parts = SplitArgb(color);
  return ReplaceAlpha(color, static_cast<int>(parts.alpha * factor));
}

const ByteSet& CheckMarkImage() {
  static const ByteSet bytes(CheckMarkBytes, CheckMarkBytes + CheckMarkSize);
  return bytes;
}

}  // namespace

DuiMenuItem* DuiMenuItem::Create(HWND menuWindow, int x, int y, int width, int height,
                                 const DuiMenuItemData& record, int isVisible) {
  data = record;
  stringFormat = CreateCaptionFormat(Gdiplus::StringAlignmentNear, Gdiplus::StringTrimmingEllipsisCharacter,
                                     Gdiplus::HotkeyPrefixShow);
  const RectF place{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                    static_cast<float>(height)};
  if (DuiControl::Create(menuWindow, place, DuiKindMenuItem, isVisible, 1, std::nullopt, 0) == nullptr) {
    return nullptr;
  }
  return this;
}

// With a record, the item's data is replaced first. Either way, a copy of the data is returned.
DuiMenuItemData DuiMenuItem::ItemData(std::optional<DuiMenuItemData> record) {
  if (record) data = std::move(*record);
  return data;
}

// Always answers DuiNotHandled. On creation, the mnemonic is taken from the item's text and the
// item is painted normal; on destruction, the record and string format are released.
LRESULT DuiMenuItem::OnEvent(DuiControl*, UINT event, WPARAM, LPARAM) {
  switch (event) {
    case DuiCreated:
      RegisterMnemonic(this, data.text);
      Paint(this, DuiMenuItemNormal);
      break;
    case DuiDestroyed:
      data = DuiMenuItemData{};
      stringFormat.reset();
      break;
    case DuiMouseEnter:
      OnMouseEnter();
      break;
    case DuiMouseLeave:
      Paint(this, DuiMenuItemNormal);
      break;
    case DuiClick:
      OnClick();
      break;
    case DuiTimer:
      OnTimer();
      break;
    default:
      break;
  }
  return DuiNotHandled;
}

// The focused item is cleared before its leave event, so its repaint, no longer focused, comes out
// normal instead of highlighted.
void DuiMenuItem::OnMouseEnter() {
  // An item kept highlighted for its open sub-menu falls back to normal.
  if (host != nullptr && host->focusedControl != nullptr) {
    DuiControl* previous = host->focusedControl;
    host->focusedControl = nullptr;
    DispatchControlEvent(previous, DuiMouseLeave, 0, 0);
  }
  Paint(this, DuiMenuItemHighlighted);
  // When the hover delay runs out, OnTimer decides whether to open this item's sub-menu or close
  // one already open.
  StartWindowTimer(hostWindow, TimerIdOf(this), DuiMenuHoverDelayMs);
}

// A sub-menu item opens after the click delay and a command item runs at once; other kinds do
// nothing on click.
void DuiMenuItem::OnClick() {
  if (data.kind == DuiMenuItemSubMenu) {
    // The sub-menu opens on the timer even when the mouse moves on meanwhile.
    if (host != nullptr) host->hoverControl = this;
    StartWindowTimer(hostWindow, TimerIdOf(this), DuiMenuClickDelayMs);
  } else if (data.kind == DuiMenuItemCommand) {
    DeliverCommand();
  }
}

void DuiMenuItem::DeliverCommand() {
  // The menu is hidden and its owner, the top popup's parent, is brought to the foreground before
  // the command runs.
  ShowWindow(hostWindow, SW_HIDE);
  HWND top = WindowProperty(hostWindow, PopupHostProperty);
  HWND owner = top != nullptr ? ::GetParent(top) : nullptr;
  SetForegroundWindow(owner);
  // The cascade goes when the close is handled; the command runs while its windows still exist.
  if (top != nullptr) PostMessageW(top, WM_CLOSE, 0, 0);
  // Copies: the command may open another menu or otherwise outlive this item's record.
  const DuiMenuCommand command = data.command;
  // With sendsCommand, the owner gets WM_COMMAND with the command id and the control stored on the
  // top popup. Otherwise the routine is called if there is one.
  if (data.sendsCommand != 0) {
    const LPARAM sourceControl = reinterpret_cast<LPARAM>(GetPropA(top, PopupEventProperty));
    SendMessageW(owner, WM_COMMAND, static_cast<WPARAM>(command.id), sourceControl);
  } else if (command.routine) {
    command.routine();
  }
}

void DuiMenuItem::OnTimer() {
  KillTimer(hostWindow, TimerIdOf(this));
  if (host == nullptr) return;
  HWND sub = WindowProperty(hostWindow, PopupSubProperty);
  if (IsWindow(sub)) {
    const void* activeRef = GetPropA(hostWindow, PopupActiveProperty);
    POINT cursor{};
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) == sub) {
      // The mouse went on into the sub-menu: its item shows highlighted again.
      DuiControl* active = AsLiveControl(activeRef);
      if (active != nullptr && active->host == host) {
        host->focusedControl = active;
        DispatchControlEvent(active, DuiMouseLeave, 0, 0);
      }
    } else if (ControlUnderCursor(hostWindow) != activeRef) {
      SetForegroundWindow(::GetParent(sub));
      PostMessageW(sub, WM_CLOSE, 0, 0);
    }
    return;
  }
  // The sub-menu opens only while this item is still the hovered one and has a sub-menu.
  if (host->hoverControl != this || data.kind != DuiMenuItemSubMenu) return;
  // Focus is set before painting, so the normal-state paint is drawn highlighted. The active
  // property lets later timers find this item.
  host->focusedControl = this;
  Paint(this, DuiMenuItemNormal);
  SetPropA(hostWindow, PopupActiveProperty, this);
  // Returns only when the sub-menu has closed.
  if (DuiPopupMenu* subMenu = data.command.subMenu) subMenu->PopupAsSubMenu(hostWindow);
}

void DuiMenuItem::Paint(DuiControl* control, int state) {
  DuiPaintContext context;
  if (!BeginControlPaint(control, context, 1)) return;
  Gdiplus::GpGraphics* graphics = context.graphics;
  const float width = context.rect.width;
  const float height = context.rect.height;

  if (data.kind == DuiMenuItemSeparator) {
    DrawLine(graphics, SeparatorColor, 0, 1, width - 3, 1);
    EndControlPaint(control, context);
    return;
  }

  int shown = state;
  if (data.kind == DuiMenuItemSubMenu && shown == DuiMenuItemNormal && HasFocus() != 0) {
    shown = DuiMenuItemHighlighted;
  }
  const bool highlighted = shown == DuiMenuItemHighlighted;
  const std::uint32_t textColor = highlighted ? HighlightTextColor : data.textColor;

  if (highlighted) {
    const RectF face{0, 0, width - 1, height - 1};
    FillRectSolid(graphics, face, HighlightColor);
    // A value outside DrawFrame's styles is the colour of a plain frame.
    const std::uint32_t outline = WithScaledAlpha(HighlightColor, HighlightOutlineAlphaFactor);
    DrawFrame(graphics, face, static_cast<int>(outline));
  }

  const float fontHeight = GetFontHeight(graphics, duiDefaultFont.get());
  // The text top centres the font line, truncated: height 22 with a 15-pixel font gives 3.5, so 3.
  const float top = static_cast<float>(static_cast<int>((height - fontHeight) / 2));
  const float arrowRoom = data.kind == DuiMenuItemSubMenu ? ArrowRoom : 0;
  RectF textRect{0, 0, width, height};
  // Example: a 150-pixel sub-menu item gets its text from x = 30, 108 pixels wide after the arrow
  // room.
  AdjustRectF(textRect, TextLeft, top, -TextLeft - arrowRoom, -top);
  const std::wstring text = AnsiToWide(data.text);
  DrawTextWithEffect(graphics, textRect, text.c_str(), duiDefaultFont.get(), textColor, stringFormat.get(),
                     data.textEffect, data.effectColor);

  if (data.kind == DuiMenuItemSubMenu) {
    // Example: height 22 puts the middle at 10 and the arrow at (width - 8, 6.5), (width - 5, 10)
    // and (width - 8, 13.5), pointing right.
    const float middle = height / 2 - 1;
    const std::vector<PointF> arrow{{width - ArrowBackX, middle - ArrowHalfHeight},
                                    {width - ArrowTipX, middle},
                                    {width - ArrowBackX, middle + ArrowHalfHeight}};
    const std::uint32_t arrowColor = highlighted ? HighlightArrowColor : ArrowColor;
    FillPolygon(graphics, arrow, arrowColor);
    DrawPolygon(graphics, arrow, WithScaledAlpha(arrowColor, ArrowOutlineAlphaFactor));
  }

  const ByteSet& icon = data.value == DuiMenuValueChecked ? CheckMarkImage() : data.icon;
  if (!icon.empty()) {
    SetClipRectF(graphics, IconCell);
    ImageMemory memory;
    Gdiplus::GpImage* image = LoadImageFromBytes(icon, memory);
    if (image != nullptr) DrawImageUnscaled(graphics, image, IconCell, true);
    DisposeImage(image, memory);
    // The clip is reset so that later drawing is not confined to the icon cell.
    ResetClip(graphics);
  }
  EndControlPaint(control, context);
}

// Sends DuiSiblingNotice, with this item as lparam, to every other menu item under the same
// parent, or under the host when there is no parent.
void DuiMenuItem::NotifySiblings(DuiControl*) {
  DuiControl* sibling = parent.control != nullptr ? parent.control->firstChild
                                                  : (host != nullptr ? host->firstControl : nullptr);
  for (; sibling != nullptr; sibling = sibling->nextSibling) {
    if (sibling->kind == DuiKindMenuItem && sibling != this) {
      DispatchControlEvent(sibling, DuiSiblingNotice, 0, reinterpret_cast<LPARAM>(this));
    }
  }
}
