#pragma once
// WindowEx: the skinned frame of a top-level window. It paints the skin over the whole client
// area with the caption on its title bar, lets the title bar drag the window, and offers
// minimize and close buttons drawn from their state strips (normal, hover, pressed).

#include <windows.h>

#include <optional>

#include "runtime/kit/kit_picture.h"
#include "runtime/kit/kit_scene.h"

struct FrameSkin {
  ByteView background;      // stretched over the client area
  ByteView closeButton;     // three states side by side
  ByteView minimizeButton;  // three states side by side
};

class WindowEx {
 public:
  static constexpr int TitleBarHeight = 25;

  WindowEx(KitScene& scene, Text caption, const FrameSkin& skin);
  WindowEx(const WindowEx&) = delete;
  WindowEx& operator=(const WindowEx&) = delete;

  // Paints the part of the background inside `area` (client coordinates of the window).
  void PaintBackground(Gdiplus::Graphics& graphics, float width, float height, const RECT& area) const;
  // The top window's messages that the frame answers: caption dragging and the title buttons.
  std::optional<LRESULT> OnTopWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);

  enum class TitleButton { None, Minimize, Close };
  // Which title button lies under a client point of a window of this width.
  static TitleButton TitleButtonAt(POINT point, int clientWidth);
  static RECT TitleButtonRect(TitleButton button, int clientWidth);

 private:
  Gdiplus::Bitmap* ScaledBackground(int width, int height) const;
  void PaintTitleButton(Gdiplus::Graphics& graphics, const KitPicture& strip, TitleButton button,
                        int clientWidth) const;
  int ClientWidth() const;
  void SetHovered(TitleButton button);
  void Press(TitleButton button);

  KitScene& scene_;
  Text caption_;
  KitPicture background_;
  KitPicture closeButton_;
  KitPicture minimizeButton_;
  // The skin stretched to the window's size, made on first paint: every control paints the
  // background beneath it, and stretching the picture each time would be slow.
  mutable std::unique_ptr<Gdiplus::Bitmap> scaledBackground_;
  TitleButton hovered_ = TitleButton::None;
  TitleButton pressed_ = TitleButton::None;
  bool trackingLeave_ = false;
};
