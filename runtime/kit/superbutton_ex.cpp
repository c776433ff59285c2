/*
 * Paints the button: a rounded rectangle filled with a vertical gradient chosen by pressed and
 * hover state, an accent border, an optional square icon at the left, and the text centred in the
 * width left over.
 */
#include "runtime/kit/superbutton_ex.h"

#include <algorithm>

#include "runtime/kit/picture_scaling.h"

namespace {

constexpr float CornerRadius = 4;
constexpr float IconMargin = 3;

struct ButtonColours {
  Gdiplus::ARGB top;
  Gdiplus::ARGB bottom;
};
constexpr ButtonColours NormalColours{0xFF3C78C0, 0xFF1E4680};
constexpr ButtonColours HoverColours{0xFF5A96DC, 0xFF2C5EA0};
constexpr ButtonColours PressedColours{0xFF1A3C6C, 0xFF2A5A96};

}  // namespace

SuperbuttonEx::SuperbuttonEx(KitScene& scene, Text text, ByteView icon)
    : KitControl(scene, std::move(text)), icon_(icon) {}

void SuperbuttonEx::PaintFace(Gdiplus::Graphics& graphics, float width, float height) {
  // Pressed wins over hover, so a button held down under the mouse shows as pressed.
  const ButtonColours colours = IsPressed() ? PressedColours : IsHovered() ? HoverColours : NormalColours;
  // One pixel less each way, so the border's right and bottom edges stay inside the control.
  const Gdiplus::RectF body(0, 0, width - 1, height - 1);
  Gdiplus::GraphicsPath outline;
  AddRoundedRectangle(outline, body, CornerRadius);
  // The gradient runs from top to bottom over the whole height.
  Gdiplus::LinearGradientBrush fill(Gdiplus::PointF(0, 0), Gdiplus::PointF(0, height),
                                    Gdiplus::Color(colours.top), Gdiplus::Color(colours.bottom));
  graphics.FillPath(&fill, &outline);
  Gdiplus::Pen border{Gdiplus::Color(kit_look::AccentBright)};
  graphics.DrawPath(&border, &outline);

  float textLeft = 0;
  if (icon_.IsLoaded()) {
    // The icon is a square as tall as the button minus its margins: a button 24 high gets an 18 by
    // 18 icon at x 4, and its text starts at x 22. Buttons under 6 high get a zero-sized icon,
    // which DrawScaledPicture skips.
    const float iconSize = std::max(0.0f, height - 2 * IconMargin);
    DrawScaledPicture(graphics, *icon_.Get(), Gdiplus::RectF(IconMargin + 1, IconMargin, iconSize, iconSize));
    textLeft = IconMargin + 1 + iconSize;
  }
  // Without an icon, the text is centred on the whole button.
  DrawKitText(graphics, GetText(), scene_.Fonts().Regular(), kit_look::CaptionText,
              Gdiplus::RectF(textLeft, 0, width - textLeft, height), TextAlign::Centre);
}
