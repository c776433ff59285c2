// Creating controls, linking them into the host's list or a parent's children, z-order and
// destruction of whole subtrees.

#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_control_host.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/live_objects.h"

namespace {

// ZOrder's position for the front of the list; any other value appends at the end.
inline constexpr int ZOrderBottom = 2;

// The two ends of the list a control belongs to: the host's top-level list or its parent's
// children.
struct ControlList {
  DuiControl** first = nullptr;
  DuiControl** last = nullptr;
  explicit operator bool() const { return first != nullptr; }
};

// A child's list is its parent's children. A top-level control without a host gets an empty list,
// which tests false.
ControlList ListOf(DuiControl& control) {
  if (control.IsTopLevel()) {
    if (!control.host) return {};
    return {&control.host->firstControl, &control.host->lastControl};
  }
  return {&control.parent.control->firstChild, &control.parent.control->lastChild};
}

// The control must already be unlinked with nextSibling nullptr, since only its prevSibling is set
// here.
void AppendToList(DuiControl& control, ControlList list) {
  DuiControl* oldLast = *list.last;
  *list.last = &control;
  if (oldLast) oldLast->nextSibling = &control;
  if (!*list.first) *list.first = &control;
  control.prevSibling = oldLast;
}

// The walk counts the control itself, so a control is its own descendant and SetParent refuses to
// make a control its own parent.
bool IsDescendantOf(const DuiControl* candidate, const DuiControl* ancestor) {
  for (const DuiControl* above = candidate; above; above = above->parent.control) {
    if (above == ancestor) return true;
  }
  return false;
}

}  // namespace

HCURSOR DuiCursor::Resolve() const {
  // A system id is loaded from the system's predefined cursors on each call.
  if (isHandle) return handle;
  return LoadCursorW(nullptr, MAKEINTRESOURCEW(systemId));
}

DuiControl::~DuiControl() {
  // A control that was never created, or was already cleared by a tree walk, is linked nowhere and
  // has nothing to release.
  if (!selfRef) return;
  // The children go with their parent, as in the host's destroy walk: otherwise they would
  // live on in no list, where no walk reaches them again.
  DestroyControlTree(firstChild);
  firstChild = nullptr;
  lastChild = nullptr;
  UnregisterLiveControl(this);
  StopFadeTimer();
  // A host already gone took its list with it.
  DuiControlHost* liveHost = AsLiveHost(host);
  if (!liveHost) return;
  // Unlinked before the host forgets it, so neither the list nor the host still points here once
  // the object is gone.
  Unlink();
  liveHost->ForgetControl(this);
}

void DuiControl::MakeBitmap() {
  graphics.reset();
  bitmap.reset();
  // Truncated toward zero: a 10.9-wide rectangle gets a 10-pixel bitmap.
  const INT width = static_cast<INT>(rect.width);
  const INT height = static_cast<INT>(rect.height);
  // A zero or negative size leaves the control with no bitmap and no graphics.
  if (width <= 0 || height <= 0) return;
  Gdiplus::GpBitmap* newBitmap = nullptr;
  if (Gdiplus::DllExports::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB,
                                                     nullptr, &newBitmap) != Gdiplus::Ok) {
    return;
  }
  bitmap.reset(newBitmap);
  Gdiplus::GpGraphics* newGraphics = nullptr;
  // If the context fails the bitmap is kept but graphics stays empty, and DuiCreated and DuiPaint
  // receive a null graphics argument.
  if (Gdiplus::DllExports::GdipGetImageGraphicsContext(newBitmap, &newGraphics) != Gdiplus::Ok) {
    return;
  }
  graphics.reset(newGraphics);
  Gdiplus::DllExports::GdipSetSmoothingMode(newGraphics, Gdiplus::SmoothingModeAntiAlias);
  Gdiplus::DllExports::GdipSetTextRenderingHint(newGraphics,
                                                Gdiplus::TextRenderingHintAntiAliasGridFit);
}

void DuiControl::StopFadeTimer() {
  // The fade timer's id is the control's address, so each control has its own timer on the host
  // window.
  if (hostWindow) KillTimer(hostWindow, reinterpret_cast<UINT_PTR>(this));
}

