// The box's routines on plain windows: the painted bands and icon, and the message hook that
// message boxes share with popup-menu windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/toolkit/msgbox/logging_window.h"
#include "pixel_canvas.h"
#include "toolkit/core/dui_messages.h"
#include "toolkit/msgbox/dui_message_box_layout.h"
#include "toolkit/msgbox/dui_message_box_routines.h"

namespace {

// Colours of the committed pictures (straight ARGB).
constexpr std::uint32_t StripTop = 0xFFD6E8FA;
constexpr std::uint32_t StripBody = 0xFFFAFCFF;
// The middle and bottom band colours, sampled in the painting tests with small tolerances.
constexpr std::uint32_t StripBar = 0xFFE2E9F2;
// The top gradient where the icon stands, 53 rows down.
constexpr std::uint32_t StripTopAtIcon = 0xFFEFF6FD;
// Colours sampled on the left of each icon's disc. The question and information icons share the
// blue.
constexpr std::uint32_t IconRed = 0xFFD63027;
constexpr std::uint32_t IconOrange = 0xFFF08C14;
constexpr std::uint32_t IconBlue = 0xFF1E6EDC;
constexpr std::uint32_t IconGreen = 0xFF28A03C;

// A logging window whose properties the test sets.
class PlainWindow : public LoggingWindow {
 public:
  // The flags live in a window property, so the paint routine and the hook learn the window's kind
  // from the window alone.
  void SetFlags(int flags) { SetProperty(WindowFlagsProperty, flags); }
  // The integer is stored as the property's handle value. A value of zero would read back as
  // absent in Has.
  void SetProperty(const char* name, INT_PTR value) { ::SetPropA(get(), name, reinterpret_cast<HANDLE>(value)); }
  bool Has(const char* name) const { return GetPropA(get(), name) != nullptr; }
};

// Takes the posted messages of the thread for the window out of the queue.
std::vector<UINT> TakePosted(HWND window) {
  std::vector<UINT> posted;
  MSG message{};
  while (PeekMessageW(&message, window, 0, 0, PM_REMOVE)) posted.push_back(message.message);
  return posted;
}

bool Contains(const std::vector<UINT>& messages, UINT message) {
  return std::find(messages.begin(), messages.end(), message) != messages.end();
}

TEST(PaintMessageBox, ThreeBandsInsideTheInsetAndTheIconOfTheType) {
  const struct {
    int flags;
    INT_PTR iconType;
    std::uint32_t iconPixel;  // left part of the cell's disc, clear of its glyph
  } cases[] = {
      {MessageBoxWindowFlags, DuiIconError, IconRed},
      {MessageBoxWindowFlags, DuiIconWarning, IconOrange},
      {MessageBoxWindowFlags, DuiIconQuestion, IconBlue},
      {MessageBoxWindowFlags, DuiIconInformation, IconBlue},
      {MessageBoxWindowFlags, DuiIconSuccess, IconGreen},
      {MessageBoxWindowFlags, 7, IconRed},
      {MessageBoxWindowFlags, DuiIconNone, StripTopAtIcon},
      {PopupMenuWindowFlags, DuiIconError, StripTopAtIcon},
  };
  constexpr int Width = 320;
  constexpr int Height = 300;
  for (const auto& c : cases) {
    // The flags choose whether an icon is drawn at all. The icon property then chooses which cell
    // is drawn.
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " icon " << c.iconType);
    PlainWindow window;
    window.SetFlags(c.flags);
    window.SetProperty(MessageBoxIconProperty, c.iconType);
    PixelCanvas canvas(Width, Height);
    // Paints into an off-screen canvas of the given size, so the checks need no visible window.
    PaintMessageBox(window.get(), canvas.graphics(), Width, Height);

    // Channel 24 is the alpha byte. Zero there means no band paints into the 7-pixel inset on the
    // left and right.
    EXPECT_EQ(Channel(canvas.At(3, 3), 24), 0) << "the 7-pixel inset stays clear";
    EXPECT_EQ(Channel(canvas.At(Width - 4, Height / 2), 24), 0);
    EXPECT_TRUE(ArgbNear(canvas.At(160, 10), StripTop, 8)) << "top band";
    EXPECT_TRUE(ArgbNear(canvas.At(160, 180), StripBody, 4)) << "middle band";
    EXPECT_TRUE(ArgbNear(canvas.At(160, Height - 20), StripBar, 4)) << "bottom band";
    // Point (36, 60) lies in the icon cell. Type 7 draws the error red, as an unknown type does.
    // DuiIconNone and the popup-menu flags draw no icon, so the top band shows through.
    EXPECT_TRUE(ArgbNear(canvas.At(30 + 6, 40 + 20), c.iconPixel, 12)) << "icon cell";
  }
}

TEST(PaintMessageBox, TheBandsMeetWithoutASeamAndFillTheirEdges) {
  constexpr int Width = 320;
  constexpr int Height = 150;
  PlainWindow window;
  PixelCanvas canvas(Width, Height);
  // A window with no flags or icon property, painted 150 high, so the middle band is short.
  PaintMessageBox(window.get(), canvas.graphics(), Width, Height);
  const struct {
    int x;
    int y;
  } edges[] = {{160, 7}, {160, 102}, {160, 103}, {160, Height - 43}, {160, Height - 42}, {160, Height - 8},
               {9, 60}, {Width - 10, 60}, {9, Height - 20}, {Width - 10, Height - 20}};
  // Each point must be nearly opaque: rows 7 and Height - 8, the rows on both sides of each band
  // join, and the columns just inside the inset. A seam or an unfilled edge would let the clear
  // background through.
  for (const auto& e : edges) EXPECT_GE(Channel(canvas.At(e.x, e.y), 24), 250) << e.x << "," << e.y;
}

