// Colours, window placement, text conversion and images from bytes.

#include <gtest/gtest.h>

#include "bitmap_pixel.h"
#include "gdiplus_session.h"
#include "image_fixtures.h"
#include "pixel_canvas.h"
#include "toolkit/core/colour.h"
#include "toolkit/core/dui_fonts.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/gdiplus_text.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/startup/toolkit_startup.h"

namespace {

// The colour is read as 0x00BBGGRR and turned into 0xAARRGGBB. For example, 0x0000FF with alpha
// 210 (0xD2) gives 0xD2FF0000.
TEST(ColorToArgb, PutsAlphaOnTopAndSwapsRedAndBlue) {
  struct Case {
    Colour colour;
    int alpha;
    Argb expected;
  };
  const Case cases[] = {
      {0x0000FF, 210, 0xD2FF0000},   // red
      {0x000000, 210, 0xD2000000},   // black
      {0xAB123456, 255, 0xFF563412}, // top byte of the colour ignored
      {0x00FF00, 0x1FF, 0xFF00FF00}, // only the low eight bits of alpha
      {0xFF0000, 0, 0x000000FF},     // blue, transparent
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorToArgb(c.colour, c.alpha), c.expected) << std::hex << c.colour;
  }
  // Without an alpha argument the result is fully opaque.
  EXPECT_EQ(ColorToArgb(0x0000FF), 0xFFFF0000u);
}

TEST(DefaultDuiWindowPlace, FillsOmittedSizeAndCentresInWorkArea) {
  struct Case {
    std::optional<int> x, y, width, height;
    WorkArea area;
    DuiWindowPlace expected;
  };
  // An omitted size becomes 380 by 250, and an omitted position centres in the work area. In the
  // first row, x = 40 + (1000 − 380) / 2 = 350 and y = (700 − 250) / 2 = 225. In the last row, x =
  // (1000 − 1001) / 2 truncates to 0 and y = 10 + (700 − 251) / 2 = 234.
  const Case cases[] = {
      {{}, {}, {}, {}, {40, 0, 1000, 700}, {350, 225, 380, 250}},
      {{}, {}, {}, 100, {0, 0, 1000, 700}, {310, 300, 380, 100}},
      {{}, {}, 200, {}, {0, 0, 1000, 700}, {400, 225, 200, 250}},
      {5, 6, {}, {}, {40, 0, 1000, 700}, {5, 6, 380, 250}},
      // A window wider than the work area starts left of it; halves truncate toward zero.
      {{}, {}, 1001, 251, {0, 10, 1000, 700}, {0, 234, 1001, 251}},
  };
  for (const Case& c : cases) {
    // A given x or y is used as it stands and is not clamped to the work area.
    const DuiWindowPlace place = DefaultDuiWindowPlace(c.x, c.y, c.width, c.height, c.area);
    EXPECT_EQ(place.x, c.expected.x);
    EXPECT_EQ(place.y, c.expected.y);
    EXPECT_EQ(place.width, c.expected.width);
    EXPECT_EQ(place.height, c.expected.height);
  }
}

TEST(CreateDuiWindow, WithOnlyACaptionMakesAHiddenCentredPopupOfTheToolkitClass) {
  RegisterDuiWindowClass();
  WorkArea area;
  GetWorkArea(area);
  ASSERT_GT(area.width, 0);
  // Only the parent and the caption are passed, so size, position and class take their defaults.
  HWND window = CreateDuiWindow(nullptr, GbkFromUtf8("标题"));
  ASSERT_NE(window, nullptr);

  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  EXPECT_STREQ(className, L"Tq_DirectUI");
  EXPECT_FALSE(IsWindowVisible(window));
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.right - rect.left, 380);
  EXPECT_EQ(rect.bottom - rect.top, 250);
  // The same centring as DefaultDuiWindowPlace, using the real work area.
  EXPECT_EQ(rect.left, area.left + (area.width - 380) / 2);
  EXPECT_EQ(rect.top, area.top + (area.height - 250) / 2);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  // The window may carry more style bits. Only the presence of all the default bits is checked.
  EXPECT_EQ(style & static_cast<LONG_PTR>(DuiDefaultWindowStyle),
            static_cast<LONG_PTR>(DuiDefaultWindowStyle));
  wchar_t caption[16] = {};
  GetWindowTextW(window, caption, 16);
  // The caption is passed as GBK and read back wide, which shows it was converted and not stored
  // byte for byte.
  EXPECT_STREQ(caption, L"标题");
  DestroyWindow(window);
}

