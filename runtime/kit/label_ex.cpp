/*
 * Draws the label's text in the regular kit font, left-aligned over the whole control.
 */
#include "runtime/kit/label_ex.h"

void LabelEx::PaintFace(Gdiplus::Graphics& graphics, float width, float height) {
  DrawKitText(graphics, GetText(), scene_.Fonts().Regular(), kit_look::Text,
              Gdiplus::RectF(0, 0, width, height), TextAlign::Left);
}
