#include <gtest/gtest.h>

#include "runtime/hotkey/notifying_hot_key.h"
#include "tests/runtime/test_windows.h"

namespace {

// Keys nobody else in the test run registers: F13 to F16 with every modifier held.
constexpr UINT AllModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN;

std::vector<RecordedMessage> MessagesTo(HWND window) {
  std::vector<RecordedMessage> found;
  for (const RecordedMessage& m : MessageRecord())
    if (m.window == window) found.push_back(m);
  return found;
}

// The whole facility in one test program run, since its ids count for the whole process.
TEST(NotifyingHotKey, CountsIdsFromFirstAndForwardsPressesBeforeTheOwnerSeesThem) {
  UniqueWindow owner = CreateRecordingWindow();
  UniqueWindow receiver = CreateRecordingWindow();
  UniqueWindow otherReceiver = CreateRecordingWindow();
  ASSERT_TRUE(owner && receiver && otherReceiver);

  // Invalid windows: nothing is registered and no id is used up.
  EXPECT_EQ(RegisterNotifyingHotKey(nullptr, receiver.get(), AllModifiers, VK_F13), 0);
  EXPECT_EQ(RegisterNotifyingHotKey(owner.get(), nullptr, AllModifiers, VK_F13), 0);

  const int first = RegisterNotifyingHotKey(owner.get(), receiver.get(), AllModifiers, VK_F13);
  EXPECT_EQ(first, FirstNotifyingHotKeyId);
  const WNDPROC subclassed = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(owner.get(), GWLP_WNDPROC));
  EXPECT_NE(subclassed, &RecordingProcedure);

  // The same key again cannot be registered: 0, and the next id stays free.
  EXPECT_EQ(RegisterNotifyingHotKey(owner.get(), otherReceiver.get(), AllModifiers, VK_F13), 0);
  const int second = RegisterNotifyingHotKey(owner.get(), otherReceiver.get(), AllModifiers, VK_F14);
  EXPECT_EQ(second, FirstNotifyingHotKeyId + 1);
  // Subclassed once: a second hot key leaves the procedure as it was.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(owner.get(), GWLP_WNDPROC)), subclassed);

  MessageRecord().clear();
  PostMessageW(owner.get(), WM_HOTKEY, static_cast<WPARAM>(second), MAKELPARAM(AllModifiers, VK_F14));
  PostMessageW(owner.get(), WM_HOTKEY, 12345, 0);  // not one of ours: the owner alone sees it
  PumpMessages();
  ASSERT_EQ(MessageRecord().size(), 3u);
  const RecordedMessage& forwarded = MessageRecord()[0];
  EXPECT_EQ(forwarded.window, otherReceiver.get());
  EXPECT_EQ(forwarded.message, HotKeyNotifyMessage);
  EXPECT_EQ(forwarded.wParam, static_cast<WPARAM>(second));
  EXPECT_EQ(forwarded.lParam, 0);
  EXPECT_EQ(MessageRecord()[1].window, owner.get());
  EXPECT_EQ(MessageRecord()[1].message, static_cast<UINT>(WM_HOTKEY));
  EXPECT_EQ(MessageRecord()[2].window, owner.get());
  EXPECT_EQ(MessageRecord()[2].wParam, 12345u);
  EXPECT_TRUE(MessagesTo(receiver.get()).empty());

  // Destroying the owner gives its keys back: another window can take F13 now.
  owner.reset();
  UniqueWindow nextOwner = CreateRecordingWindow();
  EXPECT_EQ(RegisterNotifyingHotKey(nextOwner.get(), receiver.get(), AllModifiers, VK_F13),
            FirstNotifyingHotKeyId + 2);
}

TEST(NotifyingHotKey, AKeyHeldByAnotherWindowFailsWithZero) {
  UniqueWindow holder = CreateRecordingWindow();
  UniqueWindow owner = CreateRecordingWindow();
  UniqueWindow receiver = CreateRecordingWindow();
  constexpr int HolderId = 7;
  ASSERT_TRUE(RegisterHotKey(holder.get(), HolderId, AllModifiers, VK_F15));
  EXPECT_EQ(RegisterNotifyingHotKey(owner.get(), receiver.get(), AllModifiers, VK_F15), 0);
  // A failed registration does not subclass the owner.
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(owner.get(), GWLP_WNDPROC)), &RecordingProcedure);
  UnregisterHotKey(holder.get(), HolderId);
}

}  // namespace
