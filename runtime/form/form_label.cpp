/*
 * Paints its text left-aligned in the kit's regular font. It answers HotKeyNotifyMessage by
 * passing both message parameters, cut to 32 bits, to the feedback handler.
 */
#include "runtime/form/form_label.h"

#include "runtime/hotkey/notifying_hot_key.h"

FormLabel::FormLabel(KitScene& scene, Text text, FormFeedbackHandler onFeedback)
    : KitControl(scene, std::move(text)), onFeedback_(std::move(onFeedback)) {}

void FormLabel::PaintFace(Gdiplus::Graphics& graphics, float width, float height) {
  DrawKitText(graphics, GetText(), scene_.Fonts().Regular(), kit_look::Text,
              Gdiplus::RectF(0, 0, width, height), TextAlign::Left);
}

std::optional<LRESULT> FormLabel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != HotKeyNotifyMessage) return std::nullopt;
  // Without a handler the message is still taken, with result 0.
  if (!onFeedback_) return 0;
  return onFeedback_(static_cast<std::int32_t>(wParam), static_cast<std::int32_t>(lParam));
}
