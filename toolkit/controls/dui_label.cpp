/*
 * The label control: a caption with optional frame and gradient background. Create fills the
 * fields from the options, makes the font and format, and only then registers the control, undoing
 * both if registration fails. Each event first passes through the OnPreEvent hook. Painting runs
 * from Paint through PaintCaption, which either places one measured line with SingleLineBox or
 * hands a multi-line caption to DrawLines. MeasureText keeps textWidth and textHeight, which the
 * single-line placement needs, current on creation, resize and every caption, font or format
 * change.
 */
#include "toolkit/controls/dui_label.h"

#include <algorithm>

#include "toolkit/core/colour.h"
#include "toolkit/core/dui_fonts.h"
#include "toolkit/core/gdiplus_text.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_paint_context.h"
#include "toolkit/paint/dui_shapes.h"
#include "toolkit/paint/dui_text_effects.h"

using namespace Gdiplus::DllExports;

namespace {

// The caption area is inset by 2 on every side, so a 100 x 30 label draws in {2, 2, 96, 26}.
constexpr float TextInset = 2;
// A single line at the top or bottom keeps this much more room from the edge.
constexpr float LineEdgeGap = 2;

// The format as used to draw one placed line: the line's x is already aligned, so the format
// must not move it again inside the box.
UniqueGpStringFormat NearAlignedCopy(Gdiplus::GpStringFormat* format) {
  Gdiplus::GpStringFormat* copy = nullptr;
  // Null when there is no format or cloning fails; PaintCaption then keeps the original format.
  if (format == nullptr || GdipCloneStringFormat(format, &copy) != Gdiplus::Ok) return nullptr;
  GdipSetStringFormatAlign(copy, Gdiplus::StringAlignmentNear);
  return UniqueGpStringFormat(copy);
}

// A caption's own format has no-wrap; one that a user hands the label may wrap.
bool FormatWraps(Gdiplus::GpStringFormat* format) {
  INT flags = 0;
  // A null format leaves flags at 0 and so counts as wrapping; a format whose flags cannot be read
  // counts as not wrapping.
  if (format != nullptr && GdipGetStringFormatFlags(format, &flags) != Gdiplus::Ok) return false;
  return (flags & Gdiplus::StringFormatFlagsNoWrap) == 0;
}

}  // namespace

// The GDI+ status is ignored, so the requested value comes back even if it was not applied.
int SetFormatTrimming(Gdiplus::GpStringFormat* format, int trimming) {
  GdipSetStringFormatTrimming(format, static_cast<Gdiplus::StringTrimming>(trimming));
  return trimming;
}

// With a value, it is set and returned without being read back. Without one, the current value is
// read, and a null format or a failed read gives Near.
int FormatAlignment(Gdiplus::GpStringFormat* format, std::optional<int> alignment) {
  if (alignment) {
    GdipSetStringFormatAlign(format, static_cast<Gdiplus::StringAlignment>(*alignment));
    return *alignment;
  }
  Gdiplus::StringAlignment current = Gdiplus::StringAlignmentNear;
  GdipGetStringFormatAlign(format, &current);
  return static_cast<int>(current);
}

// For an area at x 2 that is 96 wide and a 40-wide line, centre gives x 30 and far gives x 58. For
// an area at y 2 that is 26 high and a 16-high line, top gives y 4, centre y 7 and bottom y 10.
// Any other vertical value keeps area.y. The box keeps the area's full width, and the clip set by
// PaintCaption bounds it.
RectF SingleLineBox(const RectF& area, int alignment, int verticalAlign, int textWidth, int textHeight) {
  const float lineWidth = static_cast<float>(textWidth);
  const float lineHeight = static_cast<float>(textHeight);
  float x = area.x;
  if (alignment == Gdiplus::StringAlignmentCenter) {
    x = area.x + (area.width - lineWidth) / 2;
  } else if (alignment == Gdiplus::StringAlignmentFar) {
    x = area.x + area.width - lineWidth;
  }
  float y = area.y;
  switch (verticalAlign) {
    case DuiLabelAlignTop:
      y = area.y + LineEdgeGap;
      break;
    case DuiLabelAlignCentre:
      y = area.y + (area.height - lineHeight) / 2;
      break;
    case DuiLabelAlignBottom:
      y = area.y + area.height - lineHeight - LineEdgeGap;
      break;
    default:
      break;
  }
  return RectF{x, y, area.width, lineHeight};
}

