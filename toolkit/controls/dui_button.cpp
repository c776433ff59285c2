/*
 * Implements a push button. Create stores caption, font, format and colours and registers the
 * control. OnEvent turns mouse, focus and timer events into Paint calls with a new state and a
 * start alpha. Paint stores that state, draws the face from buttonLooks, the centred caption and,
 * when the host's focus cue is on this button, a dashed focus frame. OnPreEvent, OnCustomPaint and
 * OnBeforeDrawText let a subclass take over an event, the face or the caption box.
 */
#include "toolkit/controls/dui_button.h"

#include "toolkit/core/colour.h"
#include "toolkit/core/dui_fonts.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/gdiplus_text.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/paint/dui_paint_context.h"
#include "toolkit/paint/dui_shapes.h"
#include "toolkit/paint/dui_text_effects.h"

using namespace Gdiplus::DllExports;

namespace {

// Rows of buttonLooks.
constexpr int ColoursNormalHoverFocused = 0;
constexpr int AlphasNormal = 1;
constexpr int AlphasHover = 2;
constexpr int ColoursPressed = 3;
constexpr int AlphasPressed = 4;
constexpr int AlphasFocused = 5;
constexpr int ColoursDisabled = 6;
constexpr int AlphasDisabled = 7;

constexpr int ClipCorner = 4;
constexpr float FaceCorner = 3;
constexpr float CaptionInset = 3;
constexpr float FocusFrameInset = 2;

// Start alphas of the cross-fades.
constexpr int FadeFromEnterOrLeave = 51;
constexpr int FadeFromLostFocus = 102;
constexpr int FadeFromPressOrRelease = 153;
constexpr int FadeFromGotFocus = 204;
// NoFade is the full 255, used for plain repaints and resizes.
constexpr int NoFade = 255;

}  // namespace

// Colour rows hold RGB values and alpha rows hold 0 to 255, one column per DuiButtonLookElement.
// ButtonLookFor pairs a colour row with an alpha row, so normal, hover and focused share row 0 and
// differ only in alphas.
const std::array<DuiButtonLookRow, 8> buttonLooks = {{
    {0xECECEC, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0x000000},
    {204, 0, 102, 80, 51, 25},
    {204, 21, 153, 70, 51, 30},
    {0xECECEC, 0x000000, 0xECECEC, 0x000000, 0xFFFFFF, 0x000000},
    {204, 153, 21, 70, 51, 10},
    {204, 51, 153, 80, 61, 25},
    {0xFFFFFF, 0x000000, 0x000000, 0x000000, 0xFFFFFF, 0x000000},
    {51, 51, 51, 35, 30, 0},
}};

std::uint32_t DuiButtonLook::Argb(DuiButtonLookElement element) const {
  return ColorToArgb(colours[element], static_cast<int>(alphas[element]));
}

std::uint32_t DuiButtonLook::SkinArgb(DuiButtonLookElement element, std::uint32_t skinColor) const {
  // The row's colour is replaced by the skin colour and only its alpha is kept; PaintFace uses
  // this for the gradient.
  return ColorToArgb(skinColor, static_cast<int>(alphas[element]));
}

// Any state other than hover, pressed, focused or disabled gets the normal look.
DuiButtonLook ButtonLookFor(int state) {
  switch (state) {
    case DuiButtonHover:
      return {buttonLooks[ColoursNormalHoverFocused], buttonLooks[AlphasHover]};
    case DuiButtonPressed:
      return {buttonLooks[ColoursPressed], buttonLooks[AlphasPressed]};
    case DuiButtonFocused:
      return {buttonLooks[ColoursNormalHoverFocused], buttonLooks[AlphasFocused]};
    case DuiButtonDisabled:
      return {buttonLooks[ColoursDisabled], buttonLooks[AlphasDisabled]};
    default:
      return {buttonLooks[ColoursNormalHoverFocused], buttonLooks[AlphasNormal]};
  }
}

