/*
 * Plays a show animation. The window is made layered if it was not, the host is suspended, and a
 * transparent frame is presented before the window is shown, so it appears empty. Fade, grow or a
 * wipe then builds the image up. A last full-strength frame finishes it, along with the final blur
 * region and the removal of a layered style added here.
 */
#include "toolkit/animation/dui_animation.h"
#include "toolkit/animation/dui_animation_buffer.h"
#include "toolkit/animation/dui_animation_frames.h"
#include "toolkit/paint/dui_back_buffer.h"
#include "toolkit/paint/dui_skin_geometry.h"
#include "toolkit/paint/dui_skin_painting.h"

namespace {

void PlayShowFade(HWND window, HDC source, AnimationBuffer& buffer, int blur, int frameStyle, int durationMs,
                  const DuiAnimationOutput& output) {
  if (blur != 0) output.blur(window, 0, 0, 0, 0, AnimationBlurCorner, frameStyle);
  const SIZE size = buffer.size();
  // Opacity rises 0, 25 and so on to 225 over 10 frames, each followed by durationMs / 10.
  for (int frame = 1; frame <= ShowFrameCount; ++frame) {
    buffer.Clear();
    BlendConstant(buffer.dc(), FramePlace{0, 0, size.cx, size.cy}, source, size, ShowFrameAlpha(frame));
    output.present(window, buffer.dc(), size);
    output.sleep(ShowFrameSleepMs(durationMs));
  }
}

void PlayShowGrow(HWND window, HDC source, AnimationBuffer& buffer, int blur, int frameStyle,
                  const DuiAnimationOutput& output) {
  const SIZE size = buffer.size();
  for (int frame = 1; frame <= ShowFrameCount; ++frame) {
    buffer.Clear();
    const FramePlace place = ShowGrowFrame(frame, size.cx, size.cy);
    BlendConstant(buffer.dc(), place, source, size, ShowFrameAlpha(frame));
    if (blur != 0) {
      // The blur follows the placed image inset by 5 on each side. Because the inset is equal on
      // both sides, right is size.cx - x - 5.
      output.blur(window, place.x + GrowBlurInset, place.y + GrowBlurInset, size.cx - place.x - GrowBlurInset,
                  size.cy - place.y - GrowBlurInset, AnimationBlurCorner, frameStyle);
    }
    output.present(window, buffer.dc(), size);
    // Grow ignores durationMs and sleeps 10 down to 1 ms.
    output.sleep(ShowGrowSleepMs(frame));
  }
}

void PlayShowWipe(HWND window, HDC source, AnimationBuffer& buffer, int type, int blur, int frameStyle,
                  int durationMs, const DuiAnimationOutput& output) {
  const SIZE size = buffer.size();
  const int step = WipeStep(ShowAnimationKind(type), size.cx, size.cy, ShowFrameCount);
  for (int frame = 1; frame <= ShowFrameCount; ++frame) {
    buffer.Clear(AnimationClearBlack);
    // offset is step * (frame - 1), so frame 1 has no block and only edge lines at alpha 0. At
    // height 600 the step is 60, and frame 10 shows 540 lines.
    PaintShowSlideStep(window, source, buffer.dc(), size, ShowFrameAlpha(frame), step * (frame - 1), type, blur,
                       frameStyle, output);
    output.present(window, buffer.dc(), size);
    output.sleep(ShowFrameSleepMs(durationMs));
  }
}

}  // namespace

