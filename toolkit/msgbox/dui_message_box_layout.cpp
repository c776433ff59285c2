/*
 * Geometry and fixed tables for the message box, with no windows involved. It picks a button set's
 * texts and codes, centres the 320 x 150 box in a placement, grows the box around a measured text
 * and places each button. It writes a button's tag as "cell|code|index" and reads it back: a
 * resize uses the index to find the button's slot, and a click uses the cell and code. The input
 * helpers decide which messages the box's loop drops and what activation and focus it takes back.
 */
#include "toolkit/msgbox/dui_message_box_layout.h"

#include <cmath>
#include <cstdlib>

#include "runtime/text.h"

namespace {

constexpr float TextLeftWithIcon = 85;
constexpr float TextLeftWithoutIcon = 30;
constexpr float TextTop = 43;
// The text area's width is the box width less this margin. With an icon it is 320 - 120 = 200 wide
// from x 85; without one it is 260 wide from x 30; in both cases it is 150 - 100 = 50 tall.
constexpr float TextWidthMarginWithIcon = 120;
constexpr float TextWidthMarginWithoutIcon = 60;
constexpr float TextHeightMargin = 100;
constexpr double FittedTextExtraWidth = 10;
constexpr double FittedTextExtraHeight = 5;
constexpr double ShortTextHeight = 30;
constexpr double ShortTextTolerance = 1e-7;
constexpr int ButtonStep = 75;
constexpr int ButtonRightInset = 10;
constexpr int ButtonBottomInset = 36;
constexpr char TagSeparator = '|';

// A decimal field read as the runtime reads text as a number: leading digits, else 0.
long long FieldNumber(const Text& field) {
  // The text is read in base 10 and the end position is ignored, so "12ab" reads 12 and "" or "ab"
  // reads 0; a malformed field never fails.
  return std::strtoll(field.c_str(), nullptr, 10);
}

}  // namespace

MessageBoxButtonSet ButtonSetFor(int buttonSet) {
  // Texts and codes run in the same order, and entry 0 becomes button 1 at the right. A set
  // outside 0 to 5 yields two empty vectors.
  switch (buttonSet) {
    case 0:
      return {{GbkFromUtf8("确认")}, {DuiResultConfirm}};
    case 1:
      return {{GbkFromUtf8("取消"), GbkFromUtf8("确认")}, {DuiResultCancel, DuiResultConfirm}};
    case 2:
      return {{GbkFromUtf8("忽略"), GbkFromUtf8("重试"), GbkFromUtf8("放弃")},
              {DuiResultIgnore, DuiResultRetry, DuiResultAbort}};
    case 3:
      return {{GbkFromUtf8("取消"), GbkFromUtf8("否(&N)"), GbkFromUtf8("是(&Y)")},
              {DuiResultCancel, DuiResultNo, DuiResultYes}};
    case 4:
      return {{GbkFromUtf8("否(&N)"), GbkFromUtf8("是(&Y)")}, {DuiResultNo, DuiResultYes}};
    case 5:
      return {{GbkFromUtf8("取消"), GbkFromUtf8("重试")}, {DuiResultCancel, DuiResultRetry}};
    default:
      return {};
  }
}

BleedBand BandWithBleed(const RectF& destination, const RectF& source) {
  // A zero or negative destination height would divide by zero below, so such a band comes back
  // unchanged.
  if (destination.height <= 0) return BleedBand{destination, source};
  constexpr float BleedRows = 1;
  // Source rows per destination row; negative for a band drawn upside down.
  const float rowsPerRow = source.height / destination.height;
  // Example: the middle band's source height is -21. Over a 5-row destination that gives
  // rowsPerRow -4.2, so the source y becomes 97 + 4.2 = 101.2 and its height -21 - 8.4 = -29.4.
  // The source then keeps the same picture per destination row.
  return BleedBand{
      RectF{destination.x, destination.y - BleedRows, destination.width, destination.height + 2 * BleedRows},
      RectF{source.x, source.y - BleedRows * rowsPerRow, source.width, source.height + 2 * BleedRows * rowsPerRow}};
}

int IconCellLeft(int iconType) {
  // Cells lie 40 apart from the left, so information starts at 3 * 40 = 120. Error and any
  // unlisted type use cell 0.
  switch (iconType) {
    case DuiIconWarning:
      return 1 * MessageBoxIconCell;
    case DuiIconQuestion:
      return 2 * MessageBoxIconCell;
    case DuiIconInformation:
      return 3 * MessageBoxIconCell;
    case DuiIconSuccess:
      return 4 * MessageBoxIconCell;
    default:
      return 0;
  }
}

// Example: start 0, span 1920 and length 320 give 800. A length over the span puts the origin
// before start.
double CentredOrigin(double start, double span, double length) { return start + (span - length) / 2; }

