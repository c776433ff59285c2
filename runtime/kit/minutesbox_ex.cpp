/*
 * Paints the group box: a panel filled from half a text line down, a one-pixel accent border whose
 * top edge breaks around the title, and the title drawn into that gap.
 */
#include "runtime/kit/minutesbox_ex.h"

namespace {

constexpr float TitleLeft = 10;
constexpr float TitleGap = 3;

}  // namespace

void MinutesboxEx::PaintFace(Gdiplus::Graphics& graphics, float width, float height) {
  // Height of the title line; the border's top edge sits halfway down it, so it runs through the
  // middle of the title.
  const float lineHeight = static_cast<float>(kit_look::FontPixels + 2);
  const float top = lineHeight / 2;
  // Last pixel column and row, so the right and bottom border lines fall inside the control.
  const float right = width - 1;
  const float bottom = height - 1;
  Gdiplus::SolidBrush fill{Gdiplus::Color(kit_look::PanelFill)};
  graphics.FillRectangle(&fill, Gdiplus::RectF(0, top, width, height - top));

  const float titleWidth = MeasureKitText(graphics, GetText(), scene_.Fonts().Regular());
  Gdiplus::Pen border{Gdiplus::Color(kit_look::Accent)};
  graphics.DrawLine(&border, 0.0f, top, 0.0f, bottom);
  graphics.DrawLine(&border, 0.0f, bottom, right, bottom);
  graphics.DrawLine(&border, right, top, right, bottom);
  // The top edge leaves a gap TitleGap wide on each side of the title: a title 50 wide leaves the
  // line out from x 7 to x 63. An empty title gets an unbroken top edge.
  if (titleWidth > 0) {
    graphics.DrawLine(&border, 0.0f, top, TitleLeft - TitleGap, top);
    graphics.DrawLine(&border, TitleLeft + titleWidth + TitleGap, top, right, top);
  } else {
    graphics.DrawLine(&border, 0.0f, top, right, top);
  }
  DrawKitText(graphics, GetText(), scene_.Fonts().Regular(), kit_look::AccentBright,
              Gdiplus::RectF(TitleLeft, 0, width - TitleLeft, lineHeight), TextAlign::Left);
}
