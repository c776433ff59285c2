/*
 * Paints the check box as a vertically centred square, ticked when set, beside its left-aligned
 * label, and flips the tick on each click.
 */
#include "runtime/kit/choicebox_ex.h"

namespace {

constexpr float BoxSize = 13;
constexpr float TextLeft = 18;

}  // namespace

void ChoiceboxEx::OnClick() {
  // Toggling and repainting come before the base call, so a click handler that reads IsTicked sees
  // the new state.
  ticked_ = !ticked_;
  Invalidate();
  KitControl::OnClick();
}

void ChoiceboxEx::PaintFace(Gdiplus::Graphics& graphics, float width, float height) {
  const float boxTop = (height - BoxSize) / 2;
  const Gdiplus::RectF box(0, boxTop, BoxSize - 1, BoxSize - 1);
  Gdiplus::SolidBrush fill{Gdiplus::Color(kit_look::BoxFill)};
  graphics.FillRectangle(&fill, box);
  Gdiplus::Pen border{Gdiplus::Color(IsHovered() ? kit_look::AccentBright : kit_look::Accent)};
  graphics.DrawRectangle(&border, box);
  if (ticked_) {
    Gdiplus::Pen tick{Gdiplus::Color(kit_look::Tick), 2};
    const Gdiplus::PointF points[] = {{2.5f, boxTop + 6}, {5, boxTop + 9}, {10, boxTop + 3}};
    graphics.DrawLines(&tick, points, 3);
  }
  DrawKitText(graphics, GetText(), scene_.Fonts().Regular(), kit_look::Text,
              Gdiplus::RectF(TextLeft, 0, width - TextLeft, height), TextAlign::Left);
}
