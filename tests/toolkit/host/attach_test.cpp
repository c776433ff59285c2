// Attaching a host to a window: look options, style bits, caption layout, focus and show.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/paint/dui_back_buffer.h"

namespace {

// An empty fixture that only groups the attach tests.
class Attach : public testing::Test {};

// The x of each caption button in captionButtons order, cut to int for comparison.
std::vector<int> ButtonLefts(const DuiHost& host) {
  std::vector<int> lefts;
  for (const auto& button : host.captionButtons) lefts.push_back(static_cast<int>(button->rect.x));
  return lefts;
}

TEST_F(Attach, RefusesNoWindowTheSameWindowAndASecondWindow) {
  TestWindow first, second;
  DuiHost host;
  EXPECT_EQ(host.Attach(nullptr), 0);
  // A handle value that names no window is refused just as null is.
  EXPECT_EQ(host.Attach(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FF0))), 0);
  ASSERT_EQ(host.Attach(first.get(), PlainWhiteHost()), 1);
  const HDC firstDC = host.windowDC;
  // Attaching again to the same window returns 0 and keeps the DC from the first attach.
  EXPECT_EQ(host.Attach(first.get(), PlainWhiteHost()), 0);
  EXPECT_EQ(host.Attach(second.get(), PlainWhiteHost()), 0) << "would leak the first window's DC and tooltip";
  EXPECT_EQ(host.window, first.get());
  EXPECT_EQ(host.windowDC, firstDC);
  // The refused attach put no host property on the second window.
  EXPECT_EQ(GetPropA(second.get(), DuiHostProperty), nullptr);

  // Destroying the attached window detaches the host.
  first.Destroy();
  EXPECT_EQ(host.Attach(second.get(), PlainWhiteHost()), 1) << "a detached host may attach again";
}

TEST_F(Attach, RefusesAWindowThatAlreadyHasAHost) {
  TestWindow window;
  DuiHost first;
  ASSERT_EQ(first.Attach(window.get(), PlainWhiteHost()), 1);
  // The procedure and style are recorded to show that the refused attach changed neither.
  const LONG_PTR procedure = GetWindowLongPtrW(window.get(), GWLP_WNDPROC);
  const LONG_PTR styleBits = GetWindowLongPtrW(window.get(), GWL_STYLE);
  {
    DuiHost second;
    // Refused because the window already carries another host's property. The second host stays
    // unattached with no window or DC, and destroying it must leave the first host's setup in
    // place.
    EXPECT_EQ(second.Attach(window.get(), PlainWhiteHost()), 0);
    EXPECT_FALSE(second.IsAttached());
    EXPECT_EQ(second.window, nullptr);
    EXPECT_EQ(second.windowDC, nullptr);
  }
  EXPECT_EQ(GetPropA(window.get(), DuiHostProperty), &first);
  EXPECT_EQ(GetWindowLongPtrW(window.get(), GWLP_WNDPROC), procedure);
  EXPECT_EQ(GetWindowLongPtrW(window.get(), GWL_STYLE), styleBits);
  // The window still works through the first host and ends cleanly.
  window.ClearLog();
  // Messages still pass through the first host: WM_NCCALCSIZE is answered with 1, and other
  // messages reach the test window's log.
  EXPECT_EQ(SendMessageW(window.get(), WM_NCCALCSIZE, 1, 0), 1);
  SendMessageW(window.get(), WM_USER + 5, 1, 2);
  EXPECT_TRUE(window.Saw(WM_USER + 5));
  window.Destroy();
  EXPECT_FALSE(first.IsAttached());
}

TEST_F(Attach, DefaultsOfTheLookOptions) {
  TestWindow window;
  DuiHost host;
  DuiAttachOptions options;
  // Only style is set, to 0. Every other option is left unset so that the host falls back to its
  // defaults.
  options.style = 0;
  ASSERT_EQ(host.Attach(window.get(), options), 1);
  EXPECT_EQ(host.layeredAlpha, DuiNotLayered);
  EXPECT_EQ(host.skinLayout, 0);
  EXPECT_EQ(host.frameStyle, 7);
  EXPECT_EQ(host.controlFadesEnabled, 1);
  EXPECT_EQ(host.resizable, 0);
  EXPECT_EQ(host.draggable, 1);
  EXPECT_EQ(host.blurBehind, 0);
  EXPECT_EQ(host.suspended, 0);
  EXPECT_EQ(host.selfRef, &host);
  EXPECT_EQ(host.defaultCursor, duiDefaultCursor);
  EXPECT_EQ(host.windowSize.width, 300);
  EXPECT_EQ(host.windowSize.height, 200);
  EXPECT_EQ(GetPropA(window.get(), DuiHostProperty), &host);
  EXPECT_FALSE(HasWindowStyle(window.get(), WS_EX_LAYERED, true));
  ASSERT_TRUE(IsWindow(host.toolTipWindow));
  wchar_t className[64] = {};
  GetClassNameW(host.toolTipWindow, className, 64);
  EXPECT_STREQ(className, L"tooltips_class32");
  // The host relays its mouse to the tooltip; the tooltip never subclasses the window.
  EXPECT_EQ(host.toolTipInfo.flags & TTF_SUBCLASS, 0u);
  // The tooltip's tool is bound to the attached window.
  EXPECT_EQ(host.toolTipInfo.window, window.get());
}