DuiLabel* DuiLabel::Create(DuiParentRef parent, int left, int top, int width, int height,
                           const DuiLabelOptions& options) {
  textColor = options.textColor.value_or(DuiDefaultTextColor);
  font.Reset(CreateCaptionFont(options.fontName, options.fontSize, options.fontStyle));
  stringFormat = CreateCaptionFormat(options.align.value_or(Gdiplus::StringAlignmentNear),
                                     options.trimming.value_or(Gdiplus::StringTrimmingNone), Gdiplus::HotkeyPrefixNone);
  // A new label always starts centred vertically, whatever options it was given.
  verticalAlign = DuiLabelAlignCentre;
  multiLine = options.multiLine.value_or(0);
  backGradientMode = options.backGradientMode.value_or(0);
  backColorFrom = options.backColorFrom.value_or(0);
  backColorTo = options.backColorTo.value_or(0);
  textEffect = options.textEffect.value_or(0);
  borderStyle = options.borderStyle.value_or(0);
  effectColor = options.effectColor.value_or(0);
  autoTextColor = options.autoTextColor.value_or(0);
  caption = options.caption.value_or(Text());
  const RectF place{static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                    static_cast<float>(height)};
  if (DuiControl::Create(parent, place, DuiKindLabel, options.visible.value_or(1), 0, std::nullopt, 0) == nullptr) {
    // Nobody else would ever release what was made for a label that does not exist.
    ReleaseFont();
    // The format is dropped here, after the font, so neither is left without an owner.
    stringFormat.reset();
    return nullptr;
  }
  return this;
}

LRESULT DuiLabel::OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) {
  // The default hook answers DuiNotHandled, so the switch below runs.
  const LRESULT early = OnPreEvent(target, event, wparam, lparam);
  if (early != DuiNotHandled) return early;
  switch (event) {
    case DuiCreated:
      MeasureText();
      OnCreated(target);
      break;
    case DuiDestroyed:
      // A destroyed label keeps no caption, font or format.
      caption.clear();
      ReleaseFont();
      stringFormat.reset();
      break;
    case DuiPaint:
      Paint(target);
      break;
    case DuiTimer:
      FadeAlpha(FadeAlpha() + FadeStep);
      InvalidateArea();
      break;
    case DuiGotFocus:
    case DuiLostFocus:
      // Only a focusable label repaints, so that PaintCaption can add or drop the focus frame.
      if (focusable != 0) Paint(target);
      break;
    case DuiResized:
      // The measurement is redone before painting, because a single-line label measures against
      // its own rectangle.
      MeasureText();
      Paint(selfRef);
      break;
    default:
      break;
  }
  return DuiNotHandled;
}

void DuiLabel::MeasureText() {
  RectF layout;  // no bounds: every line at its full width
  if (multiLine == 0) {
    // A single line is measured against the control's rectangle, cut to one font height.
    layout = rect;
    layout.height = GetFontHeight(graphics.get(), font.get());
  }
  // Only a multi-line caption is drawn line by line; a single line is GDI+'s own.
  const CaptionLayout lines = multiLine != 0 ? CaptionLayout::LineByLine : CaptionLayout::Whole;
  // Without graphics or font both sizes become 0.
  const CaptionSize size = MeasureCaption(graphics.get(), caption, font.get(), stringFormat.get(), layout, lines);
  textWidth = size.width;
  textHeight = size.height;
}

Text DuiLabel::Caption(std::optional<Text> text) {
  if (text) {
    caption = *text;
    // The caption is measured again before the repaint, so a single line is placed with its new
    // size.
    MeasureText();
    Invalidate();
  }
  return caption;
}

std::uint32_t DuiLabel::BackColorFrom(std::optional<std::uint32_t> value) {
  return StoreAndRepaint(*this, backColorFrom, value);
}
std::uint32_t DuiLabel::BackColorTo(std::optional<std::uint32_t> value) {
  return StoreAndRepaint(*this, backColorTo, value);
}
int DuiLabel::BackGradientMode(std::optional<int> value) { return StoreAndRepaint(*this, backGradientMode, value); }
int DuiLabel::MultiLine(std::optional<int> value) { return StoreAndRepaint(*this, multiLine, value); }
int DuiLabel::VerticalAlign(std::optional<int> value) { return StoreAndRepaint(*this, verticalAlign, value); }
int DuiLabel::BorderStyle(std::optional<int> value) { return StoreAndRepaint(*this, borderStyle, value); }

// Trimming is not measured again. The returned value is read back from the format, which gives
// None when there is no format or the read fails.
int DuiLabel::Trimming(std::optional<int> trimming) {
  if (trimming) {
    SetFormatTrimming(stringFormat.get(), *trimming);
    Invalidate();
  }
  Gdiplus::StringTrimming current = Gdiplus::StringTrimmingNone;
  GdipGetStringFormatTrimming(stringFormat.get(), &current);
  return static_cast<int>(current);
}

int DuiLabel::Align(std::optional<int> alignment) {
  if (alignment) {
    FormatAlignment(stringFormat.get(), *alignment);
    Invalidate();
  }
  // The value is read back from the format rather than echoed.
  return FormatAlignment(stringFormat.get());
}

