#pragma once
// Window animations: the window's finished image (a host's back buffer) drawn frame by frame,
// transformed and at a constant opacity, into a private buffer pushed to the now layered window.
// They run synchronously on the calling thread, paced by Sleep; nothing is dispatched meanwhile,
// and the window's host is suspended so no repaint reaches the screen in between.

#include <windows.h>

#include <functional>

#include "runtime/gdiplus_api.h"

// Where the frames go and how the thread waits between them: the layered window and Sleep,
// unless a test records them instead.
struct DuiAnimationOutput {
  std::function<void(HWND window, HDC frame, SIZE size)> present;
  std::function<void(int milliseconds)> sleep;
  std::function<void(HWND window, int left, int top, int right, int bottom, int corner, int frameStyle)> blur;
};
const DuiAnimationOutput& SystemAnimationOutput();

// On close, before the window is hidden: the window ends layered and fully transparent.
void PlayCloseAnimation(HWND window, HDC source, int layeredAlpha, int type, int blur, int frameStyle,
                        const DuiAnimationOutput& output = SystemAnimationOutput());
// What is left of the image after offset pixels have gone from one side, with a soft edge
// there; presents the frame itself.
void PaintCloseSlideStep(HWND window, HDC source, HDC buffer, SIZE size, int alpha, int offset, int type, int blur,
                         int frameStyle, const DuiAnimationOutput& output = SystemAnimationOutput());

// Shows a hidden window: it appears fully transparent and ends at its full image.
void PlayShowAnimation(HWND window, HDC source, int layeredAlpha, int type, int blur, int frameStyle,
                       int durationMs, const DuiAnimationOutput& output = SystemAnimationOutput());
// The part of the image that has come in so far, with a soft leading edge; the caller presents.
void PaintShowSlideStep(HWND window, HDC source, HDC buffer, SIZE size, int alpha, int offset, int type, int blur,
                        int frameStyle, const DuiAnimationOutput& output = SystemAnimationOutput());
