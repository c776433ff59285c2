// Real message boxes under the toolkit's start-up: their window, controls, look, results and
// loop, driven from inside the box's own loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/toolkit/msgbox/box_driver.h"
#include "tests/toolkit/msgbox/logging_window.h"
#include "toolkit/controls/dui_button.h"
#include "toolkit/controls/dui_caption_button.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/startup/toolkit_startup.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/msgbox/dui_message_box_routines.h"

namespace {

// Value of captionType that marks the close button among the host's caption buttons; the close
// case below sends a click only to buttons of this type, so the other caption buttons are left
// untouched.
constexpr int CloseCaptionButton = 4;

class MessageBoxTest : public testing::Test {
 protected:
  // Start-up runs once for the whole suite, before any box is made, and must return 0.
  static void SetUpTestSuite() { ASSERT_EQ(InitToolkitModule(), 0); }
};

// Reads the live work area, so the expected positions follow the screen the tests run on rather
// than fixed numbers.
WorkArea CurrentWorkArea() {
  WorkArea area;
  GetWorkArea(area);
  return area;
}

// Compares the control's float rect after truncation to int, so 85.0 matches 85 but 84.9 would
// not; a null control ends only this helper with a fatal failure, and the calling test goes on.
void ExpectControlRect(DuiControl* control, int x, int y, int width, int height) {
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(static_cast<int>(control->rect.x), x);
  EXPECT_EQ(static_cast<int>(control->rect.y), y);
  EXPECT_EQ(static_cast<int>(control->rect.width), width);
  EXPECT_EQ(static_cast<int>(control->rect.height), height);
}

// With only an icon type set, the box takes its defaults: one button, 320 by 150, centred on the
// work area, topmost, and with its caption and button texts written back into the options.
TEST_F(MessageBoxTest, AShortInformationBoxWithDefaultsAndItsConfirmButton) {
  DuiMessageBoxOptions options;
  options.iconType = DuiIconInformation;
  RECT rect{};
  DuiButton* button = nullptr;
  DuiControl* focused = nullptr;
  DuiLabel* label = nullptr;
  Text windowText;
  INT_PTR flags = 0;
  INT_PTR icon = 0;
  int layeredAlpha = 0;
  // Everything is read inside the step because the window no longer exists once RunBox returns, as
  // the IsWindow check after the run shows; the values are checked afterwards.
  const BoxRun run = RunBox(nullptr, "Short text", options, [&](HWND box) {
    rect = WindowRect(box);
    button = BoxButton(box, 1);
    EXPECT_EQ(BoxButtonCount(box), 1);
    if (button) {
      EXPECT_EQ(button->caption, GbkFromUtf8("确认"));
      // The button sits at 235 = 320 - 85 and 114 = 150 - 36, the same offsets from the
      // bottom-right corner that the growth test checks on larger boxes.
      ExpectControlRect(button, 235, 114, 70, 24);
    }
    label = BoxLabel(box);
    if (label) {
      // The label's y is 47 here against 43 for a tall text in the growth test, so a short text
      // sits four pixels lower.
      ExpectControlRect(label, 85, 47, 200, 50);
      EXPECT_EQ(label->caption, "Short text");
      EXPECT_EQ(label->multiLine, 1);
      EXPECT_EQ(label->Align(), Gdiplus::StringAlignmentNear);
    }
    focused = BoxHost(box)->focusedControl;
    layeredAlpha = BoxHost(box)->layeredAlpha;
    windowText = GetWindowTextAnsi(box);
    // The window carries its flags and icon type as window properties, read back as pointer-sized
    // integers.
    flags = reinterpret_cast<INT_PTR>(GetPropA(box, WindowFlagsProperty));
    icon = reinterpret_cast<INT_PTR>(GetPropA(box, MessageBoxIconProperty));
    EXPECT_TRUE(GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // The step's return is PressEnter's; Enter answers with the focused default button, which is
    // the only button here.
    return PressEnter(box);
  });
  EXPECT_FALSE(run.forcedClosed);
  EXPECT_EQ(run.result, DuiResultConfirm);
  EXPECT_FALSE(IsWindow(run.box));

  const WorkArea area = CurrentWorkArea();
  // Integer division centres the box: a work area at left 0 and 1920 wide gives (1920 - 320) / 2 =
  // 800.
  EXPECT_EQ(rect.left, area.left + (area.width - 320) / 2);
  EXPECT_EQ(rect.top, area.top + (area.height - 150) / 2);
  EXPECT_EQ(rect.right - rect.left, 320);
  EXPECT_EQ(rect.bottom - rect.top, 150);
  EXPECT_EQ(focused, button);
  EXPECT_EQ(layeredAlpha, 210);
  EXPECT_EQ(flags, MessageBoxWindowFlags);
  EXPECT_EQ(icon, DuiIconInformation);
  // The defaults are written back into the caller's values.
  EXPECT_EQ(windowText, GbkFromUtf8("提示："));
  EXPECT_EQ(options.boxCaption.value, GbkFromUtf8("提示："));
  EXPECT_EQ(options.buttonTexts.value, std::vector<Text>{GbkFromUtf8("确认")});
}

// Esc, the close caption button, and buttons whose tag cannot be traced back to this box all end
// the run with Cancel.
TEST_F(MessageBoxTest, EveryCloseThatIsNoButtonClickReturnsCancel) {
  int foreignCell = 42;
  const struct {
    const char* name;
    BoxStep step;
  } cases[] = {
      {"Esc", [](HWND box) { return PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1) != 0; }},
      {"close caption button",
       [](HWND box) {
         // Every caption button is visited, but only one whose type is the close type is clicked.
         for (auto& control : BoxHost(box)->captionButtons) {
           auto* button = dynamic_cast<DuiCaptionButton*>(control.get());
           if (button && button->captionType == CloseCaptionButton) DispatchControlEvent(button, DuiClick, 0, 0);
         }
         return true;
       }},
      {"button whose tag was emptied",
       [](HWND box) {
         // An empty tag leaves the button with no result code, so its click falls back to Cancel.
         BoxButton(box, 1)->Tag(Text());
         return PressEnter(box);
       }},
      {"button whose tag names a cell of no box",
       [&foreignCell](HWND box) {
         // The tag's first part is the address of a result cell; pointing it at a local int that
         // belongs to no box must be neither accepted nor written, as the check after the loop
         // shows.
         BoxButton(box, 1)->Tag(MakeButtonTag(&foreignCell, DuiResultYes, 1));
         return PressEnter(box);
       }},
  };
  // Each case makes a fresh box with default options, so a tag changed in one case cannot carry
  // over to the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DuiMessageBoxOptions options;
    const BoxRun run = RunBox(nullptr, "Close me", options, c.step);
    EXPECT_FALSE(run.forcedClosed);
    EXPECT_EQ(run.result, DuiResultCancel);
    EXPECT_FALSE(IsWindow(run.box));
  }
  EXPECT_EQ(foreignCell, 42) << "a forged tag writes nothing";
}

