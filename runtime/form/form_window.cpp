/*
 * Builds and runs one window from a FormDefinition. Create makes the top-level window, whose
 * procedure binds this object at WM_NCCREATE, then builds each control with its parent first and
 * stacks them. After that Show paints the window and starts the music, and RaiseCreated calls the
 * program's handler. Controls and timers live in vectors at index minus 1, so every lookup first
 * passes DefinitionOf's range check. Messages come through Procedure to HandleMessage, and the
 * frame sees them first; WM_NCDESTROY unbinds the object and reports the end through the destroyed
 * handler.
 */
#include "runtime/form/form_window.h"

#include "runtime/form/form_label.h"
#include "runtime/kit/choicebox_ex.h"
#include "runtime/kit/editbox_ex.h"
#include "runtime/kit/label_ex.h"
#include "runtime/kit/minutesbox_ex.h"
#include "runtime/kit/picture_ex.h"
#include "runtime/kit/superbutton_ex.h"
#include "runtime/kit/window_class.h"

namespace {

constexpr const wchar_t* FormWindowClass = L"TqFormWindow";
// WS_CLIPCHILDREN keeps the window's own painting off its child controls.
constexpr DWORD FormWindowStyle = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;

// State of each control during one Create pass; InProgress lets CreateControl detect a parent
// chain that loops back on itself.
enum CreationProgress { NotStarted = 0, InProgress = 1, Done = 2 };

KitPlace ToKitPlace(const FormPlace& place) { return KitPlace{place.x, place.y, place.width, place.height}; }

}  // namespace

FormWindow::FormWindow(const FormDefinition& definition, SoundOutputFactory musicOutput)
    : definition_(definition), music_(std::move(musicOutput)) {}

FormWindow::~FormWindow() {
  if (window_) DestroyWindow(window_);
}

bool FormWindow::Create() {
  // Procedure has to be the class's procedure, since it is what stores this object and sets
  // window_.
  if (!RegisterWindowClass(FormWindowClass, &FormWindow::Procedure)) return false;

  const FormPlace& place = definition_.place;
  // The returned handle is not kept: Procedure sets window_ during this call at WM_NCCREATE, and
  // WM_NCDESTROY clears it again if creation fails after that.
  CreateWindowExW(WS_EX_APPWINDOW, FormWindowClass, GbkToWide(definition_.title).c_str(), FormWindowStyle,
                  place.x, place.y, place.width, place.height, nullptr, nullptr, GetModuleHandleW(nullptr),
                  this);
  if (!window_) return false;
  // The scene needs the handle, so messages before this point find no scene and paint nothing.
  scene_ = std::make_unique<KitScene>(window_);

  const std::size_t count = definition_.controls.size();
  // One slot per definition entry in each vector, left empty for kinds that make no such object.
  controls_.resize(count);
  timers_.resize(count);
  std::vector<int> progress(count, NotStarted);
  // Indices run from 1 as FormControlIndex does; a parent already built through recursion returns
  // at once as Done.
  for (std::size_t i = 1; i <= count; ++i) {
    if (!CreateControl(static_cast<FormControlIndex>(i), progress)) return false;
  }
  PlaceInZOrder();
  return true;
}

const FormControlDefinition* FormWindow::DefinitionOf(FormControlIndex control) const {
  // 0 (the window itself), negative indices and indices past the end all give null.
  if (control < 1 || static_cast<std::size_t>(control) > definition_.controls.size()) return nullptr;
  return &definition_.controls[static_cast<std::size_t>(control - 1)];
}

KitControl* FormWindow::Control(FormControlIndex control) const {
  // Also null for Timer and WindowEx entries, which never fill controls_.
  return DefinitionOf(control) ? controls_[static_cast<std::size_t>(control - 1)].get() : nullptr;
}

HWND FormWindow::ParentWindowOf(const FormControlDefinition& control) const {
  const KitControl* parent = Control(control.parent);
  // The form window stands in when the parent is the window itself, out of range, or a control
  // without a window.
  return parent && parent->Handle() ? parent->Handle() : window_;
}

