#pragma once
// The message box's fixed tables and geometry: button sets, result codes, icon cells, the
// placement of the box, its fit to the text and the row of buttons. No windows here.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/text.h"
#include "toolkit/core/rect_f.h"

// Result codes of DuiMessageBox.
inline constexpr int DuiResultConfirm = 0;
inline constexpr int DuiResultCancel = 1;  // also every close that is not a button click
inline constexpr int DuiResultAbort = 2;
inline constexpr int DuiResultRetry = 3;
inline constexpr int DuiResultIgnore = 4;
inline constexpr int DuiResultYes = 5;
inline constexpr int DuiResultNo = 6;

// Icon types (the MessageBeep sound types).
inline constexpr int DuiIconNone = 0;
inline constexpr int DuiIconError = 16;
inline constexpr int DuiIconQuestion = 32;
inline constexpr int DuiIconWarning = 48;
inline constexpr int DuiIconInformation = 64;
inline constexpr int DuiIconSuccess = 128;

inline constexpr int MessageBoxWidth = 320;
inline constexpr int MessageBoxHeight = 150;
inline constexpr int MessageBoxButtonWidth = 70;
inline constexpr int MessageBoxButtonHeight = 24;
inline constexpr int MessageBoxIconCell = 40;
inline constexpr int MessageBoxIconLeft = 30;
inline constexpr int MessageBoxIconTop = 40;

// Texts and codes in array order; button 1 stands rightmost.
struct MessageBoxButtonSet {
  std::vector<Text> texts;
  std::vector<int> codes;
};
// The set's texts and codes; an unknown set has none.
MessageBoxButtonSet ButtonSetFor(int buttonSet);

// Left edge of the sprite cell drawn for the icon type (any unknown non-zero type: cell 0).
int IconCellLeft(int iconType);

// Where the box is centred: the owner's window rectangle or the work area, as an origin and
// the span to centre in.
struct MessageBoxPlacement {
  double left = 0;
  double top = 0;
  double spanX = 0;
  double spanY = 0;
};
// The origin that centres length in span, from start.
double CentredOrigin(double start, double span, double length);

struct MessageBoxLayout {
  RectF box;
  RectF text;
  bool movedForWidth = false;   // the window had to move and widen
  bool movedForHeight = false;  // the window had to move and grow taller
};
// The 320 x 150 box centred in the placement, with the text area for an icon or for none.
MessageBoxLayout InitialMessageBoxLayout(const MessageBoxPlacement& placement, bool withIcon);
// Widens and heightens the box around a measured text (no upper limit) and recentres it; the
// text area then gets a little room over the measured size.
MessageBoxLayout FitMessageBoxToText(MessageBoxLayout layout, const MessageBoxPlacement& placement,
                                     double measuredWidth, double measuredHeight);
// A short text sits a little lower, nearer the icon's middle.
bool NudgesShortText(double measuredHeight);
inline constexpr float ShortTextNudge = 4;

// A background band drawn one row larger above and below, with the source grown to match, so
// that clipped back to its own rectangle it shows exactly the band's picture; where a renderer
// leaves the edge row of a stretched picture undrawn, that row falls outside the clip.
struct BleedBand {
  RectF destination;
  RectF source;
};
BleedBand BandWithBleed(const RectF& destination, const RectF& source);

// Button i (1-based) at the bottom right: the row reads from the last button on the left.
int ButtonLeft(int boxWidth, int index);
int ButtonTop(int boxHeight);

// A button's tag: the result cell's address, the button's code and its 1-based index, joined by
// "|".
struct ButtonTagFields {
  std::uintptr_t resultCell = 0;
  int code = 0;
  int index = 0;
};
Text MakeButtonTag(const int* resultCell, int code, int index);
// Nothing unless the tag splits into exactly three fields; a field that is no number reads 0.
std::optional<ButtonTagFields> ParseButtonTag(const Text& tag);

// While a box is up, keyboard and mouse input aimed at any other window is dropped.
bool IsDroppedWhileBoxIsUp(const MSG& message, HWND box);

// The active or the focus window as the box's thread sees it (nullptr while another program is
// in front). A thread of another program that attaches its input to ours shares these with us,
// so either may be that thread's window.
struct InputWindow {
  HWND window = nullptr;
  bool ofThisThread = false;  // belongs to the box's own thread
};
// What the box takes back from another window of its own thread. A window of another thread
// keeps activation and focus: taking either would pull the activation from it.
struct InputTakeBack {
  bool activation = false;
  bool keyboard = false;
};
InputTakeBack InputToTakeBack(InputWindow active, InputWindow focus, HWND box);
