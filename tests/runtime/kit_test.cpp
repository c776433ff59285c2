#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bitmap_pixel.h"
#include "runtime/form/module_resource.h"
#include "runtime/kit/choicebox_ex.h"
#include "runtime/kit/editbox_ex.h"
#include "runtime/kit/label_ex.h"
#include "runtime/kit/minutesbox_ex.h"
#include "runtime/kit/picture_ex.h"
#include "runtime/kit/picture_scaling.h"
#include "runtime/kit/superbutton_ex.h"
#include "runtime/kit/window_ex.h"
#include "tests/runtime/test_windows.h"
#include "tests/toolkit/skin/bmp_bytes.h"

namespace {

constexpr int Tolerance = 6;

struct Rgb {
  int r, g, b;
};

Rgb FromArgb(Gdiplus::ARGB argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

// A translucent colour laid over an opaque one.
Rgb Blend(Gdiplus::ARGB over, Gdiplus::ARGB under) {
  const double a = ((over >> 24) & 0xFF) / 255.0;
  const Rgb top = FromArgb(over);
  const Rgb bottom = FromArgb(under);
  return {static_cast<int>(top.r * a + bottom.r * (1 - a) + 0.5), static_cast<int>(top.g * a + bottom.g * (1 - a) + 0.5),
          static_cast<int>(top.b * a + bottom.b * (1 - a) + 0.5)};
}

bool Near(Rgb a, Rgb b, int tolerance = Tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int Brightness(Rgb c) { return c.r + c.g + c.b; }

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

class KitTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&gdiplusToken, &input, nullptr);
  }

  void SetUp() override {
    top = CreateRecordingWindow();
    MoveWindow(top.get(), 0, 0, 400, 249, FALSE);
    scene = std::make_unique<KitScene>(top.get());
  }
  void TearDown() override {
    controls.clear();
    scene.reset();
    top.reset();
  }

  template <typename Control, typename... Arguments>
  Control& Add(HWND parent, KitPlace place, Arguments&&... arguments) {
    auto control = std::make_unique<Control>(*scene, std::forward<Arguments>(arguments)...);
    EXPECT_TRUE(control->Create(parent ? parent : top.get(), place));
    Control& added = *control;
    controls.push_back(std::move(control));
    return added;
  }

