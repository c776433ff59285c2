// Start-up as the program runs it: globals, spare variables, then the toolkit module.

#include <gtest/gtest.h>

#include "bitmap_pixel.h"

#include "resources/toolkit/caption_sprite_bytes.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/startup/toolkit_startup.h"
#include "toolkit/menu/dui_popup_menu.h"

namespace {

// The three start-up steps run once for the whole suite, in program order. Each test then only
// reads the globals they leave behind.
class ToolkitStartup : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    CreateToolkitProgramGlobals();
    // Both module initialisers report success with 0, and the suite stops if either fails.
    ASSERT_EQ(InitSpareVariablesModule(), 0);
    ASSERT_EQ(InitToolkitModule(), 0);
  }
};

TEST_F(ToolkitStartup, PreparesTheProcessWideResources) {
  // The recorded OS major version is at least 5.
  EXPECT_GE(duiOsMajorVersion, 5);
  ASSERT_NE(duiDefaultFont, nullptr);
  Gdiplus::REAL size = 0;
  Gdiplus::DllExports::GdipGetFontSize(duiDefaultFont.get(), &size);
  EXPECT_FLOAT_EQ(size, 12.0f);
  // 32512 is IDC_ARROW, so start-up leaves the default cursor at the system arrow.
  EXPECT_EQ(duiDefaultCursor, LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // The toolkit class is registered on the executable's module. Its cursor is the default cursor,
  // and it has no icon because duiClassIcon is still null.
  ASSERT_TRUE(GetClassInfoExW(GetModuleHandleW(nullptr), L"Tq_DirectUI", &windowClass));
  EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(windowClass.hCursor, duiDefaultCursor);
  EXPECT_EQ(windowClass.hIcon, nullptr);
  EXPECT_EQ(duiClassIcon, nullptr);
}

TEST_F(ToolkitStartup, GivesTheEditMenuItsFiveItems) {
  ASSERT_NE(duiEditMenu, nullptr);
  struct Expected {
    const char* utf8Text;
    int kind;
    int sendsCommand;
    int command;
  };
  // Five rows. Index 3 is the separator: kind 1, empty text, and no command. The other rows send
  // the letter of their shortcut as the command id.
  const Expected expected[] = {
      {"剪切(&T)", 0, 1, 'X'}, {"复制(&C)", 0, 1, 'C'}, {"粘贴(&P)", 0, 1, 'V'},
      {"", 1, 0, 0},           {"全部选择(&A)", 0, 1, 'A'},
  };
  ASSERT_EQ(duiEditMenu->items.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const DuiMenuItemData& item = duiEditMenu->items[i];
    EXPECT_EQ(item.text, GbkFromUtf8(expected[i].utf8Text)) << i;
    EXPECT_EQ(item.kind, expected[i].kind) << i;
    EXPECT_EQ(item.sendsCommand, expected[i].sendsCommand) << i;
    EXPECT_EQ(item.command.id, expected[i].command) << i;
    EXPECT_TRUE(item.icon.empty());
    EXPECT_EQ(item.value, 0);
    // 0xD2000000 is black with alpha 210, the same value ColorToArgb(0x000000, 210) gives in the
    // utilities tests.
    EXPECT_EQ(item.textColor, 0xD2000000u);
    EXPECT_EQ(item.textEffect, 0);
  }
  EXPECT_EQ(duiEditMenu->width, 0);
}

TEST_F(ToolkitStartup, GivesTheSpareVariablesTheirStartValues) {
  ASSERT_NE(spareVariables, nullptr);
  // The start values fixed by InitSpareVariablesModule: four shorts, two 4096 numbers, and empty
  // arrays.
  EXPECT_EQ(spareVariables->shortNumbers, (std::array<std::int16_t, 4>{1, 10, 1, 20}));
  EXPECT_EQ(spareVariables->numbers, (std::array<std::int32_t, 2>{4096, 4096}));
  for (const auto& array : spareVariables->arrays) EXPECT_TRUE(array.empty());
}

TEST_F(ToolkitStartup, CaptionPictureIsTheStripWithTransparentGaps) {
  // Stored from the IHDR chunk's length field on: the signature is left off.
  ASSERT_GT(CaptionSpriteSize, 16u);
  // Byte 3 is the low byte of the big-endian IHDR length, 13, and the chunk type follows at offset
  // 4.
  EXPECT_EQ(CaptionSpriteBytes[3], 0x0D);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(CaptionSpriteBytes) + 4, 4), "IHDR");

  ASSERT_NE(duiCaptionSprite, nullptr);
  // There are 24 cells: three 39 wide and twenty-one 28 wide, each followed by a one-pixel gap.
  // That gives 3 × 40 + 21 × 29 = 729.
  EXPECT_EQ(GetImageWidth(duiCaptionSprite), 729);
  EXPECT_EQ(GetImageHeight(duiCaptionSprite), 20);
  auto* sprite = static_cast<Gdiplus::GpBitmap*>(duiCaptionSprite);
  auto alphaAt = [sprite](int x, int y) { return static_cast<int>(BitmapPixel(sprite, x, y) >> 24); };
  // The gap after each cell: close cells are 39 wide, the others 28.
  int left = 0;
  for (int cell = 0; cell < 24; ++cell) {
    // Only cells 0 to 2 use the close width.
    const int width = cell < 3 ? 39 : 28;
    const int gap = left + width;
    for (int y = 0; y < 20; ++y) EXPECT_EQ(alphaAt(gap, y), 0) << "gap " << gap << ", " << y;
    // Cells come in threes. Cells at multiples of three are not checked for a background.
    const bool hoverOrPressed = cell % 3 != 0;
    // Hover and pressed backgrounds are nearly opaque at the top of the cell.
    if (hoverOrPressed) {
      EXPECT_GT(alphaAt(left + 2, 4), 150) << "cell " << cell;
    }
    // Every cell has its opaque white glyph inside it.
    bool glyph = false;
    for (int y = 2; y < 20 && !glyph; ++y) {
      for (int x = left + 2; x < left + width - 2; ++x) {
        // A glyph pixel is fully opaque white. The search starts at row 2 and keeps a two-pixel
        // margin at both sides of the cell.
        if (BitmapPixel(sprite, x, y) == 0xFFFFFFFF) glyph = true;
      }
    }
    EXPECT_TRUE(glyph) << "cell " << cell;
    // The next cell starts just past the one-pixel gap, so after 24 cells left lands exactly on
    // the strip's width.
    left = gap + 1;
  }
  EXPECT_EQ(left, 729);
}

TEST(ToolkitProgramGlobals, FreeingReleasesTheEditMenuAndSpareVariables) {
  CreateToolkitProgramGlobals();
  ASSERT_NE(duiEditMenu, nullptr);
  ASSERT_NE(spareVariables, nullptr);
  // Freeing must both release the objects and null the two pointers, so later code sees them as
  // gone.
  FreeToolkitProgramGlobals();
  EXPECT_EQ(duiEditMenu, nullptr);
  EXPECT_EQ(spareVariables, nullptr);
}

}  // namespace