DuiButton* DuiButton::Create(DuiParentRef parent, int left, int top, int width, int height,
                             const DuiButtonOptions& options) {
  textColor = options.textColor.value_or(DuiDefaultTextColor);
  font.Reset(CreateCaptionFont(options.fontName, options.fontSize, options.fontStyle));
  stringFormat =
      CreateCaptionFormat(Gdiplus::StringAlignmentNear, Gdiplus::StringTrimmingNone, Gdiplus::HotkeyPrefixShow);
  textEffect = options.textEffect.value_or(0);
  caption = options.caption.value_or(Text());
  effectColor = options.effectColor.value_or(0);
  // An explicit option wins. Otherwise the parent window's host supplies its frameStyle, and with
  // no parent window or host the corners are square.
  if (options.roundCorners) {
    roundCorners = *options.roundCorners;
  } else {
    const DuiHost* parentHost = parent.window ? GetHostRef(parent.window) : nullptr;
    roundCorners = parentHost ? parentHost->frameStyle : 0;
  }
  const RectF place{static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                    static_cast<float>(height)};
  // A null result means no button exists, so the font and format made above are released here.
  if (DuiControl::Create(parent, place, DuiKindButton, options.visible.value_or(1), 1, std::nullopt,
                         DuiButtonFadeIntervalMs) == nullptr) {
    // Nobody else would ever release what was made for a button that does not exist.
    ReleaseFont();
    stringFormat.reset();
    return nullptr;
  }
  return this;
}

LRESULT DuiButton::OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) {
  const LRESULT early = OnPreEvent(target, event, wparam, lparam);
  // A hook result other than DuiNotHandled ends the event here and skips the button's own
  // handling.
  if (early != DuiNotHandled) return early;
  switch (event) {
    case DuiCreated:
      RegisterMnemonic(target, caption);
      MeasureText();
      break;
    case DuiDestroyed:
      // This releases what Create made, as the failed path in Create does for the font and format.
      ReleaseFont();
      stringFormat.reset();
      caption.clear();
      break;
    case DuiPaint:
      Paint(target, paintedState, NoFade);
      break;
    case DuiTimer:
      // Each tick raises the fade alpha by FadeStep and requests a repaint.
      FadeAlpha(FadeAlpha() + FadeStep);
      InvalidateArea();
      break;
    case DuiMouseEnter:
      Paint(target, DuiButtonHover, FadeFromEnterOrLeave);
      break;
    case DuiMouseLeave:
      Paint(target, DuiButtonNormal, FadeFromEnterOrLeave);
      break;
    case WM_LBUTTONDOWN:
      // Presses and releases repaint only buttons whose focusable is set.
      if (focusable != 0) Paint(target, DuiButtonPressed, FadeFromPressOrRelease);
      break;
    case WM_LBUTTONUP:
      if (focusable != 0) Paint(target, DuiButtonHover, FadeFromPressOrRelease);
      break;
    case DuiLostFocus:
      Paint(target, DuiButtonNormal, FadeFromLostFocus);
      break;
    case DuiGotFocus:
      Paint(target, DuiButtonFocused, FadeFromGotFocus);
      break;
    case DuiResized:
      // The caption is measured against the new size before repainting at the last painted state.
      MeasureText();
      Paint(target, paintedState, NoFade);
      break;
    default:
      break;
  }
  return DuiNotHandled;
}

void DuiButton::MeasureText() {
  // The layout is the control's rect cut to one font line, and the measured size centres the
  // caption in Paint.
  RectF layout = rect;
  layout.height = GetFontHeight(graphics.get(), font.get());
  const CaptionSize size = MeasureCaption(graphics.get(), caption, font.get(), stringFormat.get(), layout);
  textWidth = size.width;
  textHeight = size.height;
}

Text DuiButton::Caption(std::optional<Text> text) {
  // Without a text this only reads. With one, the mnemonic is registered again, the caption is
  // measured and the control is invalidated.
  if (text) {
    caption = *text;
    RegisterMnemonic(selfRef, caption);
    MeasureText();
    Invalidate();
  }
  return caption;
}

int DuiButton::RoundCorners(std::optional<int> value) { return StoreAndRepaint(*this, roundCorners, value); }

