// The push button on a real hidden host: looks and their fades, the caption's place, the
// accelerator, fonts and formats.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>

#include "tests/toolkit/controls/control_pixels.h"
#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/controls/dui_button.h"
#include "toolkit/core/colour.h"

namespace {

// The skin under the buttons is black, so the look gradient is black and the automatic text colour
// over it comes out white.
constexpr std::uint32_t BlackSkin = 0x000000;

class ButtonTest : public testing::Test {
 protected:
  // The default font must exist before buttons without their own font size take it. Fades are
  // switched on so that events start them.
  void SetUp() override {
    EnsureDefaultFont();
    DuiAttachOptions options = PlainWhiteHost();
    options.skinColor = BlackSkin;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
    host.controlFadesEnabled = 1;
  }
  // Places the button at (10, 10) on the host window with only a caption. On success it returns
  // what Create returns, the button itself.
  DuiButton* Make(DuiButton& button, int width, int height, const char* caption = "") {
    return button.Create(window.get(), 10, 10, width, height, DuiButtonOptions{.caption = Text(caption)});
  }
  // The caption's ink in a state: the picture against the same look without the caption.
  InkBox CaptionInk(DuiButton& button, int state) {
    // The caption is put back and the state painted again, so the button ends painted in that
    // state with its caption.
    const Text caption = button.caption;
    button.Caption(Text());
    button.Paint(&button, state, 255);
    const ControlPicture bare(button);
    button.Caption(caption);
    button.Paint(&button, state, 255);
    return FindInk(ControlPicture(button), bare);
  }

