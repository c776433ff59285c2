#pragma once
// ChoiceboxEx, the check box: a click toggles its tick first and then raises the click event.

#include "runtime/kit/kit_control.h"

class ChoiceboxEx : public KitControl {
 public:
  using KitControl::KitControl;
  void PaintFace(Gdiplus::Graphics& graphics, float width, float height) override;
  bool IsTicked() const { return ticked_; }

 protected:
  void OnClick() override;

 private:
  bool ticked_ = false;
};
