#pragma once
// The base of every windowless control: its fields, its place in the host's control tree and
// the operations every control class shares. Controls are identified by their address, which
// stays the same from Create until the object is deleted, so controls are never copied or moved.

#include <windows.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "toolkit/core/dui_messages.h"
#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/core/rect_f.h"

class DuiControl;
class DuiControlHost;

// Each tick of a control's fade timer raises its alpha by this much.
inline constexpr int FadeStep = 51;

// Control kinds (the class codes of the control classes).
inline constexpr int DuiKindCaptionButton = 1;
inline constexpr int DuiKindButton = 2;
inline constexpr int DuiKindLabel = 3;
inline constexpr int DuiKindMenuItem = 20;

// A container or parent as stored: none, a control, or the host window (which counts as none).
struct DuiParentRef {
  DuiControl* control = nullptr;
  HWND window = nullptr;

  DuiParentRef() = default;
  DuiParentRef(std::nullptr_t) {}
  DuiParentRef(DuiControl* parentControl) : control(parentControl) {}
  DuiParentRef(HWND hostWindow) : window(hostWindow) {}

  bool IsNone() const { return control == nullptr && window == nullptr; }
  friend bool operator==(const DuiParentRef&, const DuiParentRef&) = default;
};

// A cursor value: a system cursor to load by its id, or a cursor handle used as it is.
struct DuiCursor {
  HCURSOR handle = nullptr;
  WORD systemId = 0;
  bool isHandle = false;

  static DuiCursor System(WORD id) { return DuiCursor{nullptr, id, false}; }
  static DuiCursor Handle(HCURSOR cursor) { return DuiCursor{cursor, 0, true}; }
  HCURSOR Resolve() const;
};

// A routine bound to a control event. It receives the control's parent as stored (none for a
// top-level control), the control, the event and its two arguments; its result is not used.
using DuiEventRoutine =
    std::function<void(DuiParentRef parent, DuiControl* control, UINT event, WPARAM wparam,
                       LPARAM lparam)>;

struct DuiEventBinding {
  UINT event = 0;
  DuiEventRoutine routine;
};

// The bindings of one control in binding order; empty when nothing was bound.
using DuiEventTable = std::vector<DuiEventBinding>;

class DuiControl {
 public:
  // Fields shared by every control class.
  HWND hostWindow = nullptr;
  DuiControl* selfRef = nullptr;  // nullptr: not created
  DuiParentRef parent;
  int visible = 0;
  int disabled = 0;
  int focusable = 0;
  HCURSOR cursor = nullptr;
  DuiEventTable eventTable;
  RectF rect;  // host client coordinates; children use the same coordinates as their parent
  Text toolTip;
  Text tag;
  int kind = 0;
  DuiControl* firstChild = nullptr;
  DuiControl* lastChild = nullptr;
  DuiControl* prevSibling = nullptr;
  DuiControl* nextSibling = nullptr;
  int currentAlpha = 0;
  UniqueGpBitmap bitmap;
  UniqueGpGraphics graphics;
  DuiControlHost* host = nullptr;
  int targetAlpha = 0;
  UniqueGpBitmap fadeSnapshot;
  int fadeInterval = 0;
  RectF previousRect;

  DuiControl() = default;
  DuiControl(const DuiControl&) = delete;
  DuiControl& operator=(const DuiControl&) = delete;
  // Releases what the control owns. A control still linked into a tree is unlinked first so
  // the tree never points at a deleted object; its children are destroyed with it, children
  // first, each raising DuiDestroyed once. The host forgets the control and its children.
  virtual ~DuiControl();

  // Tree and life cycle.
  virtual DuiControl* Create(DuiParentRef container, const RectF& rectangle, int controlKind,
                             int isVisible, int isFocusable = 1,
                             std::optional<WORD> systemCursor = std::nullopt,
                             int fadeIntervalMs = 0);
  virtual DuiControl* GetRef();
  virtual HWND GetHostWindow();
  virtual DuiParentRef GetParent();
  virtual void SetParent(DuiParentRef newParent);
  // Destroys the descendants, then the control itself; the host forgets each of them. The
  // control keeps its place in its list until a tree walk or its deletion clears it.
  virtual void Destroy();

  // Properties and repaint requests.
  virtual RectF Rect(std::optional<RectF> rectangle = std::nullopt);
  virtual int Visible(std::optional<int> value = std::nullopt);
  virtual int Disabled(std::optional<int> value = std::nullopt);
  virtual int Focusable(std::optional<int> value = std::nullopt);
  virtual int HasFocus();
  virtual void Invalidate();
  virtual void InvalidateArea();
  virtual void Move(std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt,
                    std::optional<int> width = std::nullopt,
                    std::optional<int> height = std::nullopt, int repaint = 1);
  virtual Text ToolTip(std::optional<Text> text = std::nullopt, int apply = 0);
  virtual void UpdateToolTip(const Text& text);
  virtual void BindEvent(UINT event, DuiEventRoutine routine);
  virtual DuiControl* GetObjectRef();
  virtual int Opacity(std::optional<int> alpha = std::nullopt, int repaint = 0);
  virtual int FadeAlpha(std::optional<int> alpha = std::nullopt);
  virtual int FadeInterval(std::optional<int> milliseconds = std::nullopt);
  virtual LRESULT FireEvent(UINT event, WPARAM wparam, LPARAM lparam);
  virtual HCURSOR Cursor(std::optional<DuiCursor> value = std::nullopt);
  virtual Text Tag(std::optional<Text> text = std::nullopt);
  virtual int Left(std::optional<int> value = std::nullopt);
  virtual int Top(std::optional<int> value = std::nullopt);
  virtual int Width(std::optional<int> value = std::nullopt);
  virtual int Height(std::optional<int> value = std::nullopt);
  virtual void ZOrder(int position = 1, int repaint = 1);
  virtual void Unlink();

  // Each control class answers its events here; DuiNotHandled when it does nothing with one.
  virtual LRESULT OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) = 0;

  bool IsTopLevel() const { return parent.control == nullptr; }

 private:
  friend void DestroyControlChain(DuiControl* first);
  friend void DestroyControlTree(DuiControl* first);
  void ClearBaseFields();
  void MakeBitmap();
  void StopFadeTimer();
};

// Destroys the sibling chain that starts at first, every descendant before its parent.
void DestroyControlTree(DuiControl* first);
// The same walk; the host runs it on its top-level list when its window goes.
void DestroyControlChain(DuiControl* first);
DuiControl* GetFirstChild(DuiControl* control);
// Moves every descendant of the control by (-dx, -dy); raises nothing and repaints nothing.
void OffsetChildren(DuiControl* control, float dx, float dy);

// The event mechanism: the control's own OnEvent, then the routine bound to the event.
LRESULT DispatchControlEvent(DuiControl* control, UINT event, WPARAM wparam, LPARAM lparam);
// Asks the host to recompose the control's area: mode 0 append, 1 draw at once, 2 prepend.
// The message carries the control itself, not the address of its rectangle: the control may be
// gone by the time the message arrives, so the host checks it with IsLiveControl and then reads
// its current rect.
void PostControlDirtyRect(HWND hostWindow, DuiControl* control, int mode);
