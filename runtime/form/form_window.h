#pragma once
// A window loaded from a definition, with its controls, timers and background music.

#include <windows.h>

#include <memory>
#include <vector>

#include "runtime/form/form_definition.h"
#include "runtime/form/form_timer.h"
#include "runtime/kit/kit_control.h"
#include "runtime/kit/kit_scene.h"
#include "runtime/kit/window_ex.h"
#include "runtime/music/music_player.h"

class FormWindow {
 public:
  FormWindow(const FormDefinition& definition, SoundOutputFactory musicOutput);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // Creates the window and every control, still hidden; false when a window cannot be made.
  bool Create();
  // Shows the window and starts its music in its stored play mode.
  void Show();
  // Runs when the window has been destroyed.
  void SetDestroyedHandler(std::function<void()> handler) { onDestroyed_ = std::move(handler); }

  HWND Handle() const { return window_; }
  // The control's window; the form's window for the window itself, for timers and the frame.
  HWND ControlHandle(FormControlIndex control) const;
  // The kit control behind an index, if it has one.
  KitControl* Control(FormControlIndex control) const;
  void WriteProperty(FormControlIndex control, FormProperty property, int value);
  int TimerPeriod(FormControlIndex control) const;
  MusicPlayer& Music() { return music_; }

  void RaiseCreated();
  // Stops the music and destroys the window with its controls.
  void Destroy();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool CreateControl(FormControlIndex index, std::vector<int>& progress);
  HWND ParentWindowOf(const FormControlDefinition& control) const;
  void PlaceInZOrder();
  void MoveControl(FormControlIndex control, FormProperty property, int value);
  void OnClose();
  void OnTimer(UINT_PTR id);
  const FormControlDefinition* DefinitionOf(FormControlIndex control) const;

  const FormDefinition& definition_;
  HWND window_ = nullptr;
  std::unique_ptr<KitScene> scene_;
  std::unique_ptr<WindowEx> frame_;
  // By definition order; empty where a control has no kit object (timers, the frame).
  std::vector<std::unique_ptr<KitControl>> controls_;
  std::vector<std::unique_ptr<FormTimer>> timers_;
  MusicPlayer music_;
  std::function<void()> onDestroyed_;
  bool closing_ = false;  // the can-be-closed handler is running
};
