// Where each caption button finds its pictures in the strip, and what its click sends.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "toolkit/controls/dui_caption_button_sprite.h"

namespace {

struct SpriteCase {
  int type;
  bool maximised;
  float normalX, hoverX, pressedX, width;
};

// The strip's layout, cell by cell.
const SpriteCase SpriteCases[] = {
    {4, false, 0, 40, 80, 39},      {4, true, 0, 40, 80, 39},       {8, false, 120, 149, 178, 28},
    {8, true, 207, 236, 265, 28},   {16, false, 294, 323, 352, 28}, {16, true, 294, 323, 352, 28},
    {32, false, 381, 410, 439, 28}, {64, false, 468, 497, 526, 28}, {128, false, 555, 584, 613, 28},
    {256, false, 642, 671, 700, 28}, {256, true, 642, 671, 700, 28},
};

// States 0, 1 and 2 pick the normal, hover and pressed cells; every cell sits at y 2 and is 19
// high. For example, type 8 maximised in state 1 is expected at {236, 2, 28, 19}, while type 8 not
// maximised in state 1 is at {149, 2, 28, 19}.
TEST(CaptionSpriteCell, EveryTypeAndStateHasItsCell) {
  for (const SpriteCase& c : SpriteCases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << (c.maximised ? " maximised" : ""));
    EXPECT_EQ(CaptionSpriteCell(c.type, 0, c.maximised), (RectF{c.normalX, 2, c.width, 19}));
    EXPECT_EQ(CaptionSpriteCell(c.type, 1, c.maximised), (RectF{c.hoverX, 2, c.width, 19}));
    EXPECT_EQ(CaptionSpriteCell(c.type, 2, c.maximised), (RectF{c.pressedX, 2, c.width, 19}));
    // States 3 and -1 show the normal picture.
    EXPECT_EQ(CaptionSpriteCell(c.type, 3, c.maximised), (RectF{c.normalX, 2, c.width, 19}));
    EXPECT_EQ(CaptionSpriteCell(c.type, -1, c.maximised), (RectF{c.normalX, 2, c.width, 19}));
  }
}

// States outside -1..3 and types outside the table, including 0, 512 and -1, must yield a
// default-constructed RectF rather than some cell. This holds whether or not the window is
// maximised.
TEST(CaptionSpriteCell, UnknownTypeOrStateGivesTheEmptyRectangle) {
  for (int state : {4, -2, 100}) {
    EXPECT_EQ(CaptionSpriteCell(4, state, false), RectF{}) << "state " << state;
    EXPECT_EQ(CaptionSpriteCell(8, state, true), RectF{}) << "state " << state;
  }
  for (int type : {0, 1, 2, 12, 512, -1}) {
    EXPECT_EQ(CaptionSpriteCell(type, 0, false), RectF{}) << "type " << type;
    EXPECT_EQ(CaptionSpriteCell(type, 1, true), RectF{}) << "type " << type;
  }
}

// Each cell's right edge must stay within a strip 729 wide. The widest reach in the table is type
// 256 pressed: 700 + 28 = 728. Type 4 pressed reaches only 80 + 39 = 119.
TEST(CaptionSpriteCell, CellsStayInsideTheStripWidth) {
  constexpr float StripWidth = 729;
  for (int type : {4, 8, 16, 32, 64, 128, 256}) {
    for (bool maximised : {false, true}) {
      for (int state : {0, 1, 2}) {
        const RectF cell = CaptionSpriteCell(type, state, maximised);
        EXPECT_LE(cell.x + cell.width, StripWidth) << type << " " << state;
      }
    }
  }
}

// One click scenario. An empty expected value means the click sends no window command at all.
struct ClickCase {
  int type;
  bool maximised;
  bool minimised;
  std::optional<CaptionCommand> expected;
};

// Close sends WM_CLOSE in every window state. Maximise sends SC_RESTORE when maximised and
// SC_MAXIMIZE otherwise. Minimise sends nothing when already minimised. Types 32, 64, 128, 256 and
// 0 send nothing.
TEST(CaptionClickCommand, EachTypeSendsItsWindowCommand) {
  const ClickCase cases[] = {
      {4, false, false, CaptionCommand{WM_CLOSE, 0}},
      {4, true, false, CaptionCommand{WM_CLOSE, 0}},
      {4, false, true, CaptionCommand{WM_CLOSE, 0}},
      {8, false, false, CaptionCommand{WM_SYSCOMMAND, SC_MAXIMIZE}},
      {8, true, false, CaptionCommand{WM_SYSCOMMAND, SC_RESTORE}},
      {16, false, false, CaptionCommand{WM_SYSCOMMAND, SC_MINIMIZE}},
      {16, true, false, CaptionCommand{WM_SYSCOMMAND, SC_MINIMIZE}},
      {16, false, true, std::nullopt},
      {32, false, false, std::nullopt},
      {64, true, false, std::nullopt},
      {128, false, false, std::nullopt},
      {256, false, false, std::nullopt},
      {0, false, false, std::nullopt},
  };
  // On a mismatch, all three inputs are printed so the failing row can be found.
  for (const ClickCase& c : cases) {
    EXPECT_EQ(CaptionClickCommand(c.type, c.maximised, c.minimised), c.expected)
        << "type " << c.type << " maximised " << c.maximised << " minimised " << c.minimised;
  }
}

}  // namespace
