#pragma once
// Base of the kit's controls: a child window that paints through its scene and turns a left
// press and release over it into a click.

#include <windows.h>

#include <functional>
#include <optional>

#include "runtime/kit/kit_scene.h"
#include "runtime/text.h"

struct KitPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class KitControl {
 public:
  KitControl(KitScene& scene, Text text);
  virtual ~KitControl();
  KitControl(const KitControl&) = delete;
  KitControl& operator=(const KitControl&) = delete;

  // The control's window, as a child of the parent at the place (relative to the parent).
  bool Create(HWND parent, const KitPlace& place);
  HWND Handle() const { return window_; }
  const Text& GetText() const { return text_; }
  void SetClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }

  // Draws the control with its top left at the origin; the scene has already painted what lies
  // beneath it.
  virtual void PaintFace(Gdiplus::Graphics& graphics, float width, float height) = 0;
  void Invalidate() const;
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return pressed_; }

 protected:
  // A left release over the control that got the press.
  virtual void OnClick();
  // Runs once the window exists.
  virtual void OnCreated() {}
  // Messages beyond painting and the mouse; nothing means the default handling.
  virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  KitScene& scene_;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnMouseMove();
  void OnLeftButtonUp(LPARAM lParam);

  Text text_;
  HWND window_ = nullptr;
  std::function<void()> clickHandler_;
  bool hovered_ = false;
  bool pressed_ = false;
};
