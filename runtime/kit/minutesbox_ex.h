#pragma once
// MinutesboxEx, the group box: a tinted panel with a border that opens for its title.

#include "runtime/kit/kit_control.h"

class MinutesboxEx : public KitControl {
 public:
  using KitControl::KitControl;
  void PaintFace(Gdiplus::Graphics& graphics, float width, float height) override;
};
