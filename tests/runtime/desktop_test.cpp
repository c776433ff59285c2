/*
 * Checks two desktop helpers table by table. IsWebAddress is expected to accept only http and
 * https addresses, in any letter case, that name a host and hold no space, line break or leading
 * blank. SetWindowAlpha is expected to make a window layered and store its alpha clamped to
 * 0..255.
 */
#include <gtest/gtest.h>

#include "runtime/desktop/desktop.h"
#include "tests/runtime/test_windows.h"

namespace {

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
  const struct {
    const char* address;
    bool accepted;
  } cases[] = {
      {"http://www.example.com/", true},
      {"https://www.example.com/page?x=1", true},
      {"HTTPS://WWW.EXAMPLE.COM", true},
      {"http://", false},
      {"https:///path", false},
      {"file:///C:/windows/system32/calc.exe", false},
      {"C:\\windows\\notepad.exe", false},
      {"mailto:someone@example.com", false},
      {"javascript:alert(1)", false},
      {"http://www.example.com/a b", false},
      {"http://www.example.com/\r\n", false},
      {" http://www.example.com", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.accepted) << c.address;
}

TEST(WindowAlpha, MakesTheWindowLayeredWithTheAlphaClamped) {
  UniqueWindow window = CreateRecordingWindow();
  ASSERT_TRUE(window);
  // The window starts unlayered, so the check in the loop proves that SetWindowAlpha added the
  // style.
  EXPECT_FALSE(GetWindowLongPtrW(window.get(), GWL_EXSTYLE) & WS_EX_LAYERED);
  const struct {
    int written;
    BYTE expected;
  } cases[] = {{254, 254}, {128, 128}, {0, 0}, {300, 255}, {-5, 0}};
  // Every case reuses one window, so each call after the first also shows that rewriting the alpha
  // keeps the window layered. For example, 300 comes back as 255 and -5 as 0.
  for (const auto& c : cases) {
    SetWindowAlpha(window.get(), c.written);
    EXPECT_TRUE(GetWindowLongPtrW(window.get(), GWL_EXSTYLE) & WS_EX_LAYERED);
    // Starts at 1, a value no case expects, so a read that leaves it untouched cannot pass by
    // chance.
    BYTE alpha = 1;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window.get(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, c.expected) << c.written;
    EXPECT_TRUE(flags & LWA_ALPHA);
  }
}

}  // namespace