// A class that has icons: the new window carries them as its own, not only through its class.
TEST(CreateDuiWindow, SetsTheClassIconsOnTheWindow) {
  const HICON classIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32515));  // IDI_WARNING
  ASSERT_NE(classIcon, nullptr);
  // Registering a class with an icon may change duiClassIcon. The old value is kept and put back
  // so that later tests see it unchanged.
  const HICON keptClassIcon = duiClassIcon;
  ASSERT_EQ(RegisterDuiWindowClass(Text("Tq_IconTest"), std::nullopt, classIcon), 1);
  duiClassIcon = keptClassIcon;
  HWND window = CreateDuiWindow(nullptr, "icons", 0, 0, 50, 50, Text("Tq_IconTest"));
  ASSERT_NE(window, nullptr);
  const auto own = [window](WPARAM which) {
    return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
  };
  EXPECT_EQ(own(ICON_BIG), classIcon);
  // The small icon that the class carries, which may be one the system derived from the big icon.
  const HICON classSmall = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM));
  EXPECT_NE(own(ICON_SMALL), nullptr);
  EXPECT_EQ(own(ICON_SMALL), classSmall);
  DestroyWindow(window);
}

TEST(WindowQueries, IconsComeFromTheWindowThenItsClassAndTopmostSticks) {
  // A class with a known icon, and a window of it made without CreateDuiWindow, which would give
  // it the class icons as its own: only the fallback can find them.
  const HICON classIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32515));  // IDI_WARNING
  ASSERT_NE(classIcon, nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = classIcon;
  windowClass.lpszClassName = L"Tq_IconFallbackTest";
  ASSERT_NE(RegisterClassExW(&windowClass), 0);
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"icons", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0) << "the window has no big icon of its own";
  const HICON classSmall = reinterpret_cast<HICON>(GetClassLongPtrW(window, GCLP_HICONSM));
  // The window has no big icon of its own, so GetWindowIconHandle returns the class icon.
  EXPECT_EQ(GetWindowIconHandle(window, true), classIcon);
  EXPECT_NE(GetWindowIconHandle(window, false), nullptr);
  EXPECT_EQ(GetWindowIconHandle(window, false), classSmall);
  HICON own = LoadIconW(nullptr, MAKEINTRESOURCEW(32516));  // IDI_INFORMATION
  ASSERT_NE(own, nullptr);
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(own));
  // After WM_SETICON the window's own big icon wins. The small one still comes from the class.
  EXPECT_EQ(GetWindowIconHandle(window, true), own);
  EXPECT_EQ(GetWindowIconHandle(window, false), classSmall);

  EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_TRUE(MakeTopmost(window));
  EXPECT_NE(GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  DestroyWindow(window);
  // MakeTopmost reports failure for a window that no longer exists.
  EXPECT_FALSE(MakeTopmost(window));  // gone
}

TEST(TextConversion, GbkRoundTripsAndATerminatedBufferEqualsThePlainText) {
  const Text chinese = GbkFromUtf8("连连看角色");
  const std::wstring wide = AnsiToWide(chinese);
  EXPECT_EQ(wide, L"连连看角色");
  EXPECT_EQ(WideToAnsi(wide), chinese);

  // A face name read from a fixed buffer carries its terminator and the zeros after it.
  const wchar_t buffer[32] = L"宋体";
  // All 32 wide characters are passed, including the terminator and the zeros after it. Size 4 is
  // two GBK characters of two bytes each, which shows the trailing zeros are dropped.
  const Text face = WideToAnsi(std::wstring_view(buffer, 32));
  EXPECT_EQ(face, GbkFromUtf8("宋体"));
  EXPECT_EQ(face.size(), 4u);

  // Empty input gives empty output in both directions.
  EXPECT_TRUE(AnsiToWide("").empty());
  EXPECT_TRUE(WideToAnsi(L"").empty());
}

TEST(MeasureTextAnsi, MeasuresTextAndFailsOnEmptyText) {
  UniqueGpFont font = CreateFontByName("Tahoma", 12, DuiFontStyleRegular);
  ASSERT_NE(font, nullptr);
  const PixelCanvas canvas(50, 50);
  ASSERT_NE(canvas.graphics(), nullptr);
  Gdiplus::GpGraphics* graphics = canvas.graphics();

  // The −1 fill shows that a successful call writes the rectangle.
  RectF shortText{-1, -1, -1, -1};
  ASSERT_TRUE(MeasureTextAnsi(graphics, "ab", font.get(), nullptr, nullptr, &shortText));
  RectF longText;
  ASSERT_TRUE(MeasureTextAnsi(graphics, "abababab", font.get(), nullptr, nullptr, &longText));
  EXPECT_GT(shortText.width, 0);
  // Four times the text must measure more than twice as wide. This loose bound allows for fixed
  // padding in each measurement.
  EXPECT_GT(longText.width, shortText.width * 2);
  EXPECT_GT(shortText.height, 0);

  RectF untouched{7, 7, 7, 7};
  // Empty text fails and leaves the output rectangle as it was.
  EXPECT_FALSE(MeasureTextAnsi(graphics, "", font.get(), nullptr, nullptr, &untouched));
  EXPECT_EQ(untouched, (RectF{7, 7, 7, 7}));
}