struct StyleCase {
  const char* name;
  DWORD windowStyle;
  std::optional<int> style;
  int expectedStyle;
  bool sysMenu, minimizeBox, maximizeBox;
  std::vector<int> buttonLefts;  // caption row after the attach, 300 wide
};

TEST_F(Attach, StyleBitsAndWindowStyles) {
  const StyleCase cases[] = {
      {"derived with a minimise box", WS_POPUP | WS_MINIMIZEBOX, std::nullopt, 1 | 2 | 4 | 16, true, true, false,
       {255, 227}},
      {"no caption at all", WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 0, false, false, false, {}},
      {"derive plus a further button", WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 1024 | 32,
       1024 | 32 | 1 | 2 | 4 | 8 | 16, true, true, true, {255, 227, 199, 171}},
      {"close only strips both boxes", WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 4, 4, true, false, false, {255}},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // WS_CAPTION is WS_BORDER | WS_DLGFRAME, and every case checks that the attach removes both.
    TestWindow window(c.windowStyle | WS_CAPTION);
    DuiHost host;
    DuiAttachOptions options = PlainWhiteHost();
    options.style = c.style;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
    EXPECT_EQ(host.style, c.expectedStyle);
    EXPECT_EQ(HasWindowStyle(window.get(), WS_SYSMENU), c.sysMenu);
    EXPECT_EQ(HasWindowStyle(window.get(), WS_MINIMIZEBOX), c.minimizeBox);
    EXPECT_EQ(HasWindowStyle(window.get(), WS_MAXIMIZEBOX), c.maximizeBox);
    EXPECT_TRUE(HasWindowStyle(window.get(), WS_POPUP));
    EXPECT_FALSE(HasWindowStyle(window.get(), WS_DLGFRAME | WS_BORDER | WS_THICKFRAME));
    EXPECT_EQ(ButtonLefts(host), c.buttonLefts);
  }
}

TEST_F(Attach, BlurOnlyForALayeredWindow) {
  struct Case {
    std::optional<int> layered, blur;
    int expected;
  };
  // Blur is on by default only above major version 5, and only for a layered window.
  const int versionDefault = duiOsMajorVersion > 5 ? 1 : 0;
  // Blur asked for without layering ends as 0. Layered with blur unset takes the version default,
  // and an explicit 0 or 1 is honoured.
  for (Case c : {Case{std::nullopt, 1, 0}, Case{200, std::nullopt, versionDefault}, Case{200, 0, 0},
                 Case{200, 1, 1}}) {
    TestWindow window;
    DuiHost host;
    DuiAttachOptions options = PlainWhiteHost();
    options.layeredAlpha = c.layered;
    options.blurBehind = c.blur;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
    EXPECT_EQ(host.blurBehind, c.expected);
    // WS_EX_LAYERED is set exactly when a layered alpha was given.
    EXPECT_EQ(HasWindowStyle(window.get(), WS_EX_LAYERED, true), c.layered.has_value());
  }
}

TEST_F(Attach, ThickFrameDecidesResizableAndComesBack) {
  struct Case {
    DWORD windowStyle;
    std::optional<int> resizable;
    int expected;
  };
  // An unset resizable follows WS_THICKFRAME. An explicit value overrides it, and the window's
  // thick frame is then added or removed to match.
  for (Case c : {Case{WS_POPUP | WS_THICKFRAME, std::nullopt, 1}, Case{WS_POPUP, std::nullopt, 0},
                 Case{WS_POPUP | WS_THICKFRAME, 0, 0}, Case{WS_POPUP, 1, 1}}) {
    TestWindow window(c.windowStyle);
    DuiHost host;
    DuiAttachOptions options = PlainWhiteHost();
    options.resizable = c.resizable;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
    EXPECT_EQ(host.resizable, c.expected);
    EXPECT_EQ(HasWindowStyle(window.get(), WS_THICKFRAME), c.expected == 1);
  }
}

