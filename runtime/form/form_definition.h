#pragma once
// A stored window definition: the window's place and title, its background music, its event
// handlers and its controls in definition order (control i of the list is FormControlIndex i + 1).

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/form/form_runtime.h"
#include "runtime/kit/window_ex.h"
#include "runtime/text.h"

enum class FormControlKind {
  Label,          // the runtime's own label: receives HotKeyNotifyMessage as its feedback event
  Timer,          // the runtime's timer: no window, ticks on the form's window
  WindowEx,       // the kit's skinned frame of the window
  LabelEx,        // the kit's label
  SuperbuttonEx,  // the kit's button with an icon
  MinutesboxEx,   // the kit's group box
  ChoiceboxEx,    // the kit's check box
  PictureEx,      // the kit's (animated) picture box
  EditboxEx,      // the kit's multi-line edit box
};

struct FormPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

using FormHandler = std::function<void()>;
// Created: the window that was just built, so that the program can hold on to it.
using FormCreatedHandler = std::function<void(FormWindow&)>;
// Feedback of a label: the message's two parameters; the result becomes the message's result.
using FormFeedbackHandler = std::function<LRESULT(std::int32_t, std::int32_t)>;
// Can be closed: false cancels the close.
using FormCloseHandler = std::function<bool()>;

struct FormControlDefinition {
  Text name;
  FormControlKind kind = FormControlKind::LabelEx;
  FormControlIndex parent = FormWindowItself;  // a control that has a window, or the window
  FormPlace place;                             // relative to the parent
  Text text;                                   // caption, label or edit text
  ByteView picture;                            // PictureEx: the picture; SuperbuttonEx: the icon
  FrameSkin skin;                              // WindowEx
  int timerPeriodMs = 0;                       // Timer: stored period, 0 = stopped
  FormHandler onClick;                         // kit controls
  FormFeedbackHandler onFeedback;              // Label
  FormHandler onTick;                          // Timer
};

struct FormDefinition {
  FormPlace place;  // screen pixels
  Text title;
  ByteView music;   // a RIFF/WAVE sound, or nothing
  int musicPlayMode = MusicLoop;
  FormCreatedHandler onCreated;
  FormCloseHandler onCanClose;
  std::vector<FormControlDefinition> controls;
};
