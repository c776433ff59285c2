// The menu window's background: the panel, its three shadow rings and the icon column, painted
// into a bitmap and read back at interior points.
#include <gtest/gtest.h>

#include "pixel_canvas.h"
#include "toolkit/menu/dui_menu_drawing.h"
#include "toolkit/menu/dui_menu_window.h"

namespace {

constexpr int Width = 100;
constexpr int Height = 60;
constexpr int MiddleY = Height / 2;

TEST(MenuBackground, PanelRingsAndIconColumn) {
  PixelCanvas canvas(Width, Height);
  Gdiplus::DllExports::GdipGraphicsClear(canvas.graphics(), 0xFF123456);
  MenuPaintRoutine(nullptr, canvas.graphics(), Width, Height);
  struct Probe {
    const char* name;
    int x;
    int y;
    std::uint32_t argb;
  };
  const Probe probes[] = {
      {"outside every ring: cleared to transparent", 1, MiddleY, 0x00000000},
      {"outermost ring, black at alpha 5", 3, MiddleY, 0x05000000},
      {"middle ring, black at alpha 15", 4, MiddleY, 0x0F000000},
      {"inner ring, black at alpha 35", 5, MiddleY, 0x23000000},
      {"panel, white at alpha 234", 60, MiddleY, 0xEAFFFFFF},
      {"panel near its top", 60, 10, 0xEAFFFFFF},
      {"panel outline: black at alpha 125 over the fill", 60, 6, 0xF47C7C7C},
      {"icon column, opaque RGB(209, 228, 236)", 20, MiddleY, 0xFFD1E4EC},
      // Outlines are one pixel short of the right edge of their rectangle.
      {"inner ring on the right", Width - 6, MiddleY, 0x23000000},
      {"outermost ring on the right", Width - 4, MiddleY, 0x05000000},
  };
  for (const Probe& probe : probes) {
    const std::uint32_t pixel = canvas.At(probe.x, probe.y);
    if (Channel(probe.argb, 24) == 0) {
      EXPECT_EQ(Channel(pixel, 24), 0) << probe.name;
    } else {
      EXPECT_TRUE(ArgbNear(pixel, probe.argb)) << probe.name;
    }
  }
}

TEST(MenuDrawing, ReplaceAlphaTakesTheLowByteOfTheNewAlpha) {
  EXPECT_EQ(ReplaceAlpha(0xE63086C6, 195), 0xC33086C6u);
  EXPECT_EQ(ReplaceAlpha(0xFFFFFFFF, 0), 0x00FFFFFFu);
  EXPECT_EQ(ReplaceAlpha(0x00123456, 0x1C8), 0xC8123456u);
}

}  // namespace
