// The shared operations of every control: properties, repaint requests, moving, fades and the
// dispatch of control events.

#include <cmath>

#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_control_host.h"
#include "toolkit/core/live_objects.h"

namespace {

// Disabling dims the target opacity by this factor and enabling divides it back out. The opacity
// is a whole number truncated at each step, so a round trip drifts (255 -> 242 -> 254).
inline constexpr double DisabledAlphaFactor = 0.95;
// A size change smaller than this keeps the control's bitmap.
inline constexpr double SizeChangeEpsilon = 1e-7;

// Truncates toward zero, as the cast does: 10.9 gives 10 and -2.5 gives -2.
int Truncate(float value) { return static_cast<int>(value); }

}  // namespace

// Setting goes through Move, so each value is truncated first and a resize and repaint may follow.
// The rectangle returned is the stored float one.
RectF DuiControl::Rect(std::optional<RectF> rectangle) {
  if (rectangle) {
    Move(Truncate(rectangle->x), Truncate(rectangle->y), Truncate(rectangle->width),
         Truncate(rectangle->height));
  }
  return rect;
}

int DuiControl::Visible(std::optional<int> value) {
  // Only a change raises DuiShown or DuiHidden and repaints; any nonzero value counts as shown.
  if (value && *value != visible) {
    visible = *value;
    FireEvent(visible != 0 ? DuiShown : DuiHidden, 0, 0);
    InvalidateArea();
  }
  return visible;
}

int DuiControl::Disabled(std::optional<int> value) {
  if (!value) return disabled;
  const bool changed = *value != disabled;
  if (changed) {
    const bool disabling = *value != 0;
    // Focus is dropped before DuiLostFocus is raised, so its handler already sees the control
    // without focus.
    if (HasFocus()) {
      host->focusedControl = nullptr;
      FireEvent(DuiLostFocus, 0, 0);
    }
    FireEvent(DuiMouseLeave, 0, 0);
    // A handler that returns anything but DuiNotHandled keeps the opacity as it is. Otherwise
    // disabling a target of 255 gives 242 (242.25 truncated).
    if (FireEvent(DuiDisabledChanged, 0, disabling ? 1 : 0) == DuiNotHandled) {
      const double scaled = disabling ? targetAlpha * DisabledAlphaFactor
                                      : targetAlpha / DisabledAlphaFactor;
      targetAlpha = static_cast<int>(scaled);
    }
  }
  // The value is stored even when unchanged; only a change repaints.
  disabled = *value;
  if (changed) InvalidateArea();
  return disabled;
}

int DuiControl::Focusable(std::optional<int> value) {
  if (value) focusable = *value;
  return focusable;
}

int DuiControl::HasFocus() {
  // 1 only for a created control on a host whose focused control is this one.
  return selfRef && host && host->focusedControl == this ? 1 : 0;
}

void DuiControl::Invalidate() {
  if (hostWindow) {
    // Posted, so the repaint happens later, when the host window handles the message.
    PostMessageW(hostWindow, DuiRepaintControl, 0, reinterpret_cast<LPARAM>(selfRef));
  }
}

// Mode 0 appends the area to the host's dirty queue. Before Create selfRef is nullptr and nothing
// is posted.
void DuiControl::InvalidateArea() { PostControlDirtyRect(hostWindow, selfRef, 0); }

void PostControlDirtyRect(HWND hostWindow, DuiControl* control, int mode) {
  if (!hostWindow || !control) return;
  PostMessageW(hostWindow, DuiQueueDirtyRect, static_cast<WPARAM>(mode),
               reinterpret_cast<LPARAM>(control));
}

void DuiControl::Move(std::optional<int> x, std::optional<int> y, std::optional<int> width,
                      std::optional<int> height, int repaint) {
  const RectF old = rect;
  // Each missing value keeps the current one truncated, so a pure move of a 10.5-wide control
  // makes it 10 wide and raises DuiResized.
  const RectF moved{static_cast<float>(x.value_or(Truncate(old.x))),
                    static_cast<float>(y.value_or(Truncate(old.y))),
                    static_cast<float>(width.value_or(Truncate(old.width))),
                    static_cast<float>(height.value_or(Truncate(old.height)))};
  previousRect = old;
  rect = moved;
  // Children keep their offset from this control: moving from x 10 to x 30 passes dx -20, and each
  // descendant's x grows by 20.
  OffsetChildren(this, old.x - moved.x, old.y - moved.y);

  const bool resized = std::fabs(static_cast<double>(moved.width) - old.width) > SizeChangeEpsilon ||
                       std::fabs(static_cast<double>(moved.height) - old.height) > SizeChangeEpsilon;
  if (resized) {
    // The bitmap is remade at the new size before DuiResized, whose arguments are the truncated
    // width and height.
    MakeBitmap();
    FireEvent(DuiResized, static_cast<WPARAM>(Truncate(moved.width)),
              static_cast<LPARAM>(Truncate(moved.height)));
  }
  if (repaint != 0 && visible != 0 && hostWindow) {
    // Sent rather than posted, so the host has handled the repaint when Move returns; hidden
    // controls skip it.
    SendMessageW(hostWindow, DuiRepaintRects, 0, reinterpret_cast<LPARAM>(this));
  }
}

