// The label on a real hidden host: placing one line, several lines, border and background,
// the focus frame, the string format's settings and a missing font.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/toolkit/controls/control_pixels.h"
#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/colour.h"
#include "toolkit/paint/dui_shapes.h"

namespace {

// Each test gets a hidden window with a plain white host attached, so labels created on it have a
// host to paint with.
class LabelTest : public testing::Test {
 protected:
  // The default font must exist before any label is created, because a label created without a
  // font measures its caption as 0 wide and 0 high (see NoFontPaintsBorderAndBackgroundOnly).
  void SetUp() override {
    EnsureDefaultFont();
    ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  }
  // Every label is placed at (10, 10) on the fixture's window. The result of Create is returned
  // unchanged, so tests can compare it with &label or test its truth.
  DuiLabel* Make(DuiLabel& label, int width, int height, DuiLabelOptions options = {}) {
    return label.Create(window.get(), 10, 10, width, height, options);
  }
  // Paints the label and boxes every pixel that differs by more than InkThreshold from fully
  // transparent. Any drawn text, border or background therefore counts as ink.
  InkBox Ink(DuiLabel& label) {
    label.Paint(&label);
    return FindInk(ControlPicture(label));
  }

  TestWindow window;
  DuiHost host;
};

// The text area is the label inset by 2 on each side. Horizontally: Near gives x 2; Center gives 2
// + (96 - 40) / 2 = 30; Far gives 2 + 96 - 40 = 58. Vertically: centre gives 2 + (26 - 14) / 2 =
// 8; top gives 4; bottom gives 2 + 26 - 14 - 2 = 12. An unknown value (7) falls back to the area's
// top, 2. The box keeps the area's width of 96 and the caption's height.
TEST(LabelPlacement, SingleLineBoxInTheTextArea) {
  struct Case {
    int alignment;
    int verticalAlign;
    RectF box;
  };
  // A 100 x 30 label: text area (2, 2, 96, 26); a caption 40 wide and 14 high.
  const RectF area{2, 2, 96, 26};
  const Case cases[] = {
      {Gdiplus::StringAlignmentNear, DuiLabelAlignCentre, {2, 8, 96, 14}},
      {Gdiplus::StringAlignmentCenter, DuiLabelAlignCentre, {30, 8, 96, 14}},
      {Gdiplus::StringAlignmentFar, DuiLabelAlignCentre, {58, 8, 96, 14}},
      {Gdiplus::StringAlignmentNear, DuiLabelAlignTop, {2, 4, 96, 14}},
      {Gdiplus::StringAlignmentNear, DuiLabelAlignBottom, {2, 12, 96, 14}},
      {Gdiplus::StringAlignmentNear, 7, {2, 2, 96, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.alignment << " " << c.verticalAlign);
    EXPECT_EQ(SingleLineBox(area, c.alignment, c.verticalAlign, 40, 14), c.box);
  }
  // Centring a 120-wide caption in a 96-wide area gives 2 + (96 - 120) / 2 = -10.
  EXPECT_EQ(SingleLineBox(area, Gdiplus::StringAlignmentCenter, DuiLabelAlignCentre, 120, 14).x, -10)
      << "a caption wider than the area starts left of it";
}

TEST_F(LabelTest, CreateSetsTheLabelUp) {
  DuiLabel label;
  ASSERT_EQ(Make(label, 100, 30, {.caption = Text("Tilmarq")}), &label);
  EXPECT_EQ(label.kind, DuiKindLabel);
  EXPECT_EQ(label.focusable, 0);
  EXPECT_EQ(label.fadeInterval, 0);
  EXPECT_EQ(label.verticalAlign, DuiLabelAlignCentre);
  EXPECT_EQ(label.textColor, ColorToArgb(0x000000, 210));
  EXPECT_EQ(label.backGradientMode, 0);
  EXPECT_EQ(label.Align(), Gdiplus::StringAlignmentNear);
  EXPECT_EQ(label.Trimming(), Gdiplus::StringTrimmingNone);
  EXPECT_GT(label.textWidth, 0);
  // Creating a label must not add anything to the host's accelerator table.
  EXPECT_TRUE(host.accelerators.empty()) << "a label registers no accelerator";
  EXPECT_GT(Ink(label).count, 0);
}

TEST_F(LabelTest, FormatSettingsReadBack) {
  DuiLabel label;
  ASSERT_TRUE(Make(label, 100, 30, {.align = Gdiplus::StringAlignmentFar, .trimming = 4}));
  EXPECT_EQ(label.Align(), Gdiplus::StringAlignmentFar);
  EXPECT_EQ(label.Trimming(), 4);
  // The setter returns the value it stored, and the getter then reads it back.
  EXPECT_EQ(label.Trimming(3), 3);
  EXPECT_EQ(label.Trimming(), 3);
  EXPECT_EQ(label.Align(Gdiplus::StringAlignmentCenter), Gdiplus::StringAlignmentCenter);
  // Align writes straight into the held string format, so reading that format's alignment returns
  // the new value.
  EXPECT_EQ(FormatAlignment(label.stringFormat.get()), Gdiplus::StringAlignmentCenter);
  EXPECT_EQ(label.TextFormat(), label.stringFormat.get());
  Gdiplus::GpStringFormat* format = label.TextFormat();
  // Trimming still reading 3 afterwards shows that handing back the same format neither resets nor
  // replaces it.
  EXPECT_EQ(label.TextFormat(format), format) << "taking over the format already held keeps it";
  EXPECT_EQ(label.Trimming(), 3);
}

// The caption's left edge lands where the alignment puts it, and the format's own alignment
// does not move it again.
TEST_F(LabelTest, SingleLineHorizontalAlignment) {
  DuiLabel label;
  ASSERT_TRUE(Make(label, 100, 30, {.caption = Text("Tilmarq")}));
  // The area is 100 - 2 * 2 = 96 wide. The caption must fit so that Center and Far have room to
  // shift it.
  ASSERT_LT(label.textWidth, 96);
  const InkBox nearInk = Ink(label);
  label.Align(Gdiplus::StringAlignmentCenter);
  const InkBox centreInk = Ink(label);
  label.Align(Gdiplus::StringAlignmentFar);
  const InkBox farInk = Ink(label);
  ASSERT_GT(nearInk.count, 0);
  // Center moves the ink by half the spare width, (96 - textWidth) / 2. Far moves it by the whole
  // spare width. The tolerance of 1 allows for pixel rounding of the glyphs.
  EXPECT_NEAR(centreInk.left - nearInk.left, (96 - label.textWidth) / 2.0, 1.0);
  EXPECT_NEAR(farInk.left - nearInk.left, 96 - label.textWidth, 1.0);
  // 98 is the text area's right edge (2 + 96).
  EXPECT_LE(farInk.right, 98);
}

TEST_F(LabelTest, SingleLineVerticalAlignment) {
  DuiLabel label;
  constexpr int Height = 60;
  ASSERT_TRUE(Make(label, 100, Height, {.caption = Text("Tilmarq")}));
  label.VerticalAlign(DuiLabelAlignTop);
  const InkBox top = Ink(label);
  label.VerticalAlign(DuiLabelAlignCentre);
  const InkBox centre = Ink(label);
  label.VerticalAlign(DuiLabelAlignBottom);
  const InkBox bottom = Ink(label);
  ASSERT_GT(top.count, 0);
  // The area is 60 - 4 = 56 high. Top sits 2 below the area and bottom 2 above its foot, so the
  // expected shifts lose those offsets. For a 14-high caption: centre is (56 - 14) / 2 - 2 = 19
  // below top, and bottom is 56 - 14 - 4 = 38 below top.
  const int areaHeight = Height - 4;
  EXPECT_NEAR(centre.top - top.top, (areaHeight - label.textHeight) / 2.0 - 2, 1.0);
  EXPECT_NEAR(bottom.top - top.top, areaHeight - label.textHeight - 4, 1.0);
}

TEST_F(LabelTest, MultiLineStartsEveryLineAtTheLeftFromTheTop) {
  DuiLabel label;
  ASSERT_TRUE(Make(label, 160, 90, {.caption = Text("MMMM\nM\nMM"), .multiLine = 1}));
  label.Paint(&label);
  const ControlPicture picture(label);
  const auto bands = InkRowBands(picture);
  ASSERT_EQ(bands.size(), 3u) << "one band of ink per line";
  // The first line must begin within a third of the caption's height below the area top (2), not
  // centred in the 90-high label.
  EXPECT_LE(bands[0].first, 2 + label.textHeight / 3) << "from the top of the text area";
  // -1 marks that no band has been seen yet. The first band's left edge becomes the reference for
  // the others.
  int firstLeft = -1;
  for (const auto& [first, last] : bands) {
    int left = picture.width;
    for (int y = first; y < last; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (AlphaOf(picture.At(x, y)) > InkThreshold) left = std::min(left, x);
      }
    }
    if (firstLeft < 0) firstLeft = left;
    EXPECT_NEAR(left, firstLeft, 1) << "every line starts at the area's left edge";
  }
}

TEST_F(LabelTest, BackgroundCoversTheBorder) {
  constexpr std::uint32_t Red = 0xFFFF0000;
  DuiLabel bordered;
  ASSERT_TRUE(Make(bordered, 60, 20, {.borderStyle = DuiFrameSingle}));
  bordered.Paint(&bordered);
  // Column 0 is the border, so without a background only that edge has alpha.
  EXPECT_GT(AlphaOf(ControlPicture(bordered).At(0, 10)), 0) << "the border alone shows";

  DuiLabel covered;
  ASSERT_TRUE(Make(covered, 60, 20,
                   {.backGradientMode = 0, .backColorFrom = Red, .backColorTo = Red, .borderStyle = DuiFrameSingle}));
  covered.Paint(&covered);
  const ControlPicture picture(covered);
  // A mode-0 background in a single red painted over the border turns the border pixel red too,
  // within 3 per channel.
  EXPECT_TRUE(ArgbNear(picture.At(0, 10), Red, 3));
  EXPECT_TRUE(ArgbNear(picture.At(30, 10), Red, 3));

  DuiLabel none;
  ASSERT_TRUE(Make(none, 60, 20, {.backGradientMode = DuiNoBackground, .backColorFrom = Red, .backColorTo = Red}));
  none.Paint(&none);
  // With no background, the centre pixel stays fully transparent even though colours are given.
  EXPECT_EQ(AlphaOf(ControlPicture(none).At(30, 10)), 0) << "-1 paints no background";
}

TEST_F(LabelTest, FocusFrameOnlyWithACaption) {
  DuiLabel label;
  ASSERT_TRUE(Make(label, 80, 24));
  // Marking the label as the host's focus-cue control is what lets a focus frame be drawn on it.
  host.focusCueControl = &label;
  EXPECT_EQ(Ink(label).count, 0) << "an empty caption paints neither text nor focus frame";

  label.Caption(Text("A"));
  label.Paint(&label);
  const ControlPicture picture(label);
  int edge = 0;
  // Counts drawn pixels along the top row, skipping 2 at each end. A dashed frame leaves more than
  // 5 of them.
  for (int x = 2; x < picture.width - 2; ++x) edge += AlphaOf(picture.At(x, 0)) > 0 ? 1 : 0;
  EXPECT_GT(edge, 5) << "the dashed frame along the top edge";
}

TEST_F(LabelTest, FocusEventsRepaintOnlyAFocusableLabel) {
  DuiLabel label;
  ASSERT_TRUE(Make(label, 80, 24, {.caption = Text("A")}));
  host.focusCueControl = &label;
  DispatchControlEvent(&label, DuiGotFocus, 0, 0);
  // While the label is not focusable, the got-focus event must leave columns 40 and 41 of the top
  // row transparent.
  EXPECT_EQ(AlphaOf(ControlPicture(label).At(40, 0)) + AlphaOf(ControlPicture(label).At(41, 0)), 0)
      << "not focusable: the old picture stays";
  label.Focusable(1);
  // Once the label is focusable, the same event repaints it with the dashed frame along the top
  // edge.
  DispatchControlEvent(&label, DuiGotFocus, 0, 0);
  const ControlPicture picture(label);
  int edge = 0;
  for (int x = 2; x < picture.width - 2; ++x) edge += AlphaOf(picture.At(x, 0)) > 0 ? 1 : 0;
  EXPECT_GT(edge, 5);
}

TEST_F(LabelTest, AutoTextColourFollowsTheSkin) {
  struct Case {
    std::uint32_t skin;
    bool lightInk;
  };
  // A black skin must give light ink and a white skin dark ink, despite the blue text colour
  // passed in, because autoTextColor is on.
  for (Case c : {Case{0x000000, true}, Case{0xFFFFFF, false}}) {
    SCOPED_TRACE(c.skin);
    TestWindow skinWindow;
    DuiHost skinHost;
    DuiAttachOptions options = PlainWhiteHost();
    options.skinColor = c.skin;
    ASSERT_EQ(skinHost.Attach(skinWindow.get(), options), 1);
    DuiLabel label;
    ASSERT_TRUE(label.Create(skinWindow.get(), 10, 10, 80, 30,
                             {.caption = Text("HHHH"), .textColor = ColorToArgb(0x0000FF, 250), .autoTextColor = 1}));
    label.Paint(&label);
    const ControlPicture picture(label);
    int light = 0;
    int dark = 0;
    for (std::uint32_t pixel : picture.pixels) {
      // Only nearly opaque pixels are judged, so anti-aliased glyph edges count as neither light
      // nor dark.
      if (AlphaOf(pixel) < 200) continue;
      const bool isLight = Channel(pixel, 16) > 200 && Channel(pixel, 8) > 200 && Channel(pixel, 0) > 200;
      const bool isDark = Channel(pixel, 16) < 60 && Channel(pixel, 8) < 60 && Channel(pixel, 0) < 60;
      light += isLight ? 1 : 0;
      dark += isDark ? 1 : 0;
    }
    EXPECT_GT(c.lightInk ? light : dark, 5);
    EXPECT_EQ(c.lightInk ? dark : light, 0);
  }
}

// Without any font the caption is neither measured nor drawn; the rest is painted.
TEST_F(LabelTest, NoFontPaintsBorderAndBackgroundOnly) {
  // Moves the global default font out for this test only. The destructor puts it back even when an
  // ASSERT returns early, so later tests still have a font.
  struct DefaultFontAway {
    UniqueGpFont kept = std::move(duiDefaultFont);
    ~DefaultFontAway() { duiDefaultFont = std::move(kept); }
  } away;
  DuiLabel label;
  ASSERT_TRUE(Make(label, 60, 20, {.caption = Text("Tilmarq"), .borderStyle = DuiFrameSingle}));
  EXPECT_EQ(label.font.get(), nullptr);
  EXPECT_EQ(label.textWidth, 0);
  EXPECT_EQ(label.textHeight, 0);
  label.Paint(&label);
  const ControlPicture picture(label);
  // At (0, 10) the border is still drawn. At (30, 10) no caption ink appears.
  EXPECT_GT(AlphaOf(picture.At(0, 10)), 0);
  EXPECT_EQ(AlphaOf(picture.At(30, 10)), 0);
}

TEST_F(LabelTest, FontOperationsMeasureAgainAndDestroyReleases) {
  DuiLabel label;
  ASSERT_TRUE(Make(label, 200, 60, {.caption = Text("Tilmarq")}));
  const int width = label.textWidth;
  // The setter returns the new size and measures the caption again, so the text width grows.
  EXPECT_EQ(label.FontSize(24), 24);
  EXPECT_GT(label.textWidth, width);
  EXPECT_EQ(label.FontStyle(Gdiplus::FontStyleItalic), Gdiplus::FontStyleItalic);
  EXPECT_EQ(label.FontSize(), 24);
  Gdiplus::GpFont* own = label.Font();
  // Passing back the font the label already holds returns that same font.
  EXPECT_EQ(label.Font(own), own);
  // Destroy releases the font and the string format and clears the caption.
  label.Destroy();
  EXPECT_EQ(label.font.get(), nullptr);
  EXPECT_FALSE(label.stringFormat);
  EXPECT_TRUE(label.caption.empty());
}

TEST_F(LabelTest, CaptionMeasuresAgain) {
  DuiLabel label;
  ASSERT_TRUE(Make(label, 200, 30, {.caption = Text("M")}));
  const int one = label.textWidth;
  // Each Caption call measures again. An empty caption measures 0 wide.
  label.Caption(Text("MMMMMM"));
  EXPECT_GT(label.textWidth, one);
  label.Caption(Text());
  EXPECT_EQ(label.textWidth, 0) << "an empty caption measures 0";
}

TEST(CaptionLabel, TheHostShowsItsTitleInALabel) {
  EnsureDefaultFont();
  // The title is run through GBK before becoming the window title, so the label's caption can be
  // compared with the window's ANSI text.
  const std::wstring title =
      GbkToWide(GbkFromUtf8("连连看助手 — a title far longer than the room the caption row leaves"));
  TestWindow window(WS_POPUP, 300, 200, title.c_str());
  DuiHost host;
  DuiAttachOptions options = PlainWhiteHost();
  options.style = DuiStyleCaptionText | DuiStyleCloseButton;
  ASSERT_EQ(host.Attach(window.get(), options), 1);
  // LayoutCaption is expected to place the label at x 11 with a height of 18.
  host.LayoutCaption();

  DuiLabel* label = host.captionLabel.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->caption, GetWindowTextAnsi(window.get()));
  EXPECT_EQ(label->textColor, ColorToArgb(0xFFFFFF, 250));
  EXPECT_EQ(label->autoTextColor, 1);
  EXPECT_EQ(label->textEffect, 3);
  EXPECT_EQ(label->multiLine, 0);
  EXPECT_EQ(label->verticalAlign, DuiLabelAlignCentre);
  // Ellipsis trimming is what keeps an over-long title inside the area instead of running past its
  // edge.
  EXPECT_EQ(label->Trimming(), Gdiplus::StringTrimmingEllipsisCharacter);
  EXPECT_EQ(label->Align(), Gdiplus::StringAlignmentNear);
  EXPECT_EQ(label->rect.x, 11);
  EXPECT_EQ(label->rect.height, 18);

  label->Paint(label);
  const ControlPicture picture(*label);
  const InkBox ink = FindInk(picture);
  ASSERT_GT(ink.count, 0);
  // The ink must stay within the 2-pixel inset on every side.
  EXPECT_LE(ink.right, picture.width - 2) << "a long title stops at the text area's right edge";
  EXPECT_GE(ink.top, 2);
  EXPECT_LE(ink.bottom, picture.height - 2);

  const std::wstring shorter = L"Tilmarq";
  // Setting the window text must also replace the label's caption and measure it again, so the
  // short title fits the area.
  EXPECT_EQ(SendMessageW(window.get(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shorter.c_str())), 1);
  EXPECT_EQ(label->caption, "Tilmarq");
  EXPECT_LT(label->textWidth, picture.width - 4) << "measured again for the new title";
}

}  // namespace