void DuiButton::PaintFace(Gdiplus::GpGraphics* graphics, int state, std::uint32_t skin) {
  const float width = rect.width;
  const float height = rect.height;
  RectF face{0, 0, width - 1, height - 1};
  UniqueGpPath clipPath;
  // Round buttons clip the fills to a rounded rectangle of radius 4. The clip is dropped before
  // the frames, so their corners are not cut.
  if (roundCorners != 0) {
    clipPath = CreateRoundRectPath(RectF{0, 0, width, height}, ClipCorner);
    SetClipPath(graphics, clipPath.get());
  }
  const DuiButtonLook look = ButtonLookFor(state);
  FillRoundRect(graphics, face, FaceCorner, look.Argb(FaceFill));
  FillGradientRect(graphics, face, look.SkinArgb(GradientTop, skin), look.SkinArgb(GradientBottom, skin),
                   DuiGradientVertical);
  if (roundCorners == 0) {
    DrawFrame(graphics, face, static_cast<int>(look.Argb(OuterFrame)));
    face = RectF{1, 1, width - 3, height - 3};
    DrawFrame(graphics, face, static_cast<int>(look.Argb(InnerFrame)));
  } else {
    clipPath.reset();
    ResetClip(graphics);
    DrawRoundRect(graphics, face, static_cast<int>(FaceCorner), look.Argb(OuterFrame));
    face = RectF{1, 1, width - 3, height - 3};
    DrawRoundRect(graphics, face, static_cast<int>(FaceCorner), look.Argb(InnerFrame));
  }
  // After the inner frame, face is 1, 1, width - 3, height - 3, so the line lies at y = height -
  // 1, for example 29 on a 30-pixel button.
  DrawLine(graphics, look.Argb(BottomLine), face.x, face.height + 2, face.width, face.height + 2);
}

void DuiButton::Paint(DuiControl* control, int state, int startAlpha) {
  // State and start alpha are stored before BeginControlPaint, so a paint that cannot begin still
  // changes what the next DuiPaint draws.
  paintedState = state;
  FadeAlpha(startAlpha);
  DuiPaintContext context;
  if (!BeginControlPaint(control, context, 1)) return;
  Gdiplus::GpGraphics* canvas = context.graphics;
  const float width = rect.width;
  const float height = rect.height;

  // A nonzero OnCustomPaint result leaves the face to the subclass.
  if (canvas && OnCustomPaint(context, state) == 0) PaintFace(canvas, state, AsHost(context.hostRef)->skinColor);

  const float pressed = state == DuiButtonPressed ? 1.0f : 0.0f;
  RectF box{CaptionInset, CaptionInset, width - 2 * CaptionInset, height - 2 * CaptionInset};
  SetClipRectF(canvas, box);
  // The caption is centred in the box inset by 3, moved one pixel right, and one more right and
  // down while pressed. Width 100 and text width 40 give x = 3 + 27 + 1 = 31, or 32 when pressed.
  box = RectF{box.x + (box.width - static_cast<float>(textWidth)) / 2 + pressed + 1,
              box.y + (box.height - static_cast<float>(textHeight)) / 2 + pressed, static_cast<float>(textWidth),
              static_cast<float>(textHeight)};
  // The hook may move the box and returns nonzero to suppress the focus frame.
  const int noFocusFrame = OnBeforeDrawText(context, state, box);
  if (canvas && font.get()) {
    const std::uint32_t colour = CaptionColor(textColor, autoTextColor, hostWindow, rect);
    const std::wstring wide = AnsiToWide(caption);
    DrawTextWithEffect(canvas, box, wide.c_str(), font.get(), colour, stringFormat.get(), textEffect, effectColor);
  }
  ResetClip(canvas);
  if (canvas && noFocusFrame == 0 && context.hostRef->focusCueControl == this) {
    DrawFrame(canvas, RectF{FocusFrameInset, FocusFrameInset, width - 5, height - 5}, DuiFrameFocusDash,
              FocusFrameColor);
  }
  EndControlPaint(control, context);
}

// Returning 0 lets PaintFace draw the face.
int DuiButton::OnCustomPaint(DuiPaintContext&, int) { return 0; }

// Returning 0 keeps the focus frame and leaves the box unchanged.
int DuiButton::OnBeforeDrawText(DuiPaintContext&, int, RectF&) { return 0; }

// DuiNotHandled lets OnEvent run its own handling.
LRESULT DuiButton::OnPreEvent(DuiControl*, UINT, WPARAM, LPARAM) { return DuiNotHandled; }
