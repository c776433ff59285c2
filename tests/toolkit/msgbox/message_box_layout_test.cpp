// The message box's tables and geometry, without windows.
#include <windows.h>

#include <gtest/gtest.h>

#include "toolkit/msgbox/dui_message_box_layout.h"

namespace {

// EXPECT_FLOAT_EQ allows a few units in the last place, so derived halves such as 140.5 compare
// equal.
void ExpectRect(const RectF& actual, float x, float y, float width, float height) {
  EXPECT_FLOAT_EQ(actual.x, x);
  EXPECT_FLOAT_EQ(actual.y, y);
  EXPECT_FLOAT_EQ(actual.width, width);
  EXPECT_FLOAT_EQ(actual.height, height);
}

// The codes as the box's callers know them: 0 confirm, 1 cancel, 2 abort, 3 retry, 4 ignore,
// 5 yes, 6 no.
TEST(MessageBoxButtonSets, TextsAndCodesInArrayOrder) {
  // Each set lists its button texts and their result codes at matching positions. Set 6 and set -1
  // lie outside the table and give empty lists.
  const struct {
    int set;
    std::vector<const char*> texts;
    std::vector<int> codes;
  } cases[] = {
      {0, {"确认"}, {0}},
      {1, {"取消", "确认"}, {1, 0}},
      {2, {"忽略", "重试", "放弃"}, {4, 3, 2}},
      {3, {"取消", "否(&N)", "是(&Y)"}, {1, 6, 5}},
      {4, {"否(&N)", "是(&Y)"}, {6, 5}},
      {5, {"取消", "重试"}, {1, 3}},
      {6, {}, {}},
      {-1, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    const MessageBoxButtonSet set = ButtonSetFor(c.set);
    std::vector<Text> expected;
    // The expected texts are written in UTF-8 and converted with GbkFromUtf8 before they are
    // compared with the set's texts.
    for (const char* text : c.texts) expected.push_back(GbkFromUtf8(text));
    EXPECT_EQ(set.texts, expected);
    EXPECT_EQ(set.codes, c.codes);
  }
}

// Cells lie 40 apart. Types 16, 48, 32, 64 and 128 map to lefts 0, 40, 80, 120 and 160. Any other
// type, including 1, 96 and -16, falls back to left 0.
TEST(MessageBoxIcons, EachTypeDrawsItsCellAndUnknownTypesTheFirst) {
  const struct {
    int type;
    int left;
  } cases[] = {{16, 0}, {48, 40}, {32, 80}, {64, 120}, {128, 160}, {1, 0}, {96, 0}, {-16, 0}};
  for (const auto& c : cases) EXPECT_EQ(IconCellLeft(c.type), c.left) << c.type;
}

// Read as x, y, width and height. It centres a 320 by 150 box at (1024-320)/2 = 352 and
// (738-150)/2 = 294.
const MessageBoxPlacement WorkArea1024{0, 0, 1024, 738};

TEST(MessageBoxLayout, AShortTextKeepsTheBoxAndItsTextArea) {
  // A one-line text of 100 x 16 with an icon.
  MessageBoxLayout layout = InitialMessageBoxLayout(WorkArea1024, true);
  // With an icon the text area is 200 by 50 at 85, 43. A 100 by 16 text fits inside it, so neither
  // the box nor the text area moves.
  layout = FitMessageBoxToText(layout, WorkArea1024, 100, 16);
  ExpectRect(layout.box, 352, 294, 320, 150);
  ExpectRect(layout.text, 85, 43, 200, 50);
  EXPECT_FALSE(layout.movedForWidth);
  EXPECT_FALSE(layout.movedForHeight);
  // ButtonLeft(320, 1) = 320 - 85 = 235, and ButtonTop(150) = 150 - 36 = 114.
  EXPECT_EQ(ButtonLeft(320, 1), 235);
  EXPECT_EQ(ButtonTop(150), 114);
}

TEST(MessageBoxLayout, AWideTextWidensTheBoxAndCentresItAgain) {
  MessageBoxLayout layout = InitialMessageBoxLayout(WorkArea1024, false);
  // Without an icon the text area starts at x 30 and is 260 wide.
  ExpectRect(layout.text, 30, 43, 260, 50);
  // The text is 300 wide, 40 more than 260, so the box widens from 320 to 360 and is re-centred at
  // (1024-360)/2 = 332. The text area becomes 310 wide. The height of 16 stays under 50, so only
  // the width moves.
  layout = FitMessageBoxToText(layout, WorkArea1024, 300, 16);
  ExpectRect(layout.box, 332, 294, 360, 150);
  ExpectRect(layout.text, 30, 43, 310, 50);
  EXPECT_TRUE(layout.movedForWidth);
  EXPECT_FALSE(layout.movedForHeight);
  EXPECT_EQ(ButtonLeft(360, 1), 275);
}

TEST(MessageBoxLayout, ATallTextHeightensTheBoxWithTheIconMargins) {
  const MessageBoxPlacement owner{100, 50, 401, 300};
  MessageBoxLayout layout = InitialMessageBoxLayout(owner, true);
  // The owner is read as x, y, width and height: 100 + (401-320)/2 = 140.5 and 50 + (300-150)/2 =
  // 125.
  ExpectRect(layout.box, 140.5f, 125, 320, 150);
  layout = FitMessageBoxToText(layout, owner, 250, 120);
  // 250 + 120 by 120 + 100, each centred in the owner's rectangle again.
  ExpectRect(layout.box, 115.5f, 90, 370, 220);
  // The text area keeps its icon offsets and grows to the text's size plus 10 and plus 5.
  ExpectRect(layout.text, 85, 43, 260, 125);
  EXPECT_TRUE(layout.movedForWidth);
  EXPECT_TRUE(layout.movedForHeight);
}

TEST(MessageBoxLayout, OnlyAStrictlyGreaterSizeGrowsTheBox) {
  MessageBoxLayout layout = InitialMessageBoxLayout(WorkArea1024, true);
  // This text is exactly the icon text area's 200 by 50, so nothing grows.
  layout = FitMessageBoxToText(layout, WorkArea1024, 200, 50);
  ExpectRect(layout.box, 352, 294, 320, 150);
  ExpectRect(layout.text, 85, 43, 200, 50);
}

TEST(MessageBoxLayout, ATextLowerThanThirtyIsNudged) {
  const struct {
    double height;
    bool nudged;
  } cases[] = {{0, true}, {16, true}, {29.9, true}, {30, false}, {30 - 1e-8, false}, {45, false}};
  for (const auto& c : cases) EXPECT_EQ(NudgesShortText(c.height), c.nudged) << c.height;
}

TEST(MessageBoxButtonRow, ButtonOneStandsRightmost) {
  const struct {
    int width;
    int index;
    int left;
  } cases[] = {{320, 1, 235}, {320, 2, 160}, {320, 3, 85}, {400, 2, 240}};
  // Buttons step 75 leftwards from 85 short of the right edge. For width 320 that gives 235, 160
  // and 85. For width 400, button 2 sits at 400 - 85 - 75 = 240.
  for (const auto& c : cases) EXPECT_EQ(ButtonLeft(c.width, c.index), c.left) << c.width << " " << c.index;
  // ButtonTop is the height minus 36, so 200 gives 164.
  EXPECT_EQ(ButtonTop(200), 164);
}

TEST(MessageBoxButtonTags, ATagCarriesTheCellTheCodeAndTheIndex) {
  int cell = 0;
  // The tag joins the result cell's address in decimal, the code and the index with '|'.
  // DuiResultNo is written as 6.
  const Text tag = MakeButtonTag(&cell, DuiResultNo, 2);
  EXPECT_EQ(tag, std::to_string(reinterpret_cast<std::uintptr_t>(&cell)) + "|6|2");
  const auto fields = ParseButtonTag(tag);
  ASSERT_TRUE(fields);
  EXPECT_EQ(fields->resultCell, reinterpret_cast<std::uintptr_t>(&cell));
  EXPECT_EQ(fields->code, DuiResultNo);
  EXPECT_EQ(fields->index, 2);
}

TEST(MessageBoxButtonTags, OnlyExactlyThreeFieldsCount) {
  const struct {
    const char* tag;
    bool parsed;
    int code;
    int index;
  } cases[] = {
      {"", false, 0, 0},      {"1|2", false, 0, 0},     {"1|2|3|4", false, 0, 0}, {"|||", false, 0, 0},
      {"1|2|3", true, 2, 3},  {"||", true, 0, 0},       {"x|y|z", true, 0, 0},    {"5|4abc|07", true, 4, 7},
  };
  // Only exactly three '|'-separated fields parse, so "|||" with four fields fails. An empty or
  // non-numeric field reads as 0, and a field's leading digits count: "4abc" gives 4 and "07"
  // gives 7.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    const auto fields = ParseButtonTag(c.tag);
    ASSERT_EQ(fields.has_value(), c.parsed);
    if (!fields) continue;
    EXPECT_EQ(fields->code, c.code);
    EXPECT_EQ(fields->index, c.index);
  }
}

// For any other window, and for messages with no window, the keyboard messages through
// WM_SYSDEADCHAR, WM_INPUT and the client mouse messages through WM_XBUTTONDBLCLK are dropped.
// 0x108, WM_UNICHAR, 0xFE, WM_MOUSEHWHEEL, non-client mouse messages and the rest pass. None of
// these is dropped when addressed to the box itself.
TEST(MessageBoxLoopFilter, KeyboardAndMouseInputForOtherWindowsIsDropped) {
  const HWND box = reinterpret_cast<HWND>(0x1000);
  const HWND other = reinterpret_cast<HWND>(0x2000);
  const struct {
    UINT message;
    bool droppedForOther;
  } cases[] = {
      {WM_INPUT, true},          {WM_KEYDOWN, true},       {WM_CHAR, true},         {WM_SYSDEADCHAR, true},
      {0x108, false},            {WM_UNICHAR, false},      {0xFE, false},           {WM_MOUSEMOVE, true},
      {WM_LBUTTONDOWN, true},    {WM_RBUTTONUP, true},     {WM_MOUSEWHEEL, true},   {WM_XBUTTONDBLCLK, true},
      {WM_MOUSEHWHEEL, false},   {WM_TIMER, false},        {WM_HOTKEY, false},      {WM_PAINT, false},
      {WM_NCLBUTTONDOWN, false}, {WM_NCMOUSEMOVE, false},  {WM_CLOSE, false},       {0x1FF, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(IsDroppedWhileBoxIsUp(MSG{other, c.message, 0, 0, 0, {}}, box), c.droppedForOther);
    EXPECT_EQ(IsDroppedWhileBoxIsUp(MSG{nullptr, c.message, 0, 0, 0, {}}, box), c.droppedForOther);
    EXPECT_FALSE(IsDroppedWhileBoxIsUp(MSG{box, c.message, 0, 0, 0, {}}, box));
  }
}

TEST(MessageBoxBands, ABleedAddsARowEachSideAndKeepsThePictureInPlace) {
  const struct {
    const char* name;
    RectF destination;
    RectF source;
  } cases[] = {
      {"top band, one to one", {7, 7, 306, 96}, {0, 0, 1, 96}},
      {"middle band, upside down", {7, 103, 306, 137}, {0, 97, 1, -21}},
      {"bottom band, stretched", {7, 240, 306, 35}, {0, 129, 1, 31}},
  };
  // Where a destination row lands in the source.
  auto sourceRow = [](const RectF& destination, const RectF& source, float y) {
    // Maps a destination row linearly into the source. A negative source height runs the rows
    // backwards, which is how the middle band is drawn upside down.
    return source.y + (y - destination.y) * source.height / destination.height;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BleedBand band = BandWithBleed(c.destination, c.source);
    EXPECT_EQ(band.destination.x, c.destination.x);
    EXPECT_EQ(band.destination.width, c.destination.width);
    // The destination gains one row above and one below. For the top band, 7 and 96 become 6 and
    // 98. A one-to-one map then needs the source to start at -1 and be 98 high.
    EXPECT_EQ(band.destination.y, c.destination.y - 1);
    EXPECT_EQ(band.destination.height, c.destination.height + 2);
    EXPECT_EQ(band.source.x, c.source.x);
    EXPECT_EQ(band.source.width, c.source.width);
    for (float y : {c.destination.y, c.destination.y + c.destination.height / 2, c.destination.y + c.destination.height}) {
      // The old and widened bands must send the top, middle and bottom destination rows to the
      // same source rows, to within 1e-4.
      EXPECT_NEAR(sourceRow(band.destination, band.source, y), sourceRow(c.destination, c.source, y), 1e-4) << y;
    }
  }
  // A zero-height band gets no bleed and is returned unchanged.
  const BleedBand empty = BandWithBleed(RectF{7, 50, 306, 0}, RectF{0, 97, 1, -21});
  EXPECT_EQ(empty.destination, (RectF{7, 50, 306, 0}));
}

}  // namespace
