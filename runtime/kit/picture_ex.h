#pragma once
// PictureEx: a picture stretched over the control; an animated GIF plays its frames for ever,
// each for the time the file gives it.

#include "runtime/kit/kit_control.h"
#include "runtime/kit/kit_picture.h"

#include <vector>

class PictureEx : public KitControl {
 public:
  PictureEx(KitScene& scene, Text text, ByteView picture);
  void PaintFace(Gdiplus::Graphics& graphics, float width, float height) override;

  int FrameCount() const { return static_cast<int>(frameDelaysMs_.size()); }
  int CurrentFrame() const { return currentFrame_; }
  // Moves on to the next frame, after the last back to the first.
  void ShowNextFrame();

 protected:
  void OnCreated() override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ScheduleNextFrame();

  KitPicture picture_;
  std::vector<UINT> frameDelaysMs_;
  int currentFrame_ = 0;
};