void PlayShowAnimation(HWND window, HDC source, int layeredAlpha, int type, int blur, int frameStyle,
                       int durationMs, const DuiAnimationOutput& output) {
  const SIZE size = AnimationWindowSize(window);
  SuspendedHost host(window);
  // Only a window that was not layered gets the style and rounded region here, and only such a
  // window loses the style at the end.
  const bool layeredForTheShow = layeredAlpha == DuiNotLayered;
  if (layeredForTheShow) {
    AddWindowStyle(window, WS_EX_LAYERED, true);
    // The shape stays after the show.
    SetRoundWindowRegion(window, size.cx, size.cy, WindowRegionInset, WindowRegionCorner, IsRoundedFrame(frameStyle));
  }
  host.Begin();
  AnimationBuffer buffer(size.cx, size.cy);
  buffer.Clear();
  // The empty frame is presented before ShowWindow, so the window first appears fully transparent.
  output.present(window, buffer.dc(), size);
  ShowWindow(window, SW_SHOWNORMAL);
  switch (ShowAnimationKind(type)) {
    case DuiShowFade:
      PlayShowFade(window, source, buffer, blur, frameStyle, durationMs, output);
      break;
    case DuiShowGrow:
      PlayShowGrow(window, source, buffer, blur, frameStyle, output);
      break;
    default:
      PlayShowWipe(window, source, buffer, type, blur, frameStyle, durationMs, output);
      break;
  }
  buffer.Clear();
  // ShowFrameAlpha tops out at 225, so this full-alpha frame completes the image.
  BlendConstant(buffer.dc(), FramePlace{0, 0, size.cx, size.cy}, source, size, AnimationFullAlpha);
  output.present(window, buffer.dc(), size);
  if (blur != 0) {
    // Afterwards, the whole window inside its inset border stays blurred.
    output.blur(window, AnimationBlurInset, AnimationBlurInset, size.cx - AnimationBlurInsetFar,
                size.cy - AnimationBlurInsetFar, AnimationBlurCorner, frameStyle);
  }
  if (layeredForTheShow) RemoveWindowStyle(window, WS_EX_LAYERED, true);
  host.End();
}

void PaintShowSlideStep(HWND window, HDC source, HDC buffer, SIZE size, int alpha, int offset, int type, int blur,
                        int frameStyle, const DuiAnimationOutput& output) {
  const int kind = ShowAnimationKind(type);
  const int w = size.cx;
  const int h = size.cy;
  switch (kind) {
    case DuiShowFromLeft:
      // The block already shown is drawn at alpha as one strip; at offset 0 it is empty.
      BlendConstant(buffer, 0, 0, offset, h, source, 0, 0, offset, h, alpha);
      break;
    case DuiShowFromRight:
      BlendConstant(buffer, w - offset, 0, offset, h, source, w - offset, 0, offset, h, alpha);
      break;
    case DuiShowFromTop:
      BlendConstant(buffer, 0, 0, w, offset, source, 0, 0, w, offset, alpha);
      break;
    default:
      BlendConstant(buffer, 0, h - offset, w, offset, source, 0, h - offset, w, offset, alpha);
      break;
  }
  if (blur != 0) {
    // Only the block is covered by the blur, not the soft lines ahead of it.
    const RECT shown = ShowWipeBlurRect(kind, offset, w, h);
    output.blur(window, shown.left, shown.top, shown.right, shown.bottom, AnimationBlurCorner, frameStyle);
  }
  const int span = IsHorizontalWipe(kind) ? w : h;
  for (int line = 1; line <= WipeEdgeLines; ++line) {
    const int at = offset + line - 1;
    if (at < 0 || at >= span) continue;  // past the image: nothing to draw
    const int lineAlpha = ShowWipeLineAlpha(alpha, line);
    switch (kind) {
      case DuiShowFromLeft:
        BlendConstant(buffer, at, 0, 1, h, source, at, 0, 1, h, lineAlpha);
        break;
      case DuiShowFromRight:
        BlendConstant(buffer, w - at - 1, 0, 1, h, source, w - at - 1, 0, 1, h, lineAlpha);
        break;
      case DuiShowFromTop:
        BlendConstant(buffer, 0, at, w, 1, source, 0, at, w, 1, lineAlpha);
        break;
      default:
        BlendConstant(buffer, 0, h - at - 1, w, 1, source, 0, h - at - 1, w, 1, lineAlpha);
        break;
    }
  }
}
