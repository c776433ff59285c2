#pragma once
// DuiMessageBox: the toolkit's modal, styled message box. It builds a small window of the
// toolkit's class with a host, a multi-line label and a row of push buttons, sizes it around the
// text, shows it and runs its own message loop until the window is gone.

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "runtime/text.h"
#include "toolkit/msgbox/dui_message_box_layout.h"

// A parameter the box takes by reference: when it is not given, the box writes its default into
// the caller's value.
template <typename T>
struct DuiInOutOption {
  T value{};
  bool given = false;
  void Give(T newValue) {
    value = std::move(newValue);
    given = true;
  }
};

using DuiLaidOutRoutine = std::function<void(HWND box, int width, int height)>;

// The optional parameters in their order. Plain values (not optional) are used as they arrive.
struct DuiMessageBoxOptions {
  std::optional<int> buttonSet;               // 0: one "确认" button
  DuiInOutOption<Text> boxCaption;            // "提示："
  int iconType = DuiIconNone;                 // also the MessageBeep sound type
  DuiLaidOutRoutine onLaidOut;                // called once after the layout
  std::optional<int> beep;                    // 1
  int centreOnOwner = 0;
  std::optional<int> hostStyle;               // caption text and close button
  DuiInOutOption<std::vector<Text>> buttonTexts;  // replace the set's texts one for one
  std::optional<int> defaultButton;           // 1-based; 1
  int customLook = 0;                         // non-zero: the look below
  ByteSet customSkinImage;
  std::optional<int> customAlpha;             // not layered
  int customSkinLayout = 0;
  int customFrameStyle = 0;
  std::optional<int> customBlurBehind;
  RECT customMargins{};
  int showAnimationType = 0;                  // plain show
  std::optional<int> closeAnimationType;      // the host's own setting
};

// The code of the button that closed the box; DuiResultCancel for any other close, or when no
// window could be made.
int DuiMessageBox(HWND owner, const Text& messageText, DuiMessageBoxOptions& options);
