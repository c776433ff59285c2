#pragma once
// The kit's controls on one top-level window. Controls are real child windows, but none of them
// is opaque: each paints the window's background and every control beneath it first, so the
// skin shows through wherever a control leaves it.

#include <windows.h>

#include <map>

#include "runtime/kit/kit_paint.h"

class KitControl;
class WindowEx;

class KitScene {
 public:
  explicit KitScene(HWND topWindow);
  KitScene(const KitScene&) = delete;
  KitScene& operator=(const KitScene&) = delete;

  HWND TopWindow() const { return topWindow_; }
  const KitFonts& Fonts() const { return fonts_; }

  // The frame paints the top window's background; without one it is a plain colour.
  void SetFrame(WindowEx* frame) { frame_ = frame; }
  WindowEx* Frame() const { return frame_; }

  void Register(HWND window, KitControl& control);
  void Unregister(HWND window);
  KitControl* Find(HWND window) const;

  // Paints into graphics whose origin is the target's top left: the top window's background,
  // then, bottom to top, every control up to the target and the target itself. The target is
  // the top window or a window inside it.
  void PaintUpTo(Gdiplus::Graphics& graphics, HWND target) const;
  // WM_PAINT of a window of the scene, through an off-screen buffer.
  void PaintWindow(HWND window) const;
  // The top window and every control painted at once: the first picture of a window that has
  // just come up, before its controls have had their paint messages.
  void PaintWholeWindow() const;

 private:
  bool PaintChildren(Gdiplus::Graphics& graphics, HWND parent, HWND target, const RECT& clip,
                     const RECT& targetRect) const;
  RECT RectInTopWindow(HWND window) const;
  // The window's picture, as its WM_PAINT would draw it, on a DC of its own.
  void PaintOnItsDc(HWND window) const;
  // Paints width x height through a 32-bpp off-screen buffer, then copies it to the DC.
  template <typename Painter>
  static void PaintThroughBuffer(HDC target, int width, int height, const Painter& paint);

  HWND topWindow_;
  KitFonts fonts_;
  WindowEx* frame_ = nullptr;
  std::map<HWND, KitControl*> controls_;
};