DuiControl* DuiControl::Create(DuiParentRef container, const RectF& rectangle, int controlKind,
                               int isVisible, int isFocusable, std::optional<WORD> systemCursor,
                               int fadeIntervalMs) {
  // A second Create on a created control changes nothing and returns the same control.
  if (selfRef) return selfRef;

  // Work out where the control goes before touching it, so a failed Create leaves the control
  // not created and a second Create tries again.
  HWND newHostWindow = nullptr;
  DuiControlHost* newHost = nullptr;
  DuiControl* parentControl = nullptr;
  // A window container makes the control top-level on that window's host. A control container must
  // be live, created and not this control, and its host must still be the one its window names.
  // When neither holds, nullptr is returned.
  if (container.window) {
    newHost = GetControlHost(container.window);
    newHostWindow = container.window;
  } else if (container.control && container.control != this &&
             IsLiveControl(container.control) && container.control->selfRef) {
    parentControl = container.control;
    newHostWindow = parentControl->hostWindow;
    newHost = parentControl->host;
    if (!newHost || newHost != GetControlHost(newHostWindow)) return nullptr;
  }
  if (!newHost) return nullptr;

  selfRef = this;
  hostWindow = newHostWindow;
  rect = rectangle;
  cursor = systemCursor ? DuiCursor::System(*systemCursor).Resolve() : nullptr;
  toolTip.clear();
  // Even with a window container the stored parent is none, which is what IsTopLevel and ListOf
  // test.
  parent = {};
  currentAlpha = 255;
  targetAlpha = 255;
  kind = controlKind;
  visible = isVisible;
  focusable = isFocusable;
  disabled = 0;
  host = newHost;
  prevSibling = nullptr;
  nextSibling = nullptr;
  RegisterLiveControl(this);

  if (parentControl) {
    // SetParent links the control and repaints. Parent was cleared above, so its equal-parent
    // early return never fires here.
    SetParent(parentControl);
  } else {
    AppendToList(*this, ListOf(*this));
  }

  // The bitmap exists before DuiCreated, whose arguments are its bitmap and graphics, both nullptr
  // for an empty rectangle.
  MakeBitmap();
  fadeInterval = fadeIntervalMs;

  const auto bitmapArg = reinterpret_cast<WPARAM>(bitmap.get());
  const auto graphicsArg = reinterpret_cast<LPARAM>(graphics.get());
  FireEvent(DuiCreated, bitmapArg, graphicsArg);
  // A hidden control raises no first DuiPaint.
  if (visible != 0) FireEvent(DuiPaint, bitmapArg, graphicsArg);
  return selfRef;
}

DuiControl* DuiControl::GetRef() { return selfRef; }

HWND DuiControl::GetHostWindow() { return hostWindow; }

DuiParentRef DuiControl::GetParent() { return parent; }

void DuiControl::SetParent(DuiParentRef newParent) {
  // Equal means both the control and the window match.
  if (newParent == parent) return;
  if (!selfRef || !host) return;
  const bool toTopLevel = newParent.control == nullptr;
  if (toTopLevel) {
    // Another window would not name this control's host.
    if (newParent.window && newParent.window != hostWindow) return;
  } else {
    // A parent must live on the same host and must not sit below this control.
    DuiControl* candidate = newParent.control;
    if (!IsLiveControl(candidate) || !candidate->selfRef || candidate->host != host) return;
    if (IsDescendantOf(candidate, this)) return;
  }

  // Unlink runs only after every check, so a refused parent leaves the control where it was.
  Unlink();
  parent = newParent;
  AppendToList(*this, ListOf(*this));
  InvalidateArea();
}

