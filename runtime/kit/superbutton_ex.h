#pragma once
// SuperbuttonEx: a rounded button with an icon before its text; it lights up under the mouse and
// darkens while pressed.

#include "runtime/kit/kit_control.h"
#include "runtime/kit/kit_picture.h"

class SuperbuttonEx : public KitControl {
 public:
  SuperbuttonEx(KitScene& scene, Text text, ByteView icon);
  void PaintFace(Gdiplus::Graphics& graphics, float width, float height) override;

 private:
  KitPicture icon_;
};