  TestWindow window;
  DuiHost host;
};

// Create's defaults: focusable, a 60 ms fade interval, text black at alpha 210, the shared default
// font, corners taken from the host's frame style, and a measured caption.
TEST_F(ButtonTest, CreateSetsTheButtonUp) {
  DuiButton button;
  ASSERT_EQ(Make(button, 70, 24, "OK"), &button);
  EXPECT_EQ(button.kind, DuiKindButton);
  EXPECT_EQ(button.focusable, 1);
  EXPECT_EQ(button.fadeInterval, 60);
  EXPECT_EQ(button.textColor, ColorToArgb(0x000000, 210));
  EXPECT_EQ(button.font.get(), duiDefaultFont.get());
  EXPECT_EQ(button.roundCorners, host.frameStyle) << "rounded like the host's frame";
  EXPECT_GT(button.textWidth, 0);
  EXPECT_GT(button.textHeight, 0);

  DuiButton child;
  ASSERT_TRUE(child.Create(&button, 0, 0, 20, 10));
  EXPECT_EQ(child.roundCorners, 0) << "a control carries no host of its own";

  DuiButton square;
  ASSERT_TRUE(square.Create(window.get(), 0, 0, 20, 10, DuiButtonOptions{.roundCorners = 0}));
  EXPECT_EQ(square.roundCorners, 0);

  // With no parent, Create fails and releases the font it made for size 20, leaving no font and no
  // string format.
  DuiButton nowhere;
  EXPECT_EQ(nowhere.Create(nullptr, 0, 0, 20, 10, DuiButtonOptions{.fontSize = 20}), nullptr);
  EXPECT_EQ(nowhere.font.get(), nullptr) << "the font made for it is released";
  EXPECT_FALSE(nowhere.stringFormat);
}

TEST(ButtonMnemonic, CodeOfTheCaption) {
  struct Case {
    const char* utf8;
    int code;
  };
  // The code is the byte after the first single &. "&&" gives '&', a trailing & gives 0, and in
  // "a&b&c" the first marker wins. Captions are converted to GBK bytes first.
  const Case cases[] = {
      {"否(&N)", 'N'}, {"OK", 0}, {"Close&", 0}, {"&&x", '&'}, {"a&b&c", 'b'}, {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(MnemonicCode(GbkFromUtf8(c.utf8)), c.code);
  }
  const Text doubleByte = GbkFromUtf8("&是");
  // After &, a double-byte character gives its lead byte as a signed char, which is negative.
  EXPECT_EQ(MnemonicCode(doubleByte), static_cast<signed char>(doubleByte[1]));
  EXPECT_LT(MnemonicCode(doubleByte), 0) << "a lead byte is sent as a negative number";
}

TEST_F(ButtonTest, CaptionRegistersItsAcceleratorWithTheHost) {
  DuiButton button;
  ASSERT_TRUE(Make(button, 70, 24, "否(&N)"));
  ASSERT_EQ(host.accelerators.size(), 1u);
  EXPECT_EQ(host.accelerators[0].control, &button);
  EXPECT_EQ(host.accelerators[0].charCode, 'N');

  // A new caption replaces the button's entry in the host's accelerators rather than adding a
  // second one.
  button.Caption(GbkFromUtf8("是(&Y)"));
  ASSERT_EQ(host.accelerators.size(), 1u) << "replaced, not added";
  EXPECT_EQ(host.accelerators[0].charCode, 'Y');

  button.Caption(Text("OK"));
  EXPECT_TRUE(host.accelerators.empty()) << "a caption without & clears the accelerator";

  DuiButton notCreated;
  // A button that was never created cannot register an accelerator, but Caption still stores and
  // returns the text.
  EXPECT_FALSE(RegisterMnemonic(&notCreated, "&A"));
  EXPECT_EQ(notCreated.Caption(Text("&A")), "&A") << "stored all the same";
}

// Face colour in the middle column at three rows, from the look table: face fill colour and
// alpha, then the skin gradient's alpha at the top and the bottom.
TEST_F(ButtonTest, EveryLookPaintsItsFace) {
  struct Look {
    int state;
    int faceChannel;
    int faceAlpha;
    int gradientTop;
    int gradientBottom;
  };
  // Each look gives the face fill's channel and alpha, then the gradient alpha at the top and at
  // the bottom.
  const Look looks[] = {
      {DuiButtonNormal, 0xEC, 204, 0, 102},  {DuiButtonHover, 0xEC, 204, 21, 153},
      {DuiButtonPressed, 0xEC, 204, 153, 21}, {DuiButtonFocused, 0xEC, 204, 51, 153},
      {DuiButtonDisabled, 0xFF, 51, 51, 51},
  };
  constexpr int Width = 60;
  constexpr int Height = 100;
  DuiButton button;
  ASSERT_TRUE(Make(button, Width, Height));
  for (const Look& look : looks) {
    SCOPED_TRACE(look.state);
    button.Paint(&button, look.state, 255);
    const ControlPicture picture(button);
    for (int y : {10, 50, 88}) {
      SCOPED_TRACE(y);
      // Black skin gradient over the face fill, source over.
      const double t = (y + 0.5) / (Height - 1);
      const double g = (look.gradientTop + (look.gradientBottom - look.gradientTop) * t) / 255.0;
      const double face = look.faceAlpha / 255.0;
      const double alpha = g + face * (1 - g);
      const int channel = static_cast<int>(std::lround(look.faceChannel * face * (1 - g) / alpha));
      const std::uint32_t expected = (static_cast<std::uint32_t>(std::lround(alpha * 255)) << 24) |
                                     (channel << 16) | (channel << 8) | channel;
      // A tolerance of 8 per channel.
      EXPECT_TRUE(ArgbNear(picture.At(Width / 2, y), expected, 8));
    }
  }
}

TEST_F(ButtonTest, EventsChooseLooksAndFadeStarts) {
  struct Case {
    UINT event;
    int state;
    int alpha;
  };
  // The cases run in order on one button, so each starts from the look and alpha the previous case
  // left.
  const Case cases[] = {
      {DuiMouseEnter, DuiButtonHover, 51},    {DuiMouseLeave, DuiButtonNormal, 51},
      {WM_LBUTTONDOWN, DuiButtonPressed, 153}, {WM_LBUTTONUP, DuiButtonHover, 153},
      {DuiLostFocus, DuiButtonNormal, 102},   {DuiGotFocus, DuiButtonFocused, 204},
      {DuiPaint, DuiButtonFocused, 255},      {DuiResized, DuiButtonFocused, 255},
  };
  DuiButton button;
  ASSERT_TRUE(Make(button, 70, 24, "OK"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    EXPECT_EQ(DispatchControlEvent(&button, c.event, 0, 0), DuiNotHandled);
    EXPECT_EQ(button.paintedState, c.state);
    EXPECT_EQ(button.currentAlpha, c.alpha);
  }
  EXPECT_EQ(DispatchControlEvent(&button, DuiClick, 0, 0), DuiNotHandled);
  EXPECT_EQ(button.paintedState, DuiButtonFocused) << "a click changes no look";

  // Once the button is not focusable, a press leaves the look alone.
  button.Focusable(0);
  DispatchControlEvent(&button, WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(button.paintedState, DuiButtonFocused) << "a press without focusable changes no look";
}

TEST_F(ButtonTest, FadeTicksUpBy51AndEnds) {
  DuiButton button;
  ASSERT_TRUE(Make(button, 70, 24, "OK"));
  DispatchControlEvent(&button, DuiMouseEnter, 0, 0);
  EXPECT_TRUE(button.fadeSnapshot) << "the old look is kept to fade out";
  // Each DuiTimer carrying the button's address adds 51 until 255, and then the kept old look is
  // released.
  for (int expected : {102, 153, 204, 255}) {
    DispatchControlEvent(&button, DuiTimer, reinterpret_cast<WPARAM>(&button), 0);
    EXPECT_EQ(button.currentAlpha, expected);
  }
  EXPECT_FALSE(button.fadeSnapshot);

  host.controlFadesEnabled = 0;
  DispatchControlEvent(&button, DuiMouseLeave, 0, 0);
  // With fades off the new look is drawn at once at full alpha.
  EXPECT_EQ(button.currentAlpha, 255) << "without fades a look shows at once";
}

TEST_F(ButtonTest, CaptionSitsRightOfCentreAndMovesWhilePressed) {
  DuiButton button;
  ASSERT_TRUE(Make(button, 70, 24, "OK"));
  const InkBox hover = CaptionInk(button, DuiButtonHover);
  const InkBox pressed = CaptionInk(button, DuiButtonPressed);
  ASSERT_GT(hover.count, 0);
  ASSERT_GT(pressed.count, 0);
  // While pressed, the caption moves one pixel right and one pixel down.
  EXPECT_EQ(pressed.left, hover.left + 1);
  EXPECT_EQ(pressed.top, hover.top + 1);
  // The measured caption box is centred in the 64 x 18 caption area, one pixel right.
  const double boxLeft = 3 + (64 - button.textWidth) / 2.0 + 1;
  EXPECT_GE(hover.left, boxLeft - 1);
  EXPECT_LE(hover.right, boxLeft + button.textWidth + 1);
}

TEST_F(ButtonTest, WideCaptionIsClippedThreePixelsInside) {
  DuiButton button;
  ASSERT_TRUE(Make(button, 40, 24, "WWWWWWWWWWWWWWWWWWWW"));
  // The text measures wider than the 34-pixel caption area.
  EXPECT_GT(button.textWidth, 40 - 6) << "wider than the caption area";
  const InkBox ink = CaptionInk(button, DuiButtonNormal);
  ASSERT_GT(ink.count, 0);
  // Even so, no ink falls outside the 3-pixel inset on any side.
  EXPECT_GE(ink.left, 3);
  EXPECT_LE(ink.right, 40 - 3);
  EXPECT_GE(ink.top, 3);
  EXPECT_LE(ink.bottom, 24 - 3);
}

TEST_F(ButtonTest, AmpersandIsNotDrawn) {
  DuiButton plain;
  DuiButton marked;
  ASSERT_TRUE(Make(plain, 70, 24, "N"));
  ASSERT_TRUE(Make(marked, 70, 24, "&N"));
  // Widths match, so & is neither drawn nor measured.
  EXPECT_EQ(marked.textWidth, plain.textWidth) << "the prefix takes no room";
}

// Nonzero from OnCustomPaint leaves the face undrawn. Nonzero from OnBeforeDrawText leaves out the
// focus frame.
class HookedButton : public DuiButton {
 public:
  int customFace = 0;
  int noFocusFrame = 0;
  int OnCustomPaint(DuiPaintContext&, int) override { return customFace; }
  int OnBeforeDrawText(DuiPaintContext&, int, RectF&) override { return noFocusFrame; }
};

// Ink along the left edge of the focus frame (2 pixels in), against the same look unfocused.
int FocusFramePixels(DuiHost& host, HookedButton& button) {
  // The focus frame is drawn only while the host's focus cue names this button. Both pictures use
  // the same focused look, so only the frame can differ.
  host.focusCueControl = nullptr;
  button.Paint(&button, DuiButtonFocused, 255);
  const ControlPicture unfocused(button);
  host.focusCueControl = &button;
  button.Paint(&button, DuiButtonFocused, 255);
  const ControlPicture focused(button);
  int changed = 0;
  // Counts pixels in column x = 2, from row 2 to height - 4, whose channels differ by more than
  // 10.
  for (int y = 2; y < focused.height - 3; ++y) {
    if (LargestChannelDifference(focused.At(2, y), unfocused.At(2, y)) > 10) ++changed;
  }
  return changed;
}

TEST_F(ButtonTest, FocusFrameUnlessTheHookSaysNo) {
  HookedButton button;
  ASSERT_TRUE(Make(button, 70, 24, "OK"));
  EXPECT_GT(FocusFramePixels(host, button), 3);
  button.noFocusFrame = 1;
  EXPECT_EQ(FocusFramePixels(host, button), 0);
}

TEST_F(ButtonTest, CustomPaintReplacesTheFace) {
  HookedButton button;
  ASSERT_TRUE(Make(button, 70, 24));
  button.Paint(&button, DuiButtonNormal, 255);
  EXPECT_GT(AlphaOf(ControlPicture(button).At(35, 12)), 150);
  button.customFace = 1;
  button.Paint(&button, DuiButtonNormal, 255);
  EXPECT_EQ(AlphaOf(ControlPicture(button).At(35, 12)), 0);
}

// FontSize makes a new font with the same face, and the text is measured taller. FontStyle keeps
// the size. Handing back the font or format already held keeps it.
TEST_F(ButtonTest, FontOperationsMakeNewFontsAndMeasureAgain) {
  DuiButton button;
  ASSERT_TRUE(Make(button, 120, 40, "Tilmarq"));
  const int smallHeight = button.textHeight;
  const Text face = button.FontName();
  EXPECT_FALSE(face.empty());

  EXPECT_EQ(button.FontSize(24), 24);
  EXPECT_NE(button.font.get(), duiDefaultFont.get());
  EXPECT_GT(button.textHeight, smallHeight);
  EXPECT_EQ(button.FontName(), face);

  EXPECT_EQ(button.FontStyle(Gdiplus::FontStyleBold), Gdiplus::FontStyleBold);
  EXPECT_EQ(button.FontSize(), 24) << "size kept across a style change";

  Gdiplus::GpFont* own = button.Font();
  EXPECT_EQ(button.Font(own), own) << "taking over the font already held keeps it";
  EXPECT_EQ(button.FontSize(), 24);

  Gdiplus::GpStringFormat* format = button.TextFormat();
  EXPECT_EQ(button.TextFormat(format), format) << "taking over the format already held keeps it";
  EXPECT_GT(button.textWidth, 0);
}

// One button has its own size-20 font and one has the shared font. Destroy empties both of font,
// format and caption.
TEST_F(ButtonTest, DestroyReleasesFontAndFormatButNotTheDefaultFont) {
  DuiButton sized;
  DuiButton plain;
  ASSERT_TRUE(sized.Create(window.get(), 0, 0, 70, 24, DuiButtonOptions{.caption = Text("A"), .fontSize = 20}));
  ASSERT_TRUE(Make(plain, 70, 24, "B"));
  sized.Destroy();
  plain.Destroy();
  for (DuiButton* button : {&sized, &plain}) {
    EXPECT_EQ(button->font.get(), nullptr);
    EXPECT_FALSE(button->stringFormat);
    EXPECT_TRUE(button->caption.empty());
    EXPECT_EQ(button->FontSize(), 0) << "a destroyed button holds no font to read";
  }
  // The shared default font is not released and still has size 12.
  EXPECT_EQ(GetFontSize(duiDefaultFont.get()), 12.0f) << "the shared font lives on";
}

TEST_F(ButtonTest, AutoTextColourReadsTheSkinUnderTheButton) {
  DuiButton button;
  ASSERT_TRUE(button.Create(window.get(), 10, 10, 70, 24,
                            DuiButtonOptions{.caption = Text("HH"), .textColor = ColorToArgb(0x0000FF, 200)}));
  button.AutoTextColor(1);
  button.Paint(&button, DuiButtonNormal, 255);
  // Over black skin the automatic colour is white, with the text colour's alpha of 200.
  EXPECT_EQ(CaptionColor(button.textColor, 1, window.get(), button.rect), ColorToArgb(0xFFFFFF, 200))
      << "white with the text colour's alpha over a black skin";
  // Automatic colour on a light background keeps the alpha and turns the colour black. With auto
  // off, CaptionColor returns the colour unchanged.
  EXPECT_EQ(AutoCaptionColor(0x80123456, false), 0x80000000u);
  EXPECT_EQ(CaptionColor(0x80123456, 0, window.get(), button.rect), 0x80123456u);
}

}  // namespace
