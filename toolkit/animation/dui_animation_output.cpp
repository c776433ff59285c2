#include <algorithm>

#include "toolkit/animation/dui_animation.h"
#include "toolkit/paint/dui_back_buffer.h"

const DuiAnimationOutput& SystemAnimationOutput() {
  static const DuiAnimationOutput output{
      [](HWND window, HDC frame, SIZE size) { PresentLayered(window, frame, size); },
      // A negative pause would be a wait of weeks as a DWORD.
      [](int milliseconds) { Sleep(static_cast<DWORD>(std::max(milliseconds, 0))); },
      [](HWND window, int left, int top, int right, int bottom, int corner, int frameStyle) {
        EnableBlurBehind(window, left, top, right, bottom, corner, frameStyle);
      }};
  return output;
}
