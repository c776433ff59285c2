#pragma once
// EditboxEx: a multi-line edit box on a framed dark panel.

#include "runtime/kit/kit_control.h"
#include "runtime/win_handles.h"

class EditboxEx : public KitControl {
 public:
  using KitControl::KitControl;
  void PaintFace(Gdiplus::Graphics& graphics, float width, float height) override;
  HWND EditHandle() const { return edit_; }

 protected:
  void OnCreated() override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND edit_ = nullptr;  // a child of the control's window, destroyed with it
  UniqueFont font_;
  UniqueHandle<HBRUSH, GdiObjectDeleter> fillBrush_;
};