// Drops the first 8 bytes, the PNG signature.
ByteSet WithoutSignature(const ByteSet& png) { return ByteSet(png.begin() + 8, png.end()); }

TEST(LoadImageFromBytes, DecodesPngAndJpegAndRejectsEverythingElse) {
  struct Case {
    const char* name;
    ByteSet bytes;
    bool addSignature;
    int width;  // 0: no image
    int height;
  };
  // With addSignature the loader puts the signature back, so a PNG stored without it decodes. The
  // same bytes without the flag are rejected, and adding a signature does not make non-PNG bytes
  // decodable.
  const Case cases[] = {
      {"png", TinyPng, false, 3, 2},
      {"png stored without its signature", WithoutSignature(TinyPng), true, 3, 2},
      {"jpeg", TinyJpeg, false, 4, 3},
      {"png missing its signature", WithoutSignature(TinyPng), false, 0, 0},
      {"garbage", ByteSet{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, 0, 0},
      {"garbage with a signature", ByteSet{1, 2, 3}, true, 0, 0},
      {"empty", ByteSet{}, false, 0, 0},
  };
  for (const Case& c : cases) {
    ImageMemory memory;
    Gdiplus::GpImage* image = LoadImageFromBytes(c.bytes, memory, c.addSignature);
    // On failure nothing is kept: the image is null and the memory holds no stream.
    if (c.width == 0) {
      EXPECT_EQ(image, nullptr) << c.name;
      EXPECT_FALSE(memory) << c.name;
      EXPECT_EQ(memory.stream(), nullptr) << c.name;
      continue;
    }
    ASSERT_NE(image, nullptr) << c.name;
    EXPECT_TRUE(memory) << c.name;
    EXPECT_EQ(GetImageWidth(image), c.width) << c.name;
    EXPECT_EQ(GetImageHeight(image), c.height) << c.name;
    // DisposeImage clears both the image pointer and the memory it was read from.
    DisposeImage(image, memory);
    EXPECT_EQ(image, nullptr);
    EXPECT_FALSE(memory);
  }
  EXPECT_EQ(GetImageWidth(nullptr), 0);
  EXPECT_EQ(GetImageHeight(nullptr), 0);
}

TEST(LoadImageFromBytes, DisposingReleasesTheStreamBehindTheImage) {
  ImageMemory memory;
  Gdiplus::GpImage* image = LoadImageFromBytes(TinyPng, memory);
  ASSERT_NE(image, nullptr);
  IStream* stream = memory.stream();
  ASSERT_NE(stream, nullptr);
  // The extra reference lets the stream be inspected after the image is disposed.
  stream->AddRef();
  DisposeImage(image, memory);
  // Our extra reference is the last one: nothing else keeps the stream alive.
  EXPECT_EQ(stream->Release(), 0u);
}

TEST(DrawImageRect, DrawsTheWholeImageOrTheSourcePart) {
  ImageMemory memory;
  Gdiplus::GpImage* image = LoadImageFromBytes(TinyJpeg, memory);
  ASSERT_NE(image, nullptr);
  const PixelCanvas canvas(40, 20);
  ASSERT_NE(canvas.graphics(), nullptr);
  Gdiplus::GpBitmap* target = canvas.bitmap();
  Gdiplus::GpGraphics* graphics = canvas.graphics();

  // The whole image goes into the left half, and only its 2×2 top-left corner is stretched over
  // the right half.
  DrawImageRect(graphics, image, RectF{0, 0, 20, 20});
  const RectF corner{0, 0, 2, 2};
  DrawImageRect(graphics, image, RectF{20, 0, 20, 20}, &corner);
  const Gdiplus::ARGB inside = BitmapPixel(target, 10, 10);
  const Gdiplus::ARGB part = BitmapPixel(target, 30, 10);
  for (Gdiplus::ARGB pixel : {inside, part}) {
    EXPECT_EQ(pixel >> 24, 0xFFu);
    // The tolerance of 12 allows for JPEG compression in the decoded colour.
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0x30, 12);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0xC0, 12);
  }
  // The null source is typed so that the call taking a source rectangle is the one used.
  const RectF* noSource = nullptr;
  DrawImageRect(graphics, nullptr, RectF{0, 0, 5, 5}, noSource);  // no image draws nothing
  // The pixel drawn earlier is unchanged, so the null image drew nothing.
  EXPECT_EQ(BitmapPixel(target, 2, 2), inside);
  DisposeImage(image, memory);
}

}  // namespace
