// Line breaks in label captions: a one-line label measures and draws its caption as GDI+ lays out
// one line, so a break never pushes the first line out of place; a multi-line label with a
// wrapping format keeps every wrapped row.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/toolkit/controls/control_pixels.h"
#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/controls/dui_label.h"

namespace {

constexpr int TextInset = 2;

// A band of rows with ink and the columns its ink spans.
struct InkLine {
  int top = 0;
  int bottom = 0;  // exclusive
  int left = 0;
  int right = 0;   // exclusive
};

std::vector<InkLine> InkLines(const ControlPicture& picture) {
  std::vector<InkLine> lines;
  for (const auto& [top, bottom] : InkRowBands(picture)) {
    InkLine line{top, bottom, picture.width, 0};
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (AlphaOf(picture.At(x, y)) <= InkThreshold) continue;
        line.left = std::min(line.left, x);
        line.right = std::max(line.right, x + 1);
      }
    }
    lines.push_back(line);
  }
  return lines;
}

bool HasInkInRows(const ControlPicture& picture, int top, int bottom) {
  for (int y = std::max(top, 0); y < std::min(bottom, picture.height); ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (AlphaOf(picture.At(x, y)) > InkThreshold) return true;
    }
  }
  return false;
}

class LabelLineBreaks : public testing::Test {
 protected:
  void SetUp() override {
    EnsureDefaultFont();
    ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  }
  std::vector<InkLine> Painted(DuiLabel& label) {
    label.Paint(&label);
    return InkLines(ControlPicture(label));
  }

  TestWindow window;
  DuiHost host;
};

// The first line of a caption with a break lies where the same line alone lies: whole, centred
// in the area, not pushed up by the lines after it. Under Wine GDI+ draws the CR of a CR LF as a
// glyph after the line and does not clip the next line to the line's box, so only the first
// line's rows and left edge are compared; on Windows neither shows.
TEST_F(LabelLineBreaks, AOneLineLabelPlacesTheFirstLineAsIfItStoodAlone) {
  const int heights[] = {18, 40};  // a caption row, and a taller label
  const char* captions[] = {"Title\r\nSecond", "Title\nSecond", "Title\rSecond"};
  for (int height : heights) {
    DuiLabel alone;
    ASSERT_TRUE(alone.Create(window.get(), 10, 10, 160, height, {.caption = Text("Title")}));
    const std::vector<InkLine> reference = Painted(alone);
    ASSERT_EQ(reference.size(), 1u);
    for (const char* caption : captions) {
      SCOPED_TRACE(testing::Message() << "height " << height << ", caption " << testing::PrintToString(caption));
      DuiLabel label;
      ASSERT_TRUE(label.Create(window.get(), 10, 10, 160, height, {.caption = Text(caption)}));
      EXPECT_EQ(label.textHeight, alone.textHeight) << "measured as one line";
      const std::vector<InkLine> lines = Painted(label);
      ASSERT_FALSE(lines.empty());
      EXPECT_NEAR(lines[0].top, reference[0].top, 1);
      EXPECT_NEAR(lines[0].bottom, reference[0].bottom, 1);
      EXPECT_NEAR(lines[0].left, reference[0].left, 1);
      EXPECT_GE(lines[0].right, reference[0].right - 1);
      EXPECT_GE(lines[0].top, TextInset) << "inside the text area";
      EXPECT_LE(lines[0].bottom, height - TextInset);
    }
  }
}

TEST_F(LabelLineBreaks, AHostCaptionWithABreakShowsItsFirstLineInPlace) {
  TestWindow captioned(WS_POPUP, 300, 200);
  DuiHost captionHost;
  DuiAttachOptions options = PlainWhiteHost();
  options.style = DuiStyleCaptionText | DuiStyleCloseButton;
  ASSERT_EQ(captionHost.Attach(captioned.get(), options), 1);
  DuiLabel* caption = captionHost.captionLabel.get();
  ASSERT_NE(caption, nullptr);
  struct Shown {
    int textHeight;
    std::vector<InkLine> lines;
  };
  auto show = [&](const wchar_t* title) {
    SendMessageW(captioned.get(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title));
    caption->Paint(caption);
    return Shown{caption->textHeight, InkLines(ControlPicture(*caption))};
  };
  const Shown alone = show(L"Tilmarq");
  const Shown broken = show(L"Tilmarq\r\nsecond line");
  EXPECT_EQ(broken.textHeight, alone.textHeight) << "measured as one line, so centred as one";
  ASSERT_FALSE(alone.lines.empty());
  ASSERT_FALSE(broken.lines.empty());
  EXPECT_NEAR(broken.lines[0].top, alone.lines[0].top, 1);
  EXPECT_NEAR(broken.lines[0].bottom, alone.lines[0].bottom, 1);
}

// A multi-line label given a format that wraps: the first line wraps into two rows, and the
// second line starts below both.
TEST_F(LabelLineBreaks, AWrappingMultiLineLabelKeepsItsWrappedRows) {
  constexpr int Width = 80;
  constexpr int Height = 60;
  DuiLabel label;
  ASSERT_TRUE(label.Create(window.get(), 10, 10, Width, Height,
                           {.caption = Text("wrapping words go on\r\nnext"), .multiLine = 1}));
  Gdiplus::GpStringFormat* wrapping = nullptr;
  ASSERT_EQ(Gdiplus::DllExports::GdipCreateStringFormat(0, LANG_NEUTRAL, &wrapping), Gdiplus::Ok);
  label.TextFormat(wrapping);
  const int areaWidth = Width - 2 * TextInset;
  ASSERT_GT(label.textWidth, areaWidth) << "the first line is too wide for one row";
  DuiLabel twoWords;
  ASSERT_TRUE(twoWords.Create(window.get(), 10, 10, Width, Height, {.caption = Text("wrapping words")}));
  ASSERT_GT(twoWords.textWidth, areaWidth) << "so it breaks after its first word";

  label.Paint(&label);
  const ControlPicture picture(label);
  const float rowHeight = GetFontHeight(label.graphics.get(), label.font.get());
  ASSERT_GT(rowHeight, 0);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const int top = TextInset + static_cast<int>(row * rowHeight);
    EXPECT_TRUE(HasInkInRows(picture, top, top + static_cast<int>(rowHeight)))
        << "two wrapped rows of the first line, then the second line";
  }
  EXPECT_LE(FindInk(picture).right, Width - TextInset) << "wrapped within the area";
}

}  // namespace
