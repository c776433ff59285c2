#pragma once
// The private frame buffer of one animation and the two drawing steps of every frame: clear,
// then copy (part of) the window image at a constant opacity.

#include <windows.h>

#include "runtime/gdiplus_api.h"
#include "toolkit/animation/dui_animation_frames.h"

// Transparent white, and the transparent black of the show wipes.
inline constexpr Gdiplus::ARGB AnimationClearWhite = 0x00FFFFFF;
inline constexpr Gdiplus::ARGB AnimationClearBlack = 0x00000000;
inline constexpr int AnimationFullAlpha = 255;

class AnimationBuffer {
 public:
  AnimationBuffer(int width, int height);
  ~AnimationBuffer();
  AnimationBuffer(const AnimationBuffer&) = delete;
  AnimationBuffer& operator=(const AnimationBuffer&) = delete;

  HDC dc() const { return dc_; }
  SIZE size() const { return size_; }
  void Clear(Gdiplus::ARGB color = AnimationClearWhite);

 private:
  SIZE size_;
  HDC dc_ = nullptr;
  Gdiplus::GpGraphics* graphics_ = nullptr;
  HBITMAP dib_ = nullptr;
  HBITMAP oldBitmap_ = nullptr;
};

// GdiAlphaBlend with a constant alpha only: the source's alpha channel is scaled with its colours.
void BlendConstant(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                   int sourceWidth, int sourceHeight, int alpha);
void BlendConstant(HDC target, const FramePlace& place, HDC source, SIZE sourceSize, int alpha);

// The window's outer size.
SIZE AnimationWindowSize(HWND window);

// Keeps the window's host (if any) suspended while an animation runs.
class SuspendedHost {
 public:
  explicit SuspendedHost(HWND window);
  void Begin();
  void End();

 private:
  HWND window_;
};
