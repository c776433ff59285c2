#pragma once
// DuiButton: the push button. It paints a face tinted with the host's skin colour in one of five
// looks, cross-fades between looks and draws its caption centred with the accelerator
// underlined. Clicks are raised by the host; the button only chooses its looks.

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/text.h"
#include "toolkit/controls/dui_control_text.h"
#include "toolkit/core/dui_control.h"

struct DuiPaintContext;

// Looks of the button (paintedState).
inline constexpr int DuiButtonNormal = 0;
inline constexpr int DuiButtonHover = 1;
inline constexpr int DuiButtonPressed = 2;
inline constexpr int DuiButtonFocused = 3;
inline constexpr int DuiButtonDisabled = -1;

inline constexpr int DuiButtonFadeIntervalMs = 60;

// The look table: each look is a colour row (Colour values) and an alpha row; entry k of both
// belongs to painting element k: face fill, gradient top, gradient bottom (both in the host's
// skin colour, so their colours are not read), outer frame, inner frame, bottom line.
using DuiButtonLookRow = std::array<std::uint32_t, 6>;
extern const std::array<DuiButtonLookRow, 8> buttonLooks;

enum DuiButtonLookElement { FaceFill, GradientTop, GradientBottom, OuterFrame, InnerFrame, BottomLine };

struct DuiButtonLook {
  const DuiButtonLookRow& colours;
  const DuiButtonLookRow& alphas;
  std::uint32_t Argb(DuiButtonLookElement element) const;
  std::uint32_t SkinArgb(DuiButtonLookElement element, std::uint32_t skinColor) const;
};
// The rows of a state; a state with no rows of its own is painted as normal.
DuiButtonLook ButtonLookFor(int state);

// Optional arguments of DuiButton::Create, in their order.
struct DuiButtonOptions {
  std::optional<Text> caption{};
  std::optional<std::uint32_t> textColor{};
  std::optional<Text> fontName{};
  std::optional<int> fontSize{};
  std::optional<int> fontStyle{};
  std::optional<int> textEffect{};
  std::optional<std::uint32_t> effectColor{};
  std::optional<int> roundCorners{};
  std::optional<int> visible{};
};

class DuiButton : public DuiTextControl {
 public:
  int paintedState = DuiButtonNormal;
  int roundCorners = 0;

  LRESULT OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) override;
  void MeasureText() override;
  // Nullptr when the control cannot be created on parent.
  virtual DuiButton* Create(DuiParentRef parent, int left, int top, int width, int height,
                            const DuiButtonOptions& options = {});
  virtual Text Caption(std::optional<Text> text = std::nullopt);
  virtual int RoundCorners(std::optional<int> value = std::nullopt);
  // Paints the look of state; the fade to the new look starts at startAlpha.
  virtual void Paint(DuiControl* control, int state, int startAlpha);
  // Hooks for derived buttons. A non-zero OnCustomPaint replaces the face; a non-zero
  // OnBeforeDrawText suppresses the focus frame; OnPreEvent answers an event in place of the
  // button when it returns anything but DuiNotHandled.
  virtual int OnCustomPaint(DuiPaintContext& context, int state);
  virtual int OnBeforeDrawText(DuiPaintContext& context, int state, RectF& captionBox);
  virtual LRESULT OnPreEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam);

 private:
  void PaintFace(Gdiplus::GpGraphics* graphics, int state, std::uint32_t skin);
};
