#pragma once
// A title-bar button of a host window: close, maximise/restore, minimise or one of four further
// types. It draws its cell of the caption-button strip, cross-fades between its normal, hover and
// pressed pictures, and on a click posts its window command to the host window.

#include <windows.h>

#include <optional>

#include "toolkit/core/dui_control.h"

inline constexpr int CaptionButtonFadeIntervalMs = 60;

class DuiCaptionButton : public DuiControl {
 public:
  // The host style bit the button stands for: 4, 8, 16, 32, 64, 128 or 256.
  int captionType = 0;
  // The picture now in the button's bitmap: 0 normal, 1 hover, 2 pressed.
  int paintedState = 0;

  LRESULT OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) override;
  // Draws the picture of the state, fading in from startAlpha; does nothing when that picture is
  // already painted, unless force is set.
  virtual void Paint(int state, int force, int startAlpha);
  using DuiControl::Create;
  // The button's reference, or nullptr when the container is no host window or live control.
  virtual DuiControl* Create(DuiParentRef container, int x, int y, int width, int height, int type,
                             int isVisible = 1);
  virtual int GetType();

 private:
  void OnClick();
};