MessageBoxLayout InitialMessageBoxLayout(const MessageBoxPlacement& placement, bool withIcon) {
  MessageBoxLayout layout;
  layout.box = RectF{static_cast<float>(CentredOrigin(placement.left, placement.spanX, MessageBoxWidth)),
                     static_cast<float>(CentredOrigin(placement.top, placement.spanY, MessageBoxHeight)),
                     MessageBoxWidth, MessageBoxHeight};
  const float margin = withIcon ? TextWidthMarginWithIcon : TextWidthMarginWithoutIcon;
  layout.text = RectF{withIcon ? TextLeftWithIcon : TextLeftWithoutIcon, TextTop, MessageBoxWidth - margin,
                      MessageBoxHeight - TextHeightMargin};
  return layout;
}

MessageBoxLayout FitMessageBoxToText(MessageBoxLayout layout, const MessageBoxPlacement& placement,
                                     double measuredWidth, double measuredHeight) {
  // Taken before either change, so the margins around the text stay as they were.
  const double extraWidth = static_cast<double>(layout.box.width) - layout.text.width;
  const double extraHeight = static_cast<double>(layout.box.height) - layout.text.height;
  // Example: a measured width of 250 against the icon layout's 200 makes the box 250 + 120 = 370
  // wide and recentres it, and the text area becomes 260 wide. A smaller measurement changes
  // nothing, so the box never drops below 320 x 150.
  if (measuredWidth > layout.text.width) {
    layout.box.width = static_cast<float>(measuredWidth + extraWidth);
    layout.box.x = static_cast<float>(CentredOrigin(placement.left, placement.spanX, layout.box.width));
    layout.text.width = static_cast<float>(measuredWidth + FittedTextExtraWidth);
    layout.movedForWidth = true;
  }
  if (measuredHeight > layout.text.height) {
    layout.box.height = static_cast<float>(measuredHeight + extraHeight);
    layout.box.y = static_cast<float>(CentredOrigin(placement.top, placement.spanY, layout.box.height));
    layout.text.height = static_cast<float>(measuredHeight + FittedTextExtraHeight);
    layout.movedForHeight = true;
  }
  return layout;
}

// The tolerance means a height of exactly 30, or one within 1e-7 below it, does not count as
// short.
bool NudgesShortText(double measuredHeight) { return measuredHeight - ShortTextHeight < -ShortTextTolerance; }

// Example: in a 320-wide box button 1 sits at 320 - 75 - 10 = 235 and button 2 at 160. Buttons are
// 70 wide, which leaves 5 between neighbours.
int ButtonLeft(int boxWidth, int index) { return boxWidth - ButtonStep * index - ButtonRightInset; }

int ButtonTop(int boxHeight) { return boxHeight - ButtonBottomInset; }

// The address is written as an unsigned decimal so that ParseButtonTag can read it back with
// strtoull.
Text MakeButtonTag(const int* resultCell, int code, int index) {
  return std::to_string(reinterpret_cast<std::uintptr_t>(resultCell)) + TagSeparator + std::to_string(code) +
         TagSeparator + std::to_string(index);
}

std::optional<ButtonTagFields> ParseButtonTag(const Text& tag) {
  // Parsing starts with one empty field, and each "|" opens another. So "" gives one field and
  // "a||b|c" gives four, and both fail the count of three.
  std::vector<Text> fields(1);
  for (char c : tag) {
    if (c == TagSeparator) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (fields.size() != 3) return std::nullopt;
  return ButtonTagFields{std::strtoull(fields[0].c_str(), nullptr, 10), static_cast<int>(FieldNumber(fields[1])),
                         static_cast<int>(FieldNumber(fields[2]))};
}

bool IsDroppedWhileBoxIsUp(const MSG& message, HWND box) {
  // Messages to the box itself always pass. Painting, timers and other traffic of other windows
  // pass too; only the keyboard and mouse ranges are dropped.
  if (message.hwnd == box) return false;
  // WM_INPUT through WM_SYSDEADCHAR, then WM_MOUSEMOVE through WM_XBUTTONDBLCLK.
  const bool keyboard = message.message >= WM_INPUT && message.message <= WM_SYSDEADCHAR;
  const bool mouse = message.message >= WM_MOUSEMOVE && message.message <= WM_XBUTTONDBLCLK;
  return keyboard || mouse;
}

InputTakeBack InputToTakeBack(InputWindow active, InputWindow focus, HWND box) {
  InputTakeBack takeBack;
  // Focusing the box activates it too, so another thread's active window keeps the keyboard.
  if (active.window != nullptr && !active.ofThisThread) return takeBack;
  // With no active window, activation is not taken, and the keyboard is taken only if focus sits
  // on another window of this thread.
  takeBack.activation = active.window != nullptr && active.window != box;
  // Activating the box gives it the keyboard as well.
  takeBack.keyboard = takeBack.activation || (focus.window != nullptr && focus.ofThisThread && focus.window != box);
  return takeBack;
}