// Button 1 is the rightmost and higher numbers stand further left, so set 1 with default 1 answers
// with the right-hand button, Cancel, and with default 2 the left-hand one, Confirm.
TEST_F(MessageBoxTest, ButtonSetsStandFromTheLastOnTheLeftAndAnswerWithTheirCodes) {
  const struct {
    int set;
    int defaultButton;
    std::vector<const char*> leftToRight;
    int expected;
  } cases[] = {
      {1, 1, {"确认", "取消"}, DuiResultCancel},
      {1, 2, {"确认", "取消"}, DuiResultConfirm},
      {2, 1, {"放弃", "重试", "忽略"}, DuiResultIgnore},
      {2, 2, {"放弃", "重试", "忽略"}, DuiResultRetry},
      {2, 3, {"放弃", "重试", "忽略"}, DuiResultAbort},
      {3, 2, {"是(&Y)", "否(&N)", "取消"}, DuiResultNo},
      {4, 2, {"是(&Y)", "否(&N)"}, DuiResultYes},
      {5, 2, {"重试", "取消"}, DuiResultRetry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set << " default " << c.defaultButton);
    DuiMessageBoxOptions options;
    options.buttonSet = c.set;
    options.defaultButton = c.defaultButton;
    std::vector<Text> captions;
    std::vector<int> lefts;
    const BoxRun run = RunBox(nullptr, "Choose", options, [&](HWND box) {
      std::vector<DuiButton*> buttons;
      // BoxButtonCount and BoxButton number the buttons from 1; sorting by x then puts the
      // captions in left-to-right order for the comparison.
      for (int i = 1; i <= BoxButtonCount(box); ++i) buttons.push_back(BoxButton(box, i));
      std::sort(buttons.begin(), buttons.end(), [](DuiButton* a, DuiButton* b) { return a->rect.x < b->rect.x; });
      for (DuiButton* button : buttons) {
        captions.push_back(button->caption);
        lefts.push_back(static_cast<int>(button->rect.x));
      }
      return PressEnter(box);
    });
    std::vector<Text> expected;
    for (const char* text : c.leftToRight) expected.push_back(GbkFromUtf8(text));
    EXPECT_EQ(captions, expected);
    // Buttons stand 75 apart leftwards from 235: for three buttons the lefts are 85, 160 and 235;
    // for two, 160 and 235.
    for (std::size_t i = 0; i < lefts.size(); ++i) EXPECT_EQ(lefts[i], 235 - 75 * static_cast<int>(lefts.size() - 1 - i));
    EXPECT_EQ(run.result, c.expected);
  }
}