Text DuiControl::ToolTip(std::optional<Text> text, int apply) {
  if (text) {
    toolTip = *text;
    // With apply 0 the text is only stored and the host's tooltip keeps its old text.
    if (apply != 0) UpdateToolTip(*text);
  }
  return toolTip;
}

void DuiControl::UpdateToolTip(const Text& text) {
  if (DuiControlHost* liveHost = AsLiveHost(host)) liveHost->SetControlToolTip(selfRef, &text);
}

void DuiControl::BindEvent(UINT event, DuiEventRoutine routine) {
  // Each event has one binding: rebinding replaces the routine where it stands in the table.
  for (DuiEventBinding& binding : eventTable) {
    if (binding.event == event) {
      binding.routine = std::move(routine);
      return;
    }
  }
  eventTable.push_back(DuiEventBinding{event, std::move(routine)});
}

DuiControl* DuiControl::GetObjectRef() { return this; }

int DuiControl::Opacity(std::optional<int> alpha, int repaint) {
  if (alpha) {
    // Only the target changes; currentAlpha is left for FadeAlpha to move.
    targetAlpha = *alpha;
    if (repaint != 0) InvalidateArea();
  }
  return targetAlpha;
}

int DuiControl::FadeAlpha(std::optional<int> alpha) {
  if (!alpha) return currentAlpha;
  const bool fadesEnabled = host && host->controlFadesEnabled != 0;
  // With fades off the alpha jumps straight to the target. Once it reaches or passes it (204
  // against a target of 200), it is clamped to the target, the fade timer stops and the snapshot
  // is dropped.
  currentAlpha = fadesEnabled ? *alpha : targetAlpha;
  if (currentAlpha >= targetAlpha) {
    currentAlpha = targetAlpha;
    StopFadeTimer();
    fadeSnapshot.reset();
  }
  return currentAlpha;
}

int DuiControl::FadeInterval(std::optional<int> milliseconds) {
  if (milliseconds) fadeInterval = *milliseconds;
  return fadeInterval;
}

LRESULT DuiControl::FireEvent(UINT event, WPARAM wparam, LPARAM lparam) {
  // Dispatch goes through selfRef, so before Create the event reaches nobody and 0 is returned.
  return DispatchControlEvent(selfRef, event, wparam, lparam);
}

HCURSOR DuiControl::Cursor(std::optional<DuiCursor> value) {
  if (value) cursor = value->Resolve();
  return cursor;
}

Text DuiControl::Tag(std::optional<Text> text) {
  if (text) tag = *text;
  return tag;
}

int DuiControl::Left(std::optional<int> value) {
  if (value) Move(*value);
  return Truncate(rect.x);
}

int DuiControl::Top(std::optional<int> value) {
  if (value) Move(std::nullopt, *value);
  return Truncate(rect.y);
}

int DuiControl::Width(std::optional<int> value) {
  if (value) Move(std::nullopt, std::nullopt, *value);
  return Truncate(rect.width);
}

int DuiControl::Height(std::optional<int> value) {
  if (value) Move(std::nullopt, std::nullopt, std::nullopt, *value);
  return Truncate(rect.height);
}

LRESULT DispatchControlEvent(DuiControl* control, UINT event, WPARAM wparam, LPARAM lparam) {
  if (!control) return 0;
  const bool wasLive = IsLiveControl(control);
  // The result returned is always the control's own OnEvent result; a bound routine's result is
  // dropped.
  const LRESULT result = control->OnEvent(control, event, wparam, lparam);
  // The handler may have freed its own control; its table went with it.
  if (wasLive && !IsLiveControl(control)) return result;
  for (const DuiEventBinding& binding : control->eventTable) {
    if (binding.event != event) continue;
    // A copy: the routine may rebind events of this control while it runs.
    const DuiEventRoutine routine = binding.routine;
    if (routine) routine(control->parent, control->selfRef, event, wparam, lparam);
    // Only the first binding for the event runs.
    break;
  }
  return result;
}