void DuiControl::Unlink() {
  if (IsTopLevel()) {
    // The host list is searched first, so a control that is not in it leaves its neighbours' links
    // untouched and only clears its own.
    bool listed = false;
    if (host) {
      for (DuiControl* member = host->firstControl; member; member = member->nextSibling) {
        if (member == this) {
          listed = true;
          break;
        }
      }
    }
    if (listed) {
      if (host->firstControl == this) host->firstControl = nextSibling;
      if (host->lastControl == this) host->lastControl = prevSibling;
    }
    if (!listed) {
      prevSibling = nullptr;
      nextSibling = nullptr;
      return;
    }
  } else {
    // A child is taken out of its parent's list without a search.
    DuiControl* owner = parent.control;
    if (owner->firstChild == this) owner->firstChild = nextSibling;
    if (owner->lastChild == this) owner->lastChild = prevSibling;
  }
  if (prevSibling) prevSibling->nextSibling = nextSibling;
  if (nextSibling) nextSibling->prevSibling = prevSibling;
  prevSibling = nullptr;
  nextSibling = nullptr;
}

void DuiControl::ZOrder(int position, int repaint) {
  Unlink();
  const ControlList list = ListOf(*this);
  // A top-level control without a host has no list and stays unlinked.
  if (!list) return;
  if (position == ZOrderBottom) {
    // Bottom puts the control first in its list; its prevSibling is already nullptr from Unlink.
    DuiControl* oldFirst = *list.first;
    *list.first = this;
    if (oldFirst) oldFirst->prevSibling = this;
    nextSibling = oldFirst;
    if (!*list.last) *list.last = this;
  } else {
    AppendToList(*this, list);
  }
  if (repaint != 0) InvalidateArea();
}

void DuiControl::Destroy() {
  if (!selfRef) return;
  // Children go first, so each descendant raises DuiDestroyed before this control does.
  DestroyControlTree(firstChild);
  firstChild = nullptr;
  lastChild = nullptr;
  StopFadeTimer();
  // Raised after the fade timer stops but before the bitmap and bindings are released, so a
  // handler and the bound routine can still use them.
  FireEvent(DuiDestroyed, 0, 0);
  graphics.reset();
  bitmap.reset();
  fadeSnapshot.reset();
  eventTable.clear();
  // Links, selfRef and parent stay set; ClearBaseFields or the destructor clears them.
  rect = {};
  toolTip.clear();
  tag.clear();
  // The tree walks destroy every descendant through here, so a whole subtree leaves the host.
  if (DuiControlHost* liveHost = AsLiveHost(host)) liveHost->ForgetControl(this);
}

void DuiControl::ClearBaseFields() {
  // Resets every field to its state before Create, so the destructor later finds selfRef nullptr
  // and skips unlinking.
  UnregisterLiveControl(this);
  hostWindow = nullptr;
  selfRef = nullptr;
  parent = {};
  visible = 0;
  disabled = 0;
  focusable = 0;
  cursor = nullptr;
  eventTable.clear();
  rect = {};
  toolTip.clear();
  tag.clear();
  kind = 0;
  firstChild = nullptr;
  lastChild = nullptr;
  prevSibling = nullptr;
  nextSibling = nullptr;
  currentAlpha = 0;
  graphics.reset();
  bitmap.reset();
  host = nullptr;
  targetAlpha = 0;
  fadeSnapshot.reset();
  fadeInterval = 0;
}

void DestroyControlChain(DuiControl* first) {
  DuiControl* control = first;
  while (control) {
    control->Destroy();
    // The next sibling is read after Destroy, which keeps the links, and before ClearBaseFields
    // clears them.
    DuiControl* next = control->nextSibling;
    control->ClearBaseFields();
    control = next;
  }
}

void DestroyControlTree(DuiControl* first) {
  DuiControl* control = first;
  while (control) {
    // The children are walked as a chain, whose Destroy calls reach the deeper levels, before this
    // control's own Destroy.
    DestroyControlChain(control->firstChild);
    control->firstChild = nullptr;
    control->lastChild = nullptr;
    control->Destroy();
    DuiControl* next = control->nextSibling;
    control->ClearBaseFields();
    control = next;
  }
}

DuiControl* GetFirstChild(DuiControl* control) { return control ? control->firstChild : nullptr; }

// Recursive: every level below subtracts the same offset.
void OffsetChildren(DuiControl* control, float dx, float dy) {
  if (!control) return;
  for (DuiControl* child = control->firstChild; child; child = child->nextSibling) {
    child->rect.x -= dx;
    child->rect.y -= dy;
    OffsetChildren(child, dx, dy);
  }
}