// Alt with a button's letter answers as that button's click, while function and numpad keys that
// share a code with a lower-case letter must answer nothing.
TEST_F(MessageBoxTest, AltWithAnAcceleratorClicksItsButtonButFunctionAndNumpadKeysAnswerNothing) {
  // A stray key, where a case has one, comes first, on a tick of its own: a box it answered is
  // gone by the next tick. The letter after it gives the answer the box must return.
  const struct {
    int set;
    std::optional<WPARAM> strayKey;
    WPARAM letter;
    int expected;
  } cases[] = {
      {3, std::nullopt, 'Y', DuiResultYes},
      {3, std::nullopt, 'N', DuiResultNo},
      {4, std::nullopt, 'N', DuiResultNo},
      {4, VK_F10, 'N', DuiResultNo},  // F10 is 0x79, the code of 'y'
      {3, VK_DECIMAL, 'Y', DuiResultYes},  // 0x6E, 'n'
      {4, VK_NUMPAD9, 'N', DuiResultNo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set << ", stray key " << c.strayKey.value_or(0) << ", letter "
                                    << static_cast<char>(c.letter));
    DuiMessageBoxOptions options;
    options.buttonSet = c.set;
    // Starts true when a case has no stray key, so the very first tick already posts the letter.
    bool strayKeySent = !c.strayKey;
    const BoxRun run = RunBox(nullptr, "Yes or no?", options, [&](HWND box) {
      if (!strayKeySent) {
        strayKeySent = true;
        // Sent rather than posted, so the key is handled within this tick; returning false asks
        // for another tick, and a box the stray key had answered would be gone by then and show up
        // as a wrong result.
        SendMessageW(box, WM_SYSKEYDOWN, *c.strayKey, 0);
        return false;
      }
      // Bit 29 of lParam is the context code of WM_SYSKEYDOWN, which marks Alt as held.
      return PostMessageW(box, WM_SYSKEYDOWN, c.letter, 1 << 29) != 0;
    });
    EXPECT_FALSE(run.forcedClosed);
    EXPECT_EQ(run.result, c.expected);
  }
}

// Given texts replace the set's captions button by button from button 1; texts beyond the set's
// button count add no buttons.
TEST_F(MessageBoxTest, GivenButtonTextsReplaceTheSetsTextsButNeverAddButtonsWithoutCodes) {
  const struct {
    int set;
    std::vector<Text> texts;
    int defaultButton;
    std::vector<Text> captions;  // button 1 first
    int expected;
  } cases[] = {
      {1, {"Stop", "Go"}, 2, {"Stop", "Go"}, DuiResultConfirm},
      {2, {"Skip"}, 1, {"Skip"}, DuiResultIgnore},
      {0, {"One", "Two"}, 1, {"One"}, DuiResultConfirm},
      // No buttons at all, or a default button that does not exist: the box still closes with Esc.
      {9, {}, 1, {}, DuiResultCancel},
      {1, {"Stop", "Go"}, 5, {"Stop", "Go"}, DuiResultCancel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << c.set << " texts " << c.texts.size());
    DuiMessageBoxOptions options;
    options.buttonSet = c.set;
    options.buttonTexts.Give(c.texts);
    options.defaultButton = c.defaultButton;
    std::vector<Text> captions;
    DuiControl* focused = nullptr;
    // Enter comes first and its return is ignored; Esc is posted after it, so where a focused
    // default button exists Enter answers first, and otherwise Esc gives Cancel.
    const BoxRun run = RunBox(nullptr, "Texts", options, [&](HWND box) {
      for (int i = 1; i <= BoxButtonCount(box); ++i) captions.push_back(BoxButton(box, i)->caption);
      focused = BoxHost(box)->focusedControl;
      PressEnter(box);
      return PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1) != 0;
    });
    EXPECT_EQ(captions, c.captions);
    // A default button number beyond the existing buttons leaves nothing focused.
    if (c.defaultButton > static_cast<int>(c.captions.size())) {
      EXPECT_EQ(focused, nullptr);
    }
    EXPECT_FALSE(run.forcedClosed);
    EXPECT_EQ(run.result, c.expected);
    EXPECT_EQ(options.buttonTexts.value, c.texts) << "given texts are left as they are";
  }
}

