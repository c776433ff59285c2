// Ownership and the pass-through properties of DuiStringFormat.

#include <gtest/gtest.h>

#include "gdiplus_session.h"
#include "toolkit/core/dui_string_format.h"

namespace {

// A format that GDI+ still knows answers its getters.
bool FormatIsUsable(Gdiplus::GpStringFormat* format) {
  Gdiplus::StringAlignment alignment{};
  // Any getter would do here. Ok from GDI+ shows the handle still names a live format.
  return Gdiplus::DllExports::GdipGetStringFormatAlign(format, &alignment) == Gdiplus::Ok;
}

// Create() with no arguments owns its format (autoDelete 1) and sets no flags.
TEST(DuiStringFormat, CreateWithDefaultsOwnsANeutralFormat) {
  DuiStringFormat format;
  ASSERT_TRUE(format.Create());
  EXPECT_NE(format.Handle(), nullptr);
  EXPECT_EQ(format.autoDelete, 1);
  EXPECT_EQ(format.Flags(), 0);
}

TEST(DuiStringFormat, SettersReturnTheValueAndGettersAskGdiplus) {
  DuiStringFormat format;
  // The third argument becomes autoDelete, as the ownership tests below show.
  ASSERT_TRUE(format.Create(StringFormatNoWrap, LANG_NEUTRAL, 1));
  EXPECT_EQ(format.Flags(), StringFormatNoWrap);
  struct Case {
    // A member that both sets and gets. A value sets the property and returns it, while nullopt
    // only reads it back from the GDI+ format.
    int (DuiStringFormat::*property)(std::optional<int>);
    int value;
  };
  const Case cases[] = {
      {&DuiStringFormat::Align, 1},        {&DuiStringFormat::Align, 2},
      {&DuiStringFormat::Trimming, 3},     {&DuiStringFormat::Trimming, 0},
      {&DuiStringFormat::HotkeyPrefix, 1}, {&DuiStringFormat::HotkeyPrefix, 2},
      {&DuiStringFormat::Flags, 0},
  };
  for (const Case& c : cases) {
    // The setter must echo the value, and the following read must get the same value back from
    // GDI+.
    EXPECT_EQ((format.*c.property)(c.value), c.value);
    EXPECT_EQ((format.*c.property)(std::nullopt), c.value);
  }
}

// The expected trimming comes from a format that GDI+ creates itself with the same arguments, so
// the test follows GDI+'s own default rather than a fixed number.
TEST(DuiStringFormat, FreshFormatReportsGdiplusDefaultTrimming) {
  DuiStringFormat format;
  ASSERT_TRUE(format.Create());
  Gdiplus::StringTrimming expected{};
  Gdiplus::GpStringFormat* reference = nullptr;
  Gdiplus::DllExports::GdipCreateStringFormat(0, LANG_NEUTRAL, &reference);
  Gdiplus::DllExports::GdipGetStringFormatTrimming(reference, &expected);
  Gdiplus::DllExports::GdipDeleteStringFormat(reference);
  EXPECT_EQ(format.Trimming(), static_cast<int>(expected));
}

// With autoDelete 0, destroying the object leaves the GDI+ format alive. The test deletes it
// itself at the end.
TEST(DuiStringFormat, WithoutAutoDeleteTheTakenHandleOutlivesTheObject) {
  Gdiplus::GpStringFormat* taken = nullptr;
  {
    DuiStringFormat format;
    ASSERT_TRUE(format.Create(StringFormatNoWrap, LANG_NEUTRAL, 0));
    format.Align(1);
    taken = format.Handle();
  }
  ASSERT_TRUE(FormatIsUsable(taken));
  Gdiplus::StringAlignment alignment{};
  Gdiplus::DllExports::GdipGetStringFormatAlign(taken, &alignment);
  // Align(1) is StringAlignmentCenter in GDI+'s order Near, Center, Far.
  EXPECT_EQ(alignment, Gdiplus::StringAlignmentCenter);
  Gdiplus::DllExports::GdipDeleteStringFormat(taken);
}

TEST(DuiStringFormat, RecreatingKeepsAFormatThatWasGivenAway) {
  // The first format was made without auto-delete and handed to a control; a later Create with
  // auto-delete must not delete it under the control.
  DuiStringFormat format;
  ASSERT_TRUE(format.Create(0, LANG_NEUTRAL, 0));
  Gdiplus::GpStringFormat* given = format.Handle();
  format.Align(2);
  // Creating again with autoDelete 1 must give a new handle and leave the first one alive, because
  // that one was made without autoDelete.
  ASSERT_TRUE(format.Create(0, LANG_NEUTRAL, 1));
  EXPECT_NE(format.Handle(), given);
  EXPECT_EQ(format.autoDelete, 1);
  Gdiplus::StringAlignment alignment{};
  EXPECT_EQ(Gdiplus::DllExports::GdipGetStringFormatAlign(given, &alignment), Gdiplus::Ok);
  // Align(2) set before recreating is still on the old format as StringAlignmentFar.
  EXPECT_EQ(alignment, Gdiplus::StringAlignmentFar);
  Gdiplus::DllExports::GdipDeleteStringFormat(given);
}

TEST(DuiStringFormat, ReleaseClearsTheHandleSoDestructionDeletesNothingMore) {
  DuiStringFormat format;
  ASSERT_TRUE(format.Create());
  format.Release();
  EXPECT_EQ(format.Handle(), nullptr);
  // Releasing again with no handle is allowed.
  format.Release();
  EXPECT_EQ(format.Align(), 0);  // no format: the getter fails and reports 0
}

TEST(DuiStringFormat, CloneSharesTheFormatWithoutOwningIt) {
  auto original = std::make_unique<DuiStringFormat>();
  ASSERT_TRUE(original->Create());
  original->Trimming(4);
  // Clone shares the handle with autoDelete 0. Destroying the copy leaves the original's format
  // usable, with its trimming of 4 intact.
  std::unique_ptr<DuiStringFormat> copy = original->Clone();
  EXPECT_EQ(copy->Handle(), original->Handle());
  EXPECT_EQ(copy->autoDelete, 0);
  copy.reset();  // must not delete the original's format
  ASSERT_TRUE(FormatIsUsable(original->Handle()));
  EXPECT_EQ(original->Trimming(), 4);
}

}  // namespace
