/*
 * Plays a close animation on a private buffer. The window image is first copied into it at full
 * strength, the window is made layered and shows that copy, and the host is suspended. One of
 * fade, zoom, shrink or wipe then redraws and presents the buffer each frame. A last transparent
 * frame is presented before the host resumes. Every frame clears the buffer first, so nothing of
 * the previous one stays.
 */
#include "toolkit/animation/dui_animation.h"
#include "toolkit/animation/dui_animation_buffer.h"
#include "toolkit/animation/dui_animation_frames.h"
#include "toolkit/paint/dui_back_buffer.h"

namespace {

constexpr int CloseFadeSleepMs = 10;
constexpr int CloseWipeSleepMs = 8;

// An empty blur region: nothing stays blurred behind a window that fades or shrinks.
void ClearBlur(HWND window, int blur, int frameStyle, const DuiAnimationOutput& output) {
  if (blur != 0) output.blur(window, 0, 0, 0, 0, AnimationBlurCorner, frameStyle);
}

void PlayCloseFade(HWND window, HDC source, AnimationBuffer& buffer, int blur, int frameStyle,
                   const DuiAnimationOutput& output) {
  ClearBlur(window, blur, frameStyle, output);
  const SIZE size = buffer.size();
  // Opacity falls 238, 221 and so on to 0 over 15 frames, about 150 ms of sleep in all.
  for (int frame = 1; frame <= CloseFrameCount; ++frame) {
    buffer.Clear();
    BlendConstant(buffer.dc(), FramePlace{0, 0, size.cx, size.cy}, source, size, CloseFrameAlpha(frame));
    output.present(window, buffer.dc(), size);
    output.sleep(CloseFadeSleepMs);
  }
}

void PlayCloseZoom(HWND window, HDC source, AnimationBuffer& buffer, int blur, int frameStyle,
                   const DuiAnimationOutput& output) {
  ClearBlur(window, blur, frameStyle, output);
  const SIZE size = buffer.size();
  for (int frame = 1; frame <= CloseZoomFrameCount; ++frame) {
    buffer.Clear();
    // In the first frames the place is larger than the buffer, and what lies outside is cut off.
    BlendConstant(buffer.dc(), CloseZoomFrame(frame, size.cx, size.cy), source, size, CloseZoomAlpha(frame));
    output.present(window, buffer.dc(), size);
    output.sleep(CloseZoomSleepMs(frame));
  }
}

void PlayCloseShrink(HWND window, HDC source, AnimationBuffer& buffer, int blur, int frameStyle,
                     const DuiAnimationOutput& output) {
  ClearBlur(window, blur, frameStyle, output);
  const SIZE size = buffer.size();
  for (int frame = 1; frame <= CloseFrameCount; ++frame) {
    buffer.Clear();
    BlendConstant(buffer.dc(), CloseShrinkFrame(frame, size.cx, size.cy), source, size, CloseFrameAlpha(frame));
    output.present(window, buffer.dc(), size);
    output.sleep(CloseShrinkSleepMs(frame));
  }
}

void PlayCloseWipe(HWND window, HDC source, AnimationBuffer& buffer, int type, int blur, int frameStyle,
                   const DuiAnimationOutput& output) {
  const SIZE size = buffer.size();
  // The step uses the mapped kind, while the raw type goes on to PaintCloseSlideStep, which maps
  // it again.
  const int step = WipeStep(CloseAnimationKind(type), size.cx, size.cy, CloseFrameCount);
  for (int frame = 1; frame <= CloseFrameCount; ++frame) {
    buffer.Clear();
    // offset grows by step each frame. On a 600-wide right wipe, frame 1 removes 40 columns and
    // frame 15 removes all 600, leaving no line to draw.
    PaintCloseSlideStep(window, source, buffer.dc(), size, CloseFrameAlpha(frame), step * frame, type, blur,
                        frameStyle, output);
    output.sleep(CloseWipeSleepMs);
  }
}

}  // namespace

void PlayCloseAnimation(HWND window, HDC source, int layeredAlpha, int type, int blur, int frameStyle,
                        const DuiAnimationOutput& output) {
  // Only type 0 returns before the window is touched; any other unknown type plays the upward
  // wipe.
  if (type == DuiAnimationNone) return;
  const SIZE size = AnimationWindowSize(window);
  SuspendedHost host(window);
  AnimationBuffer buffer(size.cx, size.cy);
  buffer.Clear();
  BlendConstant(buffer.dc(), FramePlace{0, 0, size.cx, size.cy}, source, size, AnimationFullAlpha);
  // The layered style is added only when the window was not layered already; its first layered
  // content is the full-strength copy.
  if (layeredAlpha == DuiNotLayered) AddWindowStyle(window, WS_EX_LAYERED, true);
  output.present(window, buffer.dc(), size);
  // Begin follows that first present and End follows the last one, so the host stays suspended
  // across exactly the animated frames.
  host.Begin();
  switch (CloseAnimationKind(type)) {
    case DuiCloseFade:
      PlayCloseFade(window, source, buffer, blur, frameStyle, output);
      break;
    case DuiCloseZoom:
      PlayCloseZoom(window, source, buffer, blur, frameStyle, output);
      break;
    case DuiCloseShrink:
      PlayCloseShrink(window, source, buffer, blur, frameStyle, output);
      break;
    default:
      PlayCloseWipe(window, source, buffer, type, blur, frameStyle, output);
      break;
  }
  // Fully transparent until the window procedure hides it.
  buffer.Clear();
  output.present(window, buffer.dc(), size);
  host.End();
}

void PaintCloseSlideStep(HWND window, HDC source, HDC buffer, SIZE size, int alpha, int offset, int type, int blur,
                         int frameStyle, const DuiAnimationOutput& output) {
  const int kind = CloseAnimationKind(type);
  const int w = size.cx;
  const int h = size.cy;
  if (blur != 0) {
    const RECT opaque = CloseWipeBlurRect(kind, offset, w, h);
    output.blur(window, opaque.left, opaque.top, opaque.right, opaque.bottom, AnimationBlurCorner, frameStyle);
  }
  const int span = IsHorizontalWipe(kind) ? w : h;
  // An offset at or past the span makes lineCount 0 or less, so no line is drawn, though the frame
  // is still presented.
  const int lineCount = span - offset;
  for (int line = 1; line <= lineCount; ++line) {
    const int lineAlpha = CloseWipeLineAlpha(alpha, line, lineCount);
    switch (kind) {
      case DuiCloseWipeRight:
        // Each line is its own one-pixel strip, copied to the same place it has in the source.
        BlendConstant(buffer, w - line, 0, 1, h, source, w - line, 0, 1, h, lineAlpha);
        break;
      case DuiCloseWipeLeft:
        BlendConstant(buffer, line - 1, 0, 1, h, source, line - 1, 0, 1, h, lineAlpha);
        break;
      case DuiCloseWipeDown:
        BlendConstant(buffer, 0, h - line, w, 1, source, 0, h - line, w, 1, lineAlpha);
        break;
      default:
        BlendConstant(buffer, 0, line - 1, w, 1, source, 0, line - 1, w, 1, lineAlpha);
        break;
    }
  }
  output.present(window, buffer, size);
}
