#pragma once
// LabelEx: one line of text straight on the skin.

#include "runtime/kit/kit_control.h"

class LabelEx : public KitControl {
 public:
  using KitControl::KitControl;
  void PaintFace(Gdiplus::Graphics& graphics, float width, float height) override;
};
