#pragma once
// The runtime's own label: plain text whose window turns HotKeyNotifyMessage into its feedback
// event, inside the sender's call.

#include "runtime/form/form_definition.h"
#include "runtime/kit/kit_control.h"

class FormLabel : public KitControl {
 public:
  FormLabel(KitScene& scene, Text text, FormFeedbackHandler onFeedback);
  void PaintFace(Gdiplus::Graphics& graphics, float width, float height) override;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  FormFeedbackHandler onFeedback_;
};
