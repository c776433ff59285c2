/*
 * Checks GBK text conversion both ways, on a fixed sample and on empty and ASCII text, along with
 * lead-byte detection and conversion from UTF-8 source literals.
 */
#include "runtime/text.h"

#include <gtest/gtest.h>

TEST(GbkText, RoundTripsChineseWhateverTheSystemCodePage) {
  const Text title = "\xC1\xAC\xC1\xAC\xBF\xB4\xBD\xC7\xC9\xAB";  // 连连看角色 in GBK
  const std::wstring wide = GbkToWide(title);
  EXPECT_EQ(wide, L"\u8FDE\u8FDE\u770B\u89D2\u8272");
  EXPECT_EQ(WideToGbk(wide), title);
}

TEST(GbkText, EmptyAndAsciiTexts) {
  EXPECT_TRUE(GbkToWide("").empty());
  EXPECT_TRUE(WideToGbk(L"").empty());
  EXPECT_EQ(GbkToWide("Home"), L"Home");
}

TEST(GbkText, LeadBytes) {
  EXPECT_TRUE(IsGbkLeadByte(0xC1));
  EXPECT_FALSE(IsGbkLeadByte('A'));
  // GBK lead bytes run from 0x81 to 0xFE, so both 0x80 and 0xFF fall just outside.
  EXPECT_FALSE(IsGbkLeadByte(0x80));
  EXPECT_FALSE(IsGbkLeadByte(0xFF));
}

TEST(GbkText, FromUtf8Source) {
  EXPECT_EQ(GbkFromUtf8("连连看角色"), "\xC1\xAC\xC1\xAC\xBF\xB4\xBD\xC7\xC9\xAB");
  EXPECT_EQ(GbkFromUtf8("Tilmarq"), "Tilmarq");
}
