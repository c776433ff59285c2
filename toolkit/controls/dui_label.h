#pragma once
// DuiLabel: a text control with an optional border and gradient background. Its caption is one
// line placed by a vertical alignment, or several lines laid out in the whole text area. It
// takes no focus and never fades.

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/text.h"
#include "toolkit/controls/dui_control_text.h"
#include "toolkit/core/dui_control.h"

inline constexpr int DuiNoBackground = -1;

inline constexpr int DuiLabelAlignTop = 0;
inline constexpr int DuiLabelAlignCentre = 1;
inline constexpr int DuiLabelAlignBottom = 2;

// Optional arguments of DuiLabel::Create, in their order.
struct DuiLabelOptions {
  std::optional<Text> caption{};
  std::optional<std::uint32_t> textColor{};
  std::optional<int> backGradientMode{};
  std::optional<std::uint32_t> backColorFrom{};
  std::optional<std::uint32_t> backColorTo{};
  std::optional<int> multiLine{};
  std::optional<int> autoTextColor{};
  std::optional<Text> fontName{};
  std::optional<int> fontSize{};
  std::optional<int> fontStyle{};
  std::optional<int> align{};
  std::optional<int> trimming{};
  std::optional<int> textEffect{};
  std::optional<std::uint32_t> effectColor{};
  std::optional<int> borderStyle{};
  std::optional<int> visible{};
};

// Sets the GDI+ trimming of the format and returns it.
int SetFormatTrimming(Gdiplus::GpStringFormat* format, int trimming);
// Sets the format's alignment when one is given; returns the format's alignment.
int FormatAlignment(Gdiplus::GpStringFormat* format, std::optional<int> alignment = std::nullopt);

// Where a single line of textWidth x textHeight goes in area: x by the alignment (near, centre,
// far), y by verticalAlign; the box is as wide as the area and as tall as the line.
RectF SingleLineBox(const RectF& area, int alignment, int verticalAlign, int textWidth, int textHeight);

class DuiLabel : public DuiTextControl {
 public:
  int backGradientMode = 0;
  std::uint32_t backColorFrom = 0;
  std::uint32_t backColorTo = 0;
  int multiLine = 0;
  int verticalAlign = 0;
  int borderStyle = 0;

  LRESULT OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) override;
  void MeasureText() override;
  // Nullptr when the control cannot be created on parent.
  virtual DuiLabel* Create(DuiParentRef parent, int left, int top, int width, int height,
                           const DuiLabelOptions& options = {});
  virtual Text Caption(std::optional<Text> text = std::nullopt);
  virtual std::uint32_t BackColorFrom(std::optional<std::uint32_t> value = std::nullopt);
  virtual std::uint32_t BackColorTo(std::optional<std::uint32_t> value = std::nullopt);
  virtual int BackGradientMode(std::optional<int> value = std::nullopt);
  virtual int Trimming(std::optional<int> trimming = std::nullopt);
  virtual int Align(std::optional<int> alignment = std::nullopt);
  virtual int MultiLine(std::optional<int> value = std::nullopt);
  virtual int VerticalAlign(std::optional<int> value = std::nullopt);
  virtual int BorderStyle(std::optional<int> value = std::nullopt);
  virtual void Paint(DuiControl* control);
  // Hooks for derived labels: the caption box may be changed just before drawing; OnPreEvent
  // answers an event in place of the label when it returns anything but DuiNotHandled;
  // OnCreated runs after the label has handled DuiCreated.
  virtual void OnBeforeDrawText(RectF& captionBox);
  virtual LRESULT OnPreEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam);
  virtual void OnCreated(DuiControl* target);

 private:
  void PaintCaption(Gdiplus::GpGraphics* graphics);
  // The multi-line caption, line by line from the top of box.
  void DrawLines(Gdiplus::GpGraphics* graphics, const RectF& box, const std::wstring& text, std::uint32_t colour);
  // The height of the rows the label's format wraps one line into at that width.
  float WrappedHeight(Gdiplus::GpGraphics* graphics, const std::wstring& line, float width);
};