bool FormWindow::CreateControl(FormControlIndex index, std::vector<int>& progress) {
  const auto slot = static_cast<std::size_t>(index - 1);
  // A parent shared by several children is built only once.
  if (progress[slot] == Done) return true;
  if (progress[slot] == InProgress) return false;  // a control that is its own ancestor
  progress[slot] = InProgress;
  const FormControlDefinition& control = definition_.controls[slot];
  // Parents may come later in the definition than their children.
  if (DefinitionOf(control.parent) && !CreateControl(control.parent, progress)) return false;

  std::unique_ptr<KitControl> created;
  switch (control.kind) {
    case FormControlKind::Timer:
      // The control index is the timer id, so OnTimer can find the definition again from
      // WM_TIMER's wParam.
      timers_[slot] = std::make_unique<FormTimer>(window_, static_cast<UINT_PTR>(index));
      timers_[slot]->WritePeriod(control.timerPeriodMs);
      break;
    case FormControlKind::WindowEx:
      // Only the first WindowEx becomes the frame; any later one creates nothing.
      if (!frame_) {
        frame_ = std::make_unique<WindowEx>(*scene_, control.text, control.skin);
        scene_->SetFrame(frame_.get());
      }
      break;
    case FormControlKind::Label:
      created = std::make_unique<FormLabel>(*scene_, control.text, control.onFeedback);
      break;
    case FormControlKind::LabelEx:
      created = std::make_unique<LabelEx>(*scene_, control.text);
      break;
    case FormControlKind::SuperbuttonEx:
      created = std::make_unique<SuperbuttonEx>(*scene_, control.text, control.picture);
      break;
    case FormControlKind::MinutesboxEx:
      created = std::make_unique<MinutesboxEx>(*scene_, control.text);
      break;
    case FormControlKind::ChoiceboxEx:
      created = std::make_unique<ChoiceboxEx>(*scene_, control.text);
      break;
    case FormControlKind::PictureEx:
      created = std::make_unique<PictureEx>(*scene_, control.text, control.picture);
      break;
    case FormControlKind::EditboxEx:
      created = std::make_unique<EditboxEx>(*scene_, control.text);
      break;
  }
  if (created) {
    created->SetClickHandler(control.onClick);
    // The object is stored only once its window exists; a failure ends the whole Create.
    if (!created->Create(ParentWindowOf(control), ToKitPlace(control.place))) return false;
    controls_[slot] = std::move(created);
  }
  // Timer and WindowEx entries also end Done, though controls_ stays empty for them.
  progress[slot] = Done;
  return true;
}