TEST_F(Attach, CaptionLayoutOfA300WideWindow) {
  struct Case {
    int style;
    int labelLeft;
  };
  // Clearing bit 1 moves the label's left edge from 29 to 11, 18 pixels, while its right edge
  // stays at 199, the left edge of the third button.
  for (Case c : {Case{1 | 2 | 4 | 8 | 16, 29}, Case{2 | 4 | 8 | 16, 11}}) {
    SCOPED_TRACE(c.style);
    TestWindow window;
    DuiHost host;
    DuiAttachOptions options = PlainWhiteHost();
    options.style = c.style;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
    // The caption is laid out explicitly after the attach, so the label is placed.
    host.LayoutCaption();
    EXPECT_EQ(ButtonLefts(host), (std::vector<int>{255, 227, 199}));
    ASSERT_TRUE(host.captionLabel);
    EXPECT_EQ(host.captionLabel->rect.x, c.labelLeft);
    EXPECT_EQ(host.captionLabel->rect.x + host.captionLabel->rect.width, 199);
    EXPECT_EQ(host.captionLabel->rect.y, 11);
    EXPECT_EQ(host.captionLabel->rect.height, 18);
    EXPECT_EQ(host.captionButtons[0]->rect.width, 39) << "the close button keeps its width";
  }
}

TEST_F(Attach, DraggableAndFrameStyleAccessors) {
  DuiHost host;
  // A value sets the property and returns it. The call without a value only reads.
  EXPECT_EQ(host.Draggable(1), 1);
  EXPECT_EQ(host.Draggable(0), 0);
  EXPECT_EQ(host.Draggable(), 0);
  EXPECT_EQ(host.FrameStyle(3), 3);
  EXPECT_EQ(host.FrameStyle(), 3);
  host.BorderColor(0x123456);
  EXPECT_EQ(host.borderColor, 0x123456u);
}

TEST_F(Attach, SetFocusSkipsControlsThatCannotTakeIt) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  // Each control in turn is made unable to take focus in one way: caption-button kind, hidden,
  // disabled or not focusable.
  PlainControl first, second, caption, hidden, disabled, unfocusable;
  first.CreateFilled(window.get(), RectF{10, 10, 20, 20}, OpaqueRed);
  second.CreateFilled(window.get(), RectF{40, 10, 20, 20}, OpaqueRed);
  caption.CreateFilled(window.get(), RectF{70, 10, 20, 20}, OpaqueRed, DuiKindCaptionButton);
  hidden.CreateFilled(window.get(), RectF{100, 10, 20, 20}, OpaqueRed);
  hidden.visible = 0;
  disabled.CreateFilled(window.get(), RectF{130, 10, 20, 20}, OpaqueRed);
  disabled.disabled = 1;
  unfocusable.CreateFilled(window.get(), RectF{160, 10, 20, 20}, OpaqueRed);
  unfocusable.focusable = 0;

  host.SetFocus(&first);
  EXPECT_EQ(host.focusedControl, &first);
  // SetFocus without the second argument leaves focusCueControl null. With 1 it sets it, as the
  // move to second shows.
  EXPECT_EQ(host.focusCueControl, nullptr);
  for (PlainControl* refused : {&caption, &hidden, &disabled, &unfocusable, &first}) {
    const std::size_t seen = first.ownEvents.size();
    host.SetFocus(refused, 1);
    EXPECT_EQ(host.focusedControl, &first);
    EXPECT_EQ(first.ownEvents.size(), seen) << "no event";
    // A refusal sends no event. Focusing first again also sends no second DuiGotFocus, so its
    // count stays at 1 from the first SetFocus.
    EXPECT_EQ(refused->EventCount(DuiGotFocus), refused == &first ? 1 : 0);
  }

  host.SetFocus(&second, 1);
  EXPECT_EQ(host.focusedControl, &second);
  EXPECT_EQ(host.focusCueControl, &second);
  const SeenEvent& lost = first.ownEvents.back();
  EXPECT_EQ(lost.event, DuiLostFocus);
  // The lost-focus event names the control gaining focus, and the got-focus event names the one
  // losing it.
  EXPECT_EQ(lost.lparam, reinterpret_cast<LPARAM>(&second));
  const SeenEvent& got = second.ownEvents.back();
  EXPECT_EQ(got.event, DuiGotFocus);
  EXPECT_EQ(got.lparam, reinterpret_cast<LPARAM>(&first));
}

TEST_F(Attach, ShowPlainlyOrThroughTheAnimation) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  // Show(0) makes the window visible with no animation.
  host.Show(0);
  EXPECT_TRUE(IsWindowVisible(window.get()));
  ShowWindow(window.get(), SW_HIDE);
  // Only the animation shows the window here.
  host.Show(3);
  EXPECT_TRUE(IsWindowVisible(window.get()));
  EXPECT_FALSE(HasWindowStyle(window.get(), WS_EX_LAYERED, true)) << "layered only while it ran";
  // The host is no longer suspended once the animation has finished.
  EXPECT_EQ(host.suspended, 0);
  ShowWindow(window.get(), SW_HIDE);
}

}  // namespace