  // The window as the screen would show it, into a 32-bpp bitmap.
  std::unique_ptr<Gdiplus::Bitmap> Render(HWND window) const {
    RECT client{};
    GetClientRect(window, &client);
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(client.right, client.bottom, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(bitmap.get());
    scene->PaintUpTo(graphics, window);
    return bitmap;
  }

  static Rgb PixelAt(Gdiplus::Bitmap& bitmap, int x, int y) { return FromArgb(BitmapPixel(bitmap, x, y)); }

  static ULONG_PTR gdiplusToken;
  UniqueWindow top;
  std::unique_ptr<KitScene> scene;
  std::vector<std::unique_ptr<KitControl>> controls;
};
ULONG_PTR KitTest::gdiplusToken = 0;

void Click(HWND window) {
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

TEST_F(KitTest, CheckBoxShowsItsTickOnlyWhenTicked) {
  ChoiceboxEx& box = Add<ChoiceboxEx>(nullptr, {10, 10, 80, 16}, "music");
  auto tickPixels = [&] {
    auto picture = Render(box.Handle());
    int count = 0;
    for (int y = 2; y < 14; ++y)
      for (int x = 1; x < 12; ++x) count += Near(PixelAt(*picture, x, y), FromArgb(kit_look::Tick), 40);
    return count;
  };
  EXPECT_EQ(tickPixels(), 0);
  Click(box.Handle());
  EXPECT_TRUE(box.IsTicked());
  EXPECT_GT(tickPixels(), 4);
  Click(box.Handle());
  EXPECT_EQ(tickPixels(), 0);
}

TEST_F(KitTest, GroupBoxDrawsABorderAroundATintedPanel) {
  MinutesboxEx& group = Add<MinutesboxEx>(nullptr, {10, 30, 200, 100}, "group");
  auto picture = Render(group.Handle());
  const Rgb panel = Blend(kit_look::PanelFill, kit_look::BackgroundWithoutSkin);
  EXPECT_TRUE(Near(PixelAt(*picture, 100, 50), panel)) << PixelAt(*picture, 100, 50);
  EXPECT_TRUE(Near(PixelAt(*picture, 0, 50), FromArgb(kit_look::Accent))) << PixelAt(*picture, 0, 50);
  EXPECT_TRUE(Near(PixelAt(*picture, 100, 99), FromArgb(kit_look::Accent))) << PixelAt(*picture, 100, 99);
  // Above the title line the skin (here the plain background) shows.
  EXPECT_TRUE(Near(PixelAt(*picture, 150, 2), FromArgb(kit_look::BackgroundWithoutSkin)));
}

TEST_F(KitTest, AControlShowsWhatLiesBeneathIt) {
  const Rgb panel = Blend(kit_look::PanelFill, kit_look::BackgroundWithoutSkin);
  const Rgb plain = FromArgb(kit_look::BackgroundWithoutSkin);
  // A label inside a group box, a label over a group box that is its sibling, and a label over
  // a hidden group box; each is read at a point its short text does not reach.
  MinutesboxEx& group = Add<MinutesboxEx>(nullptr, {10, 30, 200, 100}, "");
  LabelEx& inside = Add<LabelEx>(group.Handle(), {20, 20, 100, 16}, "a");
  LabelEx& sibling = Add<LabelEx>(nullptr, {40, 90, 100, 16}, "b");
  MinutesboxEx& hidden = Add<MinutesboxEx>(nullptr, {220, 30, 150, 100}, "");
  LabelEx& overHidden = Add<LabelEx>(nullptr, {240, 60, 100, 16}, "c");
  ShowWindow(hidden.Handle(), SW_HIDE);
  for (HWND label : {sibling.Handle(), overHidden.Handle()})
    SetWindowPos(label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

  const struct {
    const char* name;
    HWND label;
    Rgb expected;
  } cases[] = {{"inside", inside.Handle(), panel},
               {"sibling above", sibling.Handle(), panel},
               {"over a hidden box", overHidden.Handle(), plain}};
  for (const auto& c : cases) {
    auto picture = Render(c.label);
    EXPECT_TRUE(Near(PixelAt(*picture, 80, 8), c.expected)) << c.name << " " << PixelAt(*picture, 80, 8);
  }
}

TEST_F(KitTest, ButtonLightsUpUnderTheMouseAndDarkensWhenPressed) {
  SuperbuttonEx& button = Add<SuperbuttonEx>(nullptr, {20, 20, 124, 29}, "help", LoadModuleResource(L"HELP_ICON"));
  auto sample = [&] {
    auto picture = Render(button.Handle());
    return PixelAt(*picture, 118, 6);  // right of the text, inside the body
  };
  const Rgb normal = sample();
  SendMessageW(button.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  const Rgb hovered = sample();
  SendMessageW(button.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  const Rgb pressed = sample();
  SendMessageW(button.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_GT(Brightness(hovered), Brightness(normal) + 30) << normal << " " << hovered;
  EXPECT_LT(Brightness(pressed), Brightness(normal) - 30) << normal << " " << pressed;
  // The icon's blue badge sits at the left.
  auto picture = Render(button.Handle());
  const Rgb icon = PixelAt(*picture, 15, 14);
  EXPECT_GT(icon.b, icon.r + 60) << icon;
}

TEST_F(KitTest, EditBoxHoldsItsTextInARealEditControl) {
  const Text text = "line one\r\nline two\n";
  EditboxEx& edit = Add<EditboxEx>(nullptr, {10, 40, 200, 80}, text);
  ASSERT_NE(edit.EditHandle(), nullptr);
  wchar_t buffer[64] = {};
  GetWindowTextW(edit.EditHandle(), buffer, 64);
  EXPECT_EQ(std::wstring(buffer), L"line one\r\nline two\n");
  EXPECT_TRUE(GetWindowLongPtrW(edit.EditHandle(), GWL_STYLE) & ES_MULTILINE);
  auto picture = Render(edit.Handle());
  EXPECT_TRUE(Near(PixelAt(*picture, 0, 40), FromArgb(kit_look::Accent)));
  EXPECT_TRUE(Near(PixelAt(*picture, 2, 40), FromArgb(kit_look::EditFill)));
}

TEST_F(KitTest, AnimatedPictureRunsThroughItsFramesAndStartsOver) {
  PictureEx& picture = Add<PictureEx>(nullptr, {0, 0, 323, 95}, "", LoadModuleResource(L"TILES_ANIMATION"));
  ASSERT_EQ(picture.FrameCount(), 27);
  auto first = Render(picture.Handle());
  for (int i = 0; i < 7; ++i) picture.ShowNextFrame();
  EXPECT_EQ(picture.CurrentFrame(), 7);
  auto later = Render(picture.Handle());
  int differing = 0;
  for (int y = 2; y < 93; y += 3)
    for (int x = 2; x < 321; x += 3) differing += !Near(PixelAt(*first, x, y), PixelAt(*later, x, y));
  EXPECT_GT(differing, 50);
  for (int i = 0; i < 20; ++i) picture.ShowNextFrame();
  EXPECT_EQ(picture.CurrentFrame(), 0);
}

TEST_F(KitTest, StillOrBrokenPicturesDoNotAnimate) {
  PictureEx& still = Add<PictureEx>(nullptr, {0, 0, 48, 48}, "", LoadModuleResource(L"HELP_ICON"));
  EXPECT_EQ(still.FrameCount(), 1);
  still.ShowNextFrame();
  EXPECT_EQ(still.CurrentFrame(), 0);
  const ByteSet garbage = {'G', 'I', 'F', '8', '9', 'a', 0, 1, 2};
  PictureEx& broken = Add<PictureEx>(nullptr, {60, 0, 40, 40}, "", garbage);
  EXPECT_EQ(broken.FrameCount(), 0);
  auto picture = Render(broken.Handle());
  EXPECT_TRUE(Near(PixelAt(*picture, 20, 20), FromArgb(kit_look::BackgroundWithoutSkin)));
}

TEST_F(KitTest, ALabelShowsItsWholeTextWhenItFits) {
  // The main window's link label: its text leaves a few pixels of its 120 free.
  const Text text = GbkFromUtf8("Ostrevin工作室官方网");
  LabelEx& label = Add<LabelEx>(nullptr, {10, 10, 120, 16}, text);
  auto picture = Render(label.Handle());
  Gdiplus::Graphics measuring(picture.get());
  const float textWidth = MeasureKitText(measuring, text, scene->Fonts().Regular());
  ASSERT_LT(textWidth, 118.0f) << "the text fits the label";
  int lastInk = -1;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 120; ++x)
      if (Brightness(PixelAt(*picture, x, y)) > 450) lastInk = std::max(lastInk, x);
  // The last character, 网, reaches to the text's end.
  EXPECT_GE(lastInk, static_cast<int>(textWidth) - 4) << "text " << textWidth << " wide";
}

TEST(ShrinkByAreaAverage, EveryOldPixelCountsByTheShareItCovers) {
  const std::uint32_t black = 0xFF000000;
  const std::uint32_t white = 0xFFFFFFFF;
  const std::uint32_t clear = 0x00000000;
  const struct {
    const char* name;
    std::vector<std::uint32_t> pixels;
    int width, height, newWidth, newHeight;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {"same size", {black, white}, 2, 1, 2, 1, {black, white}},
      {"two by two to one", {black, white, white, black}, 2, 2, 1, 1, {0xFF808080}},
      {"thirds", {black, black, white}, 3, 1, 2, 1, {black, 0xFFAAAAAA}},
      // Premultiplied: half a white pixel is half as opaque, not grey.
      {"transparent beside opaque", {clear, white}, 2, 1, 1, 1, {0x80808080}},
      {"a column", {white, black, black, black}, 1, 4, 1, 2, {0xFF808080, black}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShrinkByAreaAverage(c.pixels.data(), c.width, c.height, c.width, c.newWidth, c.newHeight), c.expected);
  }
}

TEST_F(KitTest, AShrunkPictureAveragesItsFineDetail) {
  // Black and white stripes one pixel wide, shown at a seventh of their size: every shown pixel
  // covers both colours, so all of them are grey, none black or white.
  const ByteSet stripes = MakeBmp(322, 96, [](int x, int) { return x % 2 ? 0xFFFFFFu : 0u; });
  PictureEx& picture = Add<PictureEx>(nullptr, {0, 0, 46, 24}, "", stripes);
  auto shown = Render(picture.Handle());
  for (int y = 2; y < 22; ++y) {
    for (int x = 2; x < 44; ++x) {
      ASSERT_TRUE(Near(PixelAt(*shown, x, y), Rgb{128, 128, 128}, 24)) << x << "," << y << " " << PixelAt(*shown, x, y);
    }
  }
}

TEST(WindowExTitleButtons, PointsFindTheirButton) {
  using Button = WindowEx::TitleButton;
  const struct {
    POINT point;
    Button expected;
  } cases[] = {
      {{380, 12}, Button::Close},    {{368, 3}, Button::Close},     {{395, 22}, Button::Close},
      {{396, 12}, Button::None},     {{367, 12}, Button::None},     {{350, 12}, Button::Minimize},
      {{338, 3}, Button::Minimize},  {{337, 12}, Button::None},     {{380, 23}, Button::None},
      {{200, 12}, Button::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowEx::TitleButtonAt(c.point, 400), c.expected) << c.point.x << "," << c.point.y;
}

class WindowExTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    frame = std::make_unique<WindowEx>(
        *scene, "Tilmarq",
        FrameSkin{LoadModuleResource(L"FRAME_SKIN"), LoadModuleResource(L"FRAME_CLOSE_BUTTON"),
                  LoadModuleResource(L"FRAME_MINIMIZE_BUTTON")});
    scene->SetFrame(frame.get());
  }
  void TearDown() override {
    scene->SetFrame(nullptr);
    frame.reset();
    KitTest::TearDown();
  }
  std::unique_ptr<WindowEx> frame;
};

// The skin, 450 x 280, drawn over the window's 400 x 249. Its body is a soft gradient that any
// dark background nearly matches, so the points that prove the stretch are its sharp features
// where the stretch moves them: the rivets in its bottom corners and the line under its title
// band. Neither a missing skin nor one drawn at its own size shows them there.
TEST_F(WindowExTest, SkinIsStretchedOverTheWholeWindow) {
  KitPicture skin(LoadModuleResource(L"FRAME_SKIN"));
  ASSERT_TRUE(skin.IsLoaded());
  ASSERT_EQ(skin.Width(), 450);
  ASSERT_EQ(skin.Height(), 280);
  auto picture = Render(top.get());
  // The skin's pixel that a window point stretches from.
  const auto skinAt = [&](POINT at) {
    return FromArgb(BitmapPixel(*skin.Get(), at.x * 450 / 400, at.y * 280 / 249));
  };
  // Interior points of the body, away from the title bar, its text and the skin's seams.
  for (POINT at : {POINT{100, 100}, POINT{300, 200}}) {
    EXPECT_TRUE(Near(PixelAt(*picture, at.x, at.y), skinAt(at), 24))
        << PixelAt(*picture, at.x, at.y) << " vs " << skinAt(at);
  }
  // The rivets, 7 pixels wide, centred 6 in from the skin's bottom corners: bright on the dark
  // plate, at (6, 273) and (443, 273) of the skin, (6, 243) and (394, 243) of the window.
  for (POINT at : {POINT{6, 243}, POINT{394, 243}}) {
    const Rgb rivet = skinAt(at);
    ASSERT_GT(Brightness(rivet), 400) << "the skin's rivet " << rivet;
    EXPECT_TRUE(Near(PixelAt(*picture, at.x, at.y), rivet, 24))
        << at.x << "," << at.y << ": " << PixelAt(*picture, at.x, at.y) << " vs " << rivet;
  }
  // The bright line under the title band, row 28 of the skin, falls on row 24 or 25 of the
  // window, clearly brighter than the band above it and the body below.
  constexpr int Column = 300;  // right of the caption, left of the title-bar buttons
  int brightest = 15;
  for (int y = 15; y <= 35; ++y) {
    if (Brightness(PixelAt(*picture, Column, y)) > Brightness(PixelAt(*picture, Column, brightest))) brightest = y;
  }
  EXPECT_TRUE(brightest == 24 || brightest == 25) << "brightest row " << brightest;
  const int line = Brightness(PixelAt(*picture, Column, brightest));
  EXPECT_GT(line, Brightness(PixelAt(*picture, Column, 20)) + 60) << PixelAt(*picture, Column, brightest);
  EXPECT_GT(line, Brightness(PixelAt(*picture, Column, 30)) + 60) << PixelAt(*picture, Column, brightest);
}

TEST_F(WindowExTest, TitleBarDragsTheWindowAndItsButtonsLightUp) {
  RECT origin{0, 0, 0, 0};
  MapWindowPoints(top.get(), HWND_DESKTOP, reinterpret_cast<POINT*>(&origin), 1);
  auto hitTest = [&](int x, int y) {
    return frame->OnTopWindowMessage(WM_NCHITTEST, 0, MAKELPARAM(origin.left + x, origin.top + y));
  };
  EXPECT_EQ(hitTest(100, 10), std::optional<LRESULT>(HTCAPTION));
  EXPECT_EQ(hitTest(380, 12), std::nullopt);  // the close button is a client area
  EXPECT_EQ(hitTest(100, 100), std::nullopt);

  const RECT close = WindowEx::TitleButtonRect(WindowEx::TitleButton::Close, 400);
  const int x = close.left + 4;
  const int y = close.top + 10;
  auto before = Render(top.get());
  frame->OnTopWindowMessage(WM_MOUSEMOVE, 0, MAKELPARAM(close.left + 10, close.top + 10));
  auto hovered = Render(top.get());
  EXPECT_FALSE(Near(PixelAt(*before, x, y), PixelAt(*hovered, x, y), 30))
      << PixelAt(*before, x, y) << " " << PixelAt(*hovered, x, y);
}

}  // namespace