void FormWindow::PlaceInZOrder() {
  // Earlier in the definition lies higher: each control in turn goes to the bottom.
  for (const auto& control : controls_) {
    // With controls A, B, C: A goes to the bottom, then B below A, then C below both, leaving A on
    // top.
    if (control && control->Handle())
      SetWindowPos(control->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void FormWindow::Show() {
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  // Music starts only after the window has been shown and painted.
  music_.Play(definition_.music, definition_.musicPlayMode);
}

void FormWindow::RaiseCreated() {
  if (definition_.onCreated) definition_.onCreated(*this);
}

void FormWindow::Destroy() {
  // Music goes off first, so it stops even when the window is already gone and window_ is null.
  music_.SetPlayMode(MusicOff);
  if (window_) DestroyWindow(window_);
}

HWND FormWindow::ControlHandle(FormControlIndex control) const {
  if (control == FormWindowItself) return window_;
  if (!DefinitionOf(control)) return nullptr;
  const KitControl* object = Control(control);
  // A control without a window of its own, such as a timer, gives the form window's handle; only
  // an index out of range gives null.
  return object && object->Handle() ? object->Handle() : window_;
}

int FormWindow::TimerPeriod(FormControlIndex control) const {
  if (!DefinitionOf(control)) return 0;
  const auto& timer = timers_[static_cast<std::size_t>(control - 1)];
  // 0 for any control that is not a timer.
  return timer ? timer->Period() : 0;
}

void FormWindow::WriteProperty(FormControlIndex control, FormProperty property, int value) {
  switch (property) {
    case FormProperty::WindowLeft:
    case FormProperty::WindowTop:
      MoveControl(control, property, value);
      break;
    case FormProperty::MusicPlayMode:
      // Music belongs to the window, so the play mode counts only when written to index 0.
      if (control == FormWindowItself) music_.SetPlayMode(value);
      break;
    case FormProperty::TimerPeriod:
      // Only Timer entries own a FormTimer; a period written to any other control is ignored.
      if (DefinitionOf(control) && timers_[static_cast<std::size_t>(control - 1)])
        timers_[static_cast<std::size_t>(control - 1)]->WritePeriod(value);
      break;
  }
}

void FormWindow::MoveControl(FormControlIndex control, FormProperty property, int value) {
  HWND target = nullptr;
  if (control == FormWindowItself) {
    target = window_;
  } else if (const KitControl* object = Control(control)) {
    target = object->Handle();
  }
  // Timers and the frame have no window of their own, so nothing moves for them.
  if (!target) return;
  RECT rect{};
  GetWindowRect(target, &rect);
  // A child's place is relative to its parent's client area.
  if (HWND parent = GetParent(target); parent && target != window_)
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  // Only the written coordinate changes: WindowLeft 100 on a control at (20, 30) in its parent
  // moves it to (100, 30).
  const int x = property == FormProperty::WindowLeft ? value : rect.left;
  const int y = property == FormProperty::WindowTop ? value : rect.top;
  SetWindowPos(target, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::OnClose() {
  // The handler may serve messages (a fade-out does): a close request among them, from a second
  // click or Alt+F4, is not a new close and must not run the handler again inside itself.
  if (closing_) return;
  closing_ = true;
  // With no handler, closing is always allowed.
  const bool allowed = !definition_.onCanClose || definition_.onCanClose();
  // Reset before destroying, so after a refused close the next request runs the handler again.
  closing_ = false;
  if (allowed) DestroyWindow(window_);
}

void FormWindow::OnTimer(UINT_PTR id) {
  const FormControlDefinition* control = DefinitionOf(static_cast<FormControlIndex>(id));
  // Ids that are not a control index, or an index whose slot has no timer, tick nothing; the index
  // minus 1 is safe once DefinitionOf has passed.
  if (control && timers_[id - 1] && control->onTick) control->onTick();
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // lpCreateParams is the this pointer that Create passes; storing it here lets every later
    // message reach the object.
    auto* form = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    form->window_ = window;
  }
  auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages before WM_NCCREATE, or after WM_NCDESTROY has cleared the user data, go to the
  // default procedure.
  if (!form || form->window_ != window) return DefWindowProcW(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (frame_) {
    // The frame may take a message first; an empty result passes it on.
    if (const std::optional<LRESULT> result = frame_->OnTopWindowMessage(message, wParam, lParam)) return *result;
  }
  switch (message) {
    case WM_ERASEBKGND:
      // Reporting the background as erased leaves all painting to the scene.
      return 1;
    case WM_WINDOWPOSCHANGED:
      // The moment the window comes up it holds its whole picture, never the black of a window
      // whose controls have not painted yet.
      if (scene_ && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW)) scene_->PaintWholeWindow();
      break;
    case WM_PAINT:
      if (!scene_) break;
      scene_->PaintWindow(window_);
      return 0;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DESTROY:
      // The music stops however the window goes, through a close or through Destroy.
      music_.SetPlayMode(MusicOff);
      return 0;
    case WM_NCDESTROY: {
      const HWND window = window_;
      // window_ is null by the time the destroyed handler runs, so this object no longer holds a
      // window.
      window_ = nullptr;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      if (onDestroyed_) onDestroyed_();
      // The local copy is needed, since window_ is already null.
      return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}