void DuiLabel::PaintCaption(Gdiplus::GpGraphics* canvas) {
  const RectF area{TextInset, TextInset, rect.width - 2 * TextInset, rect.height - 2 * TextInset};
  SetClipRectF(canvas, area);
  // The colour is chosen on every paint, because automatic colour depends on what lies under the
  // control at that moment.
  const std::uint32_t colour = CaptionColor(textColor, autoTextColor, hostWindow, rect);
  RectF box = area;
  UniqueGpStringFormat placedLineFormat;
  Gdiplus::GpStringFormat* format = stringFormat.get();
  if (multiLine == 0) {
    // A single line is placed here by its measured size, and the near-aligned copy keeps the
    // format from moving it again.
    box = SingleLineBox(area, FormatAlignment(format), verticalAlign, textWidth, textHeight);
    placedLineFormat = NearAlignedCopy(format);
    if (placedLineFormat) format = placedLineFormat.get();
  }
  // A derived label may move or resize the box; the default hook changes nothing.
  OnBeforeDrawText(box);
  // Without a font no text is drawn, but the clip is still reset and the focus frame still drawn.
  if (font.get()) {
    const std::wstring wide = AnsiToWide(caption);
    if (multiLine == 0) {
      DrawTextWithEffect(canvas, box, wide.c_str(), font.get(), colour, format, textEffect, effectColor);
    } else {
      // Several lines keep the label's own format, so its alignment acts inside each line's box.
      DrawLines(canvas, box, wide, colour);
    }
  }
  // The clip is cleared first so the focus frame can reach the control's outer edge, outside the
  // inset.
  ResetClip(canvas);
  if (host != nullptr && host->focusCueControl == this) {
    DrawFrame(canvas, RectF{0, 0, rect.width, rect.height}, DuiFrameFocusDash, FocusFrameColor);
  }
}

void DuiLabel::DrawLines(Gdiplus::GpGraphics* canvas, const RectF& box, const std::wstring& text, std::uint32_t colour) {
  // One line at a time, one font height apart, as measured: a break is never drawn as a glyph,
  // and no line can end the layout of the ones after it. A line that a wrapping format breaks
  // into rows gets the height of its rows.
  const float lineHeight = GetFontHeight(canvas, font.get());
  // Whether the format wraps is read once for the whole caption.
  const bool wraps = FormatWraps(stringFormat.get());
  float top = box.y;
  for (std::wstring_view line : SplitTextLines(text)) {
    float height = lineHeight;
    // An empty line draws nothing but still moves the next line down by one font height.
    if (!line.empty()) {
      const std::wstring lineText(line);
      // The max keeps every line at least one font height, even when measuring fails and gives 0.
      if (wraps) height = std::max(lineHeight, WrappedHeight(canvas, lineText, box.width));
      const RectF lineBox{box.x, top, box.width, height};
      DrawTextWithEffect(canvas, lineBox, lineText.c_str(), font.get(), colour, stringFormat.get(), textEffect,
                         effectColor);
    }
    top += height;
  }
}

float DuiLabel::WrappedHeight(Gdiplus::GpGraphics* canvas, const std::wstring& line, float width) {
  Gdiplus::RectF bounds;
  // The line is laid out at the box width with no height bound; a failed measure gives 0.
  if (!MeasureLine(canvas, line, font.get(), stringFormat.get(), Gdiplus::RectF(0, 0, width, 0), bounds)) return 0;
  return bounds.Height;
}

void DuiLabel::Paint(DuiControl* control) {
  DuiPaintContext context;
  // When painting cannot begin, EndControlPaint is not called either.
  if (!BeginControlPaint(control, context, 1)) return;
  if (Gdiplus::GpGraphics* canvas = context.graphics) {
    const RectF whole{0, 0, rect.width, rect.height};
    // The frame is drawn first and the gradient is then filled over the whole control.
    if (borderStyle != 0) DrawFrame(canvas, whole, borderStyle);
    if (backGradientMode != DuiNoBackground) {
      FillGradientRect(canvas, whole, backColorFrom, backColorTo, backGradientMode);
    }
    // An empty caption skips PaintCaption entirely, and with it the focus frame.
    if (!caption.empty()) PaintCaption(canvas);
  }
  EndControlPaint(control, context);
}

// The default hooks do nothing, so a plain label draws and answers exactly as the code above.
void DuiLabel::OnBeforeDrawText(RectF&) {}

LRESULT DuiLabel::OnPreEvent(DuiControl*, UINT, WPARAM, LPARAM) { return DuiNotHandled; }

void DuiLabel::OnCreated(DuiControl*) {}