TEST(DuiWindowMessageHook, EscPostsCloseAndOtherKeysDoNot) {
  const struct {
    int flags;
    WPARAM key;
    bool closes;
  } cases[] = {{MessageBoxWindowFlags, VK_ESCAPE, true}, {MessageBoxWindowFlags, VK_RETURN, false},
               {PopupMenuWindowFlags, VK_ESCAPE, true},  {0, VK_ESCAPE, true},
               {0, 'A', false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " key " << c.key);
    PlainWindow window;
    window.SetFlags(c.flags);
    // The hook returns DuiNotHandled for every key down, leaving default handling to run. Esc
    // posts WM_CLOSE under each flag value tried, 0 included, while Enter and 'A' post nothing.
    EXPECT_EQ(DuiWindowMessageHook(window.get(), WM_KEYDOWN, c.key, 1), DuiNotHandled);
    EXPECT_EQ(Contains(TakePosted(window.get()), WM_CLOSE), c.closes);
  }
}

TEST(DuiWindowMessageHook, APopupMenuWindowSeesEveryKeyAgainAsASystemKey) {
  for (int flags : {PopupMenuWindowFlags, MessageBoxWindowFlags}) {
    PlainWindow window;
    window.SetFlags(flags);
    // For a popup-menu window the hook delivers WM_SYSKEYDOWN with the same wParam and lParam to
    // the window, where the logging procedure records it at once. A message box window gets no
    // such echo.
    DuiWindowMessageHook(window.get(), WM_KEYDOWN, 'N', 0x310001);
    const auto echoed = std::find_if(window.log().begin(), window.log().end(),
                                     [](const MSG& m) { return m.message == WM_SYSKEYDOWN; });
    ASSERT_EQ(echoed != window.log().end(), flags == PopupMenuWindowFlags) << flags;
    if (echoed != window.log().end()) {
      EXPECT_EQ(echoed->wParam, static_cast<WPARAM>('N'));
      EXPECT_EQ(echoed->lParam, 0x310001);
    }
    // Drops whatever the hook posted to this window before the window goes.
    TakePosted(window.get());
  }
}

TEST(DuiWindowMessageHook, DestroyRemovesTheWindowsOwnProperties) {
  const char* const popupProperties[] = {PopupHostProperty, PopupSubProperty, PopupActiveProperty, PopupEventProperty};
  const struct {
    int flags;
    bool iconKept;
    bool popupKept;
  } cases[] = {{MessageBoxWindowFlags, false, true}, {PopupMenuWindowFlags, true, false}, {2, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    PlainWindow window;
    window.SetFlags(c.flags);
    window.SetProperty(MessageBoxIconProperty, DuiIconWarning);
    for (const char* name : popupProperties) window.SetProperty(name, 1);
    // WindowFlagsProperty goes under every flag value. Message box flags remove only the icon
    // property, popup-menu flags remove only the four popup properties, and flags 2 keeps both.
    EXPECT_EQ(DuiWindowMessageHook(window.get(), WM_DESTROY, 0, 0), DuiNotHandled);
    EXPECT_FALSE(window.Has(WindowFlagsProperty));
    EXPECT_EQ(window.Has(MessageBoxIconProperty), c.iconKept);
    for (const char* name : popupProperties) EXPECT_EQ(window.Has(name), c.popupKept) << name;
    // Removes whatever the hook left, since a window's properties are to be removed before it is
    // destroyed.
    for (const char* name : popupProperties) RemovePropA(window.get(), name);
    RemovePropA(window.get(), MessageBoxIconProperty);
  }
}

TEST(DuiWindowMessageHook, DeactivationOutsideTheMenuCascadeClosesItsTopPopup) {
  PlainWindow top;
  PlainWindow inCascade;
  PlainWindow outside;
  // A window belongs to the cascade when its PopupHostProperty names the same top popup as the
  // menu's.
  inCascade.SetProperty(PopupHostProperty, reinterpret_cast<INT_PTR>(top.get()));
  const struct {
    int flags;
    WPARAM state;
    HWND activated;
    bool closesTop;
  } cases[] = {
      {PopupMenuWindowFlags, WA_INACTIVE, outside.get(), true},
      {PopupMenuWindowFlags, WA_INACTIVE, nullptr, true},
      {PopupMenuWindowFlags, WA_INACTIVE, inCascade.get(), false},
      {PopupMenuWindowFlags, WA_ACTIVE, outside.get(), false},
      {MessageBoxWindowFlags, WA_INACTIVE, outside.get(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " state " << c.state);
    PlainWindow menu;
    menu.SetFlags(c.flags);
    menu.SetProperty(PopupHostProperty, reinterpret_cast<INT_PTR>(top.get()));
    // WM_ACTIVATE's lParam is the window taking the activation. Losing it to a window outside the
    // cascade, or to no window, posts WM_CLOSE to the top popup. WA_ACTIVE and message box flags
    // post nothing.
    EXPECT_EQ(DuiWindowMessageHook(menu.get(), WM_ACTIVATE, c.state, reinterpret_cast<LPARAM>(c.activated)),
              DuiNotHandled);
    EXPECT_EQ(Contains(TakePosted(top.get()), WM_CLOSE), c.closesTop);
    RemovePropA(menu.get(), PopupHostProperty);
  }
  // Cleared before inCascade is destroyed, as each menu's property is inside the loop.
  RemovePropA(inCascade.get(), PopupHostProperty);
}

}  // namespace