// A text wider or taller than the default area grows the box; onLaidOut reports the final size,
// which the window must match, and the box is centred again for that size.
TEST_F(MessageBoxTest, TheBoxGrowsAroundALongOrTallTextAndStaysCentred) {
  // 120 wide letters exceed the default width; ten CRLF-separated lines exceed its height.
  const Text longLine(120, 'W');
  Text tallText = "line";
  for (int i = 0; i < 9; ++i) tallText += "\r\nline";
  const struct {
    const char* name;
    Text text;
    int iconType;
    bool wider;
    bool taller;
  } cases[] = {
      {"long line without icon", longLine, DuiIconNone, true, false},
      {"tall text with icon", tallText, DuiIconWarning, false, true},
      {"both", longLine + "\r\n" + tallText, DuiIconError, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DuiMessageBoxOptions options;
    options.iconType = c.iconType;
    options.beep = 0;
    int laidOutWidth = 0;
    int laidOutHeight = 0;
    options.onLaidOut = [&](HWND, int width, int height) {
      laidOutWidth = width;
      laidOutHeight = height;
    };
    RECT rect{};
    RECT labelRect{};
    POINT firstButton{};
    const BoxRun run = RunBox(nullptr, c.text, options, [&](HWND box) {
      rect = WindowRect(box);
      const RectF label = BoxLabel(box)->rect;
      // The label's float x, y, width and height go into a RECT whose right and bottom fields hold
      // width and height, not edges, which the checks below rely on.
      labelRect = RECT{static_cast<int>(label.x), static_cast<int>(label.y), static_cast<int>(label.width),
                       static_cast<int>(label.height)};
      firstButton = POINT{static_cast<int>(BoxButton(box, 1)->rect.x), static_cast<int>(BoxButton(box, 1)->rect.y)};
      return PressEnter(box);
    });
    EXPECT_EQ(run.result, DuiResultConfirm);
    // 120 with an icon and 60 without; with an icon a 500-wide box gives a label 500 - 120 + 10 =
    // 390 wide.
    const int margin = c.iconType != DuiIconNone ? 120 : 60;
    EXPECT_EQ(rect.right - rect.left, laidOutWidth);
    EXPECT_EQ(rect.bottom - rect.top, laidOutHeight);
    EXPECT_EQ(laidOutWidth > 320, c.wider);
    EXPECT_EQ(laidOutHeight > 150, c.taller);
    const WorkArea area = CurrentWorkArea();
    // The left edge is the truncation of the halved float offset, while the top is allowed one
    // pixel either way.
    EXPECT_EQ(rect.left, static_cast<int>(area.left + (area.width - laidOutWidth) / 2.0) + 0) << "centred again";
    EXPECT_NEAR(rect.top, area.top + (area.height - laidOutHeight) / 2.0, 1.0);
    if (c.wider) {
      EXPECT_EQ(labelRect.right, laidOutWidth - margin + 10) << "text width = measured + 10";
    }
    if (c.taller) {
      // labelRect.bottom holds the label's height: a 300-high box gives 300 - 95 = 205.
      EXPECT_EQ(labelRect.bottom, laidOutHeight - 95) << "text height = measured + 5";
      EXPECT_EQ(labelRect.top, 43) << "a tall text is not nudged";
    }
    // The first button keeps the 85 and 36 offsets from the bottom-right found in the default 320
    // by 150 box.
    EXPECT_EQ(firstButton.x, laidOutWidth - 85);
    EXPECT_EQ(firstButton.y, laidOutHeight - 36);
  }
}

// While the box is up, button and key input posted to the owner is removed, while its timers, its
// horizontal wheel message and its private message still reach it, and it gets one WM_MOUSELEAVE
// after layout.
TEST_F(MessageBoxTest, WhileTheBoxIsUpInputToTheOwnerIsDroppedButItsTimersRun) {
  LoggingWindow owner(RECT{100, 80, 600, 480});
  constexpr UINT_PTR OwnerTimer = 5;
  constexpr UINT OwnerPrivateMessage = WM_APP + 5;
  // A 10 ms timer on the owner; the step waits for three more of its ticks, so the box's loop is
  // shown to dispatch the owner's timers.
  SetTimer(owner.get(), OwnerTimer, 10, nullptr);
  DuiMessageBoxOptions options;
  int mouseLeavesBeforeShow = -1;
  // At layout the count is still 0; the single WM_MOUSELEAVE checked later arrives after this
  // point.
  options.onLaidOut = [&](HWND, int, int) { mouseLeavesBeforeShow = owner.Count(WM_MOUSELEAVE); };
  int timersAtStart = -1;
  const BoxRun run = RunBox(owner.get(), "Modal", options, [&](HWND box) {
    // First tick: record the timer count and post the input, then return false; later ticks return
    // false until three more timer messages have arrived.
    if (timersAtStart < 0) {
      timersAtStart = owner.Count(WM_TIMER);
      PostMessageW(owner.get(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
      PostMessageW(owner.get(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
      PostMessageW(owner.get(), WM_KEYDOWN, 'A', 1);
      PostMessageW(owner.get(), WM_MOUSEHWHEEL, 0, 0);
      PostMessageW(owner.get(), OwnerPrivateMessage, 0, 0);
      return false;
    }
    if (owner.Count(WM_TIMER) < timersAtStart + 3) return false;
    return PressEnter(box);
  });
  KillTimer(owner.get(), OwnerTimer);
  EXPECT_FALSE(run.forcedClosed);
  EXPECT_EQ(run.result, DuiResultConfirm);
  EXPECT_FALSE(IsWindow(run.box));
  EXPECT_EQ(mouseLeavesBeforeShow, 0);
  EXPECT_EQ(owner.Count(WM_MOUSELEAVE), 1) << "the owner drops its hover look once";
  EXPECT_EQ(owner.Count(WM_LBUTTONDOWN), 0);
  EXPECT_EQ(owner.Count(WM_LBUTTONUP), 0);
  EXPECT_EQ(owner.Count(WM_KEYDOWN), 0);
  EXPECT_EQ(owner.Count(WM_MOUSEHWHEEL), 1);
  EXPECT_EQ(owner.Count(OwnerPrivateMessage), 1);

  // Dropped, not held back: nothing arrives once the box is gone.
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  // The queue has just been drained with the box gone, and the button-down still never arrived.
  EXPECT_EQ(owner.Count(WM_LBUTTONDOWN), 0);
}

// The box is owned by the given window, and centreOnOwner centres it on the owner's rect: an owner
// at 100, 80 sized 500 by 400 gives 100 + 180 / 2 = 190 and 80 + 250 / 2 = 205.
TEST_F(MessageBoxTest, TheBoxIsOwnedAndCanBeCentredOnItsOwner) {
  LoggingWindow owner(RECT{100, 80, 600, 480});
  DuiMessageBoxOptions options;
  options.centreOnOwner = 1;
  HWND boxOwner = nullptr;
  RECT rect{};
  const BoxRun run = RunBox(owner.get(), "Centred", options, [&](HWND box) {
    boxOwner = GetWindow(box, GW_OWNER);
    rect = WindowRect(box);
    return PressEnter(box);
  });
  EXPECT_EQ(run.result, DuiResultConfirm);
  EXPECT_EQ(boxOwner, owner.get());
  const RECT ownerRect = WindowRect(owner.get());
  EXPECT_EQ(rect.left, ownerRect.left + (ownerRect.right - ownerRect.left - 320) / 2);
  EXPECT_EQ(rect.top, ownerRect.top + (ownerRect.bottom - ownerRect.top - 150) / 2);
}

// A box whose owner has an attached host takes its alpha, frame style, skin layout, fade setting
// and margins from that host, is draggable but not resizable, and names the owner as its skin
// source.
TEST_F(MessageBoxTest, AnOwnerWithAHostLendsItsLook) {
  const HWND ownerWindow = CreateDuiWindow(nullptr, "owner", 50, 50, 400, 300);
  ASSERT_NE(ownerWindow, nullptr);
  DuiHost ownerHost;
  DuiAttachOptions ownerLook;
  ownerLook.skinColor = 0x336699;
  ownerLook.layeredAlpha = 180;
  ownerLook.frameStyle = 3;
  ownerLook.controlFadesEnabled = 0;
  ownerLook.blurBehind = 0;
  ownerLook.skinMargins = RECT{1, 2, 3, 4};
  // Attach returns 1 on success; the host is attached before the box is made from this owner.
  ASSERT_EQ(ownerHost.Attach(ownerWindow, ownerLook), 1);

  DuiMessageBoxOptions options;
  struct {
    int layeredAlpha, frameStyle, skinLayout, controlFadesEnabled, draggable, resizable;
    RECT skinMargins;
  } seen{};
  HWND skinSource = nullptr;
  const BoxRun run = RunBox(ownerWindow, "Dressed like the owner", options, [&](HWND box) {
    const DuiHost* host = BoxHost(box);
    seen.layeredAlpha = host->layeredAlpha;
    seen.frameStyle = host->frameStyle;
    seen.skinLayout = host->skinLayout;
    seen.controlFadesEnabled = host->controlFadesEnabled;
    seen.draggable = host->draggable;
    seen.resizable = host->resizable;
    seen.skinMargins = host->skinMargins;
    skinSource = host->skinSourceWindow;
    return PressEnter(box);
  });
  EXPECT_EQ(run.result, DuiResultConfirm);
  EXPECT_EQ(seen.layeredAlpha, 180);
  EXPECT_EQ(seen.frameStyle, 3);
  EXPECT_EQ(seen.skinLayout, ownerHost.skinLayout);
  EXPECT_EQ(seen.controlFadesEnabled, 0);
  EXPECT_EQ(seen.draggable, 1);
  EXPECT_EQ(seen.resizable, 0);
  EXPECT_TRUE(EqualRect(&seen.skinMargins, &ownerHost.skinMargins));
  EXPECT_EQ(skinSource, ownerWindow);
  DestroyWindow(ownerWindow);
}

// With customLook set, alpha, blur-behind, frame style and margins come from the custom fields;
// with no alpha the box is not layered and has no blur, and the caller's optionals are left
// unchanged.
TEST_F(MessageBoxTest, TheCustomLookComesFromItsParameters) {
  const struct {
    std::optional<int> alpha;
    std::optional<int> blur;
    int expectedAlpha;
    int expectedBlur;
  } cases[] = {
      {std::nullopt, std::nullopt, DuiNotLayered, 0},
      {200, 0, 200, 0},
      // A given alpha turns blur-behind on where the system has it.
      {200, std::nullopt, 200, duiOsMajorVersion > 5 ? 1 : 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expectedAlpha);
    DuiMessageBoxOptions options;
    options.customLook = 1;
    options.customAlpha = c.alpha;
    options.customBlurBehind = c.blur;
    options.customFrameStyle = 2;
    options.customMargins = RECT{5, 6, 7, 8};
    int alpha = 0;
    int blur = -1;
    int frame = 0;
    RECT margins{};
    const BoxRun run = RunBox(nullptr, "Custom", options, [&](HWND box) {
      alpha = BoxHost(box)->layeredAlpha;
      blur = BoxHost(box)->blurBehind;
      frame = BoxHost(box)->frameStyle;
      margins = BoxHost(box)->skinMargins;
      return PressEnter(box);
    });
    EXPECT_EQ(run.result, DuiResultConfirm);
    EXPECT_EQ(alpha, c.expectedAlpha);
    EXPECT_EQ(blur, c.expectedBlur);
    EXPECT_EQ(frame, 2);
    const RECT expectedMargins{5, 6, 7, 8};
    EXPECT_TRUE(EqualRect(&margins, &expectedMargins));
    EXPECT_EQ(options.customAlpha, c.alpha) << "the caller's values stay";
  }
}

// A close animation type is copied to the host after the show; an absent type and 0 both leave 0.
TEST_F(MessageBoxTest, AGivenCloseAnimationIsSetAfterTheShow) {
  const struct {
    std::optional<int> type;
    int expected;
  } cases[] = {{std::nullopt, 0}, {0, 0}, {2, 2}};
  for (const auto& c : cases) {
    DuiMessageBoxOptions options;
    options.closeAnimationType = c.type;
    int seen = -1;
    // Closed by destroying it, so that no animation plays in the test.
    RunBox(nullptr, "Animated", options, [&](HWND box) {
      seen = BoxHost(box)->closeAnimation;
      // DestroyWindow's non-zero success value becomes the step's true.
      return DestroyWindow(box) != 0;
    });
    EXPECT_EQ(seen, c.expected);
  }
}

// Resizing to 400 by 200 moves buttons that carry a box tag so they keep their offsets from the
// bottom-right: button 1 goes to 400 - 85 = 315, 200 - 36 = 164, and button 3 to 315 - 150 = 165.
TEST_F(MessageBoxTest, AResizeKeepsTaggedButtonsAtTheBottomRight) {
  DuiMessageBoxOptions options;
  options.buttonSet = 2;
  POINT first{};
  POINT third{};
  POINT untagged{};
  RectF labelBefore{};
  RectF labelAfter{};
  const BoxRun run = RunBox(nullptr, "Resize", options, [&](HWND box) {
    // A tag that is no box tag takes this button out of the resize layout, so it stays at 160,
    // 114.
    BoxButton(box, 2)->Tag(Text("not|a tag|at|all"));
    labelBefore = BoxLabel(box)->rect;
    const RECT rect = WindowRect(box);
    // MoveWindow delivers the size change before it returns, so the new positions can be read
    // right after.
    MoveWindow(box, rect.left, rect.top, 400, 200, TRUE);
    const auto at = [](DuiControl* c) { return POINT{static_cast<int>(c->rect.x), static_cast<int>(c->rect.y)}; };
    first = at(BoxButton(box, 1));
    untagged = at(BoxButton(box, 2));
    third = at(BoxButton(box, 3));
    labelAfter = BoxLabel(box)->rect;
    return PressEnter(box);
  });
  EXPECT_EQ(run.result, DuiResultIgnore);
  EXPECT_EQ(first.x, 315);
  EXPECT_EQ(first.y, 164);
  EXPECT_EQ(third.x, 165);
  EXPECT_EQ(third.y, 164);
  EXPECT_EQ(untagged.x, 160) << "a button without a box tag stays where it was";
  EXPECT_EQ(untagged.y, 114);
  EXPECT_EQ(labelAfter.x, labelBefore.x);
  EXPECT_EQ(labelAfter.y, labelBefore.y);
}

// A WM_QUIT posted during the box's loop ends it with Cancel, destroys the box, and leaves a
// WM_QUIT with the same code 7 in the caller's queue.
TEST_F(MessageBoxTest, AQuitEndsTheLoopTakesTheWindowAlongAndReachesTheCallersLoop) {
  DuiMessageBoxOptions options;
  const BoxRun run = RunBox(nullptr, "Quit", options, [](HWND) {
    PostQuitMessage(7);
    return true;
  });
  EXPECT_EQ(run.result, DuiResultCancel);
  EXPECT_FALSE(IsWindow(run.box));
  MSG message{};
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

// A box opened from the outer box's step runs its own loop, and its Enter answers only the inner
// box: Confirm there, and No from the outer set 4 afterwards.
TEST_F(MessageBoxTest, BoxesNestAndEachKeepsItsOwnResult) {
  DuiMessageBoxOptions outerOptions;
  outerOptions.buttonSet = 4;
  int innerResult = -1;
  const BoxRun outer = RunBox(nullptr, "Outer", outerOptions, [&](HWND box) {
    DuiMessageBoxOptions innerOptions;
    innerOptions.buttonSet = 1;
    innerOptions.defaultButton = 2;
    // The inner box's loop runs the driver's steps for the inner box; press Enter there.
    innerResult = RunBox(box, "Inner", innerOptions, [](HWND inner) { return PressEnter(inner); }).result;
    return PressEnter(box);
  });
  EXPECT_EQ(innerResult, DuiResultConfirm);
  EXPECT_EQ(outer.result, DuiResultNo);
}

}  // namespace
