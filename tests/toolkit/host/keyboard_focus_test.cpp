// A left press gives the host window the system keyboard focus; the window that had it is told
// with a WM_KILLFOCUS of its own first. Needs the real focus, so it runs alone.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/toolkit/host/input_fixture.h"

namespace {

int KillFocusCount(const TestWindow& window) {
  return static_cast<int>(std::count_if(window.log().begin(), window.log().end(),
                                        [](const LoggedMessage& m) { return m.message == WM_KILLFOCUS; }));
}

class KeyboardFocus : public InputHostTest {
 protected:
  void SetUp() override {
    AttachHost();
    other = std::make_unique<TestWindow>(WS_POPUP, 100, 100, L"other");
    ShowWindow(other->get(), SW_SHOWNOACTIVATE);
    ShowWindow(window->get(), SW_SHOWNOACTIVATE);
    SetForegroundWindow(other->get());
    SetFocus(other->get());
    PumpMessages();
  }
  std::unique_ptr<TestWindow> other;
};

TEST_F(KeyboardFocus, PressTakesTheFocusFromTheWindowThatHadIt) {
  ASSERT_EQ(GetFocus(), other->get());
  other->ClearLog();
  Mouse(WM_LBUTTONDOWN, 50, 50);
  EXPECT_EQ(GetFocus(), window->get());
  ASSERT_FALSE(other->log().empty());
  const auto first = std::find_if(other->log().begin(), other->log().end(),
                                  [](const LoggedMessage& m) { return m.message == WM_KILLFOCUS; });
  ASSERT_NE(first, other->log().end());
  EXPECT_EQ(first->wparam, 0u) << "our own notice comes first, naming no window";
  EXPECT_EQ(first->lparam, 0);
  // Then the system's own, naming the window that takes the focus: two in all.
  EXPECT_EQ(KillFocusCount(*other), 2);
  const auto second = std::find_if(std::next(first), other->log().end(),
                                   [](const LoggedMessage& m) { return m.message == WM_KILLFOCUS; });
  ASSERT_NE(second, other->log().end());
  EXPECT_EQ(reinterpret_cast<HWND>(second->wparam), window->get());
}

TEST_F(KeyboardFocus, PressOnAWindowThatHasTheFocusSendsNothing) {
  Mouse(WM_LBUTTONDOWN, 50, 50);
  ASSERT_EQ(GetFocus(), window->get());
  other->ClearLog();
  window->ClearLog();
  Mouse(WM_LBUTTONDOWN, 50, 50);
  EXPECT_EQ(KillFocusCount(*other), 0);
  EXPECT_EQ(KillFocusCount(*window), 0);
  EXPECT_EQ(GetFocus(), window->get());
}

}  // namespace
