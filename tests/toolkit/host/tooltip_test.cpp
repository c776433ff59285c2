// The host's tooltip tool follows the control the mouse entered, and a control can hand the
// host a new text for it.
#include <windows.h>
#include <commctrl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/host/input_fixture.h"

namespace {

// The length of the buffer and the count passed to TTM_GETTEXTW, so the two stay equal.
constexpr int TextCapacity = 256;

class ToolTips : public InputHostTest {
 protected:
  // The control with a tip covers x 10 to 60 and y 10 to 30, and the plain one covers x 100 to
  // 150, so the test points (20, 15) and (110, 15) each land inside exactly one of them.
  void SetUp() override {
    AttachHost();
    withTip = &AddControl("tip", RectF{10, 10, 50, 20});
    withTip->ToolTip(GbkFromUtf8("按 Home 键开始"));
    withoutTip = &AddControl("plain", RectF{100, 10, 50, 20});
  }
  // The host keeps a single tool, found by the host window's handle and id 0; every query below
  // starts from this record.
  TTTOOLINFOW Tool() const {
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = window->get();
    info.uId = 0;
    return info;
  }
  int ToolCount() const { return static_cast<int>(SendMessageW(host.toolTipWindow, TTM_GETTOOLCOUNT, 0, 0)); }
  std::wstring ToolText() const {
    wchar_t text[TextCapacity]{};
    TTTOOLINFOW info = Tool();
    info.lpszText = text;
    // The buffer starts zero-filled, so if no text is copied back the result is an empty string.
    SendMessageW(host.toolTipWindow, TTM_GETTEXTW, TextCapacity, reinterpret_cast<LPARAM>(&info));
    return text;
  }
  RECT ToolRect() const {
    TTTOOLINFOW info = Tool();
    // A failed lookup is reported here as a test failure instead of silently handing back the
    // zeroed rect.
    EXPECT_TRUE(SendMessageW(host.toolTipWindow, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)));
    return info.rect;
  }

  InputControl* withTip = nullptr;
  InputControl* withoutTip = nullptr;
};

TEST_F(ToolTips, EnteringAControlPointsTheToolAtIt) {
  ASSERT_NE(host.toolTipWindow, nullptr);
  EXPECT_EQ(ToolCount(), 0);
  Mouse(WM_MOUSEMOVE, 20, 15);
  ASSERT_EQ(ToolCount(), 1);
  EXPECT_EQ(ToolText(), GbkToWide(GbkFromUtf8("按 Home 键开始")));
  const RECT place = ToolRect();
  EXPECT_EQ(place.left, 10);
  EXPECT_EQ(place.top, 10);
  // Right and bottom are the control's left and top plus its width and height: 10 + 50 = 60 and 10
  // + 20 = 30.
  EXPECT_EQ(place.right, 60);
  EXPECT_EQ(place.bottom, 30);
  EXPECT_EQ(host.toolTipInfo.text, withTip->toolTip);

  Mouse(WM_MOUSEMOVE, 110, 15);
  EXPECT_EQ(ToolCount(), 0) << "a control without a text takes the tool away";
}

TEST_F(ToolTips, TheBackgroundLeavesTheToolAsItIs) {
  Mouse(WM_MOUSEMOVE, 20, 15);
  // (200, 100) lies outside both controls.
  Mouse(WM_MOUSEMOVE, 200, 100);
  ASSERT_EQ(ToolCount(), 1);
  EXPECT_EQ(ToolText(), GbkToWide(withTip->toolTip));
}

TEST_F(ToolTips, AControlHandsTheHostANewText) {
  // No mouse move comes first, so the tool appears from this call alone.
  withoutTip->ToolTip(GbkFromUtf8("音乐开关"), 1);
  ASSERT_EQ(ToolCount(), 1);
  EXPECT_EQ(ToolText(), GbkToWide(GbkFromUtf8("音乐开关")));
  EXPECT_EQ(ToolRect().left, 100);

  withoutTip->ToolTip(Text(), 1);
  EXPECT_EQ(ToolCount(), 0) << "an empty text removes the tool and adds none";
}

TEST_F(ToolTips, FractionalPlacesAreTruncated) {
  // The edges are truncated, not the size: left 10.7 gives 10, top 50.2 gives 50, right 10.7 +
  // 20.5 = 31.2 gives 31, and bottom 50.2 + 3.9 = 54.1 gives 54.
  InputControl& odd = AddControl("odd", RectF{10.7f, 50.2f, 20.5f, 3.9f});
  odd.ToolTip(Text("odd"), 1);
  const RECT place = ToolRect();
  EXPECT_EQ(place.left, 10);
  EXPECT_EQ(place.top, 50);
  EXPECT_EQ(place.right, 31);
  EXPECT_EQ(place.bottom, 54);
}

TEST(ToolTipTeardown, AHostFreedWithAToolGivesTheWindowItsProcedureBack) {
  TestWindow window;
  {
    // The host lives in its own scope, so its destructor has run by the time the window procedure
    // is checked.
    DuiHost host;
    ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
    InputControl control("tip", nullptr);
    control.Create(window.get(), RectF{10, 10, 50, 20}, DuiKindButton, 1);
    control.ToolTip(Text("tip"), 1);
    ASSERT_EQ(SendMessageW(host.toolTipWindow, TTM_GETTOOLCOUNT, 0, 0), 1);
  }
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window.get(), GWLP_WNDPROC)), TestWindow::ClassProcedure());
  // The log is cleared first, so only the message sent next can satisfy Saw.
  window.ClearLog();
  SendMessageW(window.get(), WM_USER + 7, 0, 0);
  EXPECT_TRUE(window.Saw(WM_USER + 7)) << "messages reach the window's own procedure again";
}

}  // namespace
