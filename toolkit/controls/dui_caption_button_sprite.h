#pragma once
// Where each caption button's pictures sit in the caption-button strip, and which window command
// a click of each type sends. Pure lookups, apart from the window state read at the moment.

#include <windows.h>

#include <optional>

#include "toolkit/core/rect_f.h"

// Caption button types: the host style bit each button stands for.
inline constexpr int CaptionTypeClose = 4;
inline constexpr int CaptionTypeMaximize = 8;
inline constexpr int CaptionTypeMinimize = 16;
inline constexpr int CaptionTypeExtra1 = 32;
inline constexpr int CaptionTypeExtra2 = 64;
inline constexpr int CaptionTypeExtra3 = 128;
inline constexpr int CaptionTypeExtra4 = 256;

// Picture states of a caption button.
inline constexpr int CaptionStateNormal = 0;
inline constexpr int CaptionStateHover = 1;
inline constexpr int CaptionStatePressed = 2;

// The cell of the strip for a type and state; maximised picks the restore picture for type 8.
// An unknown type or state gives the empty rectangle, which draws nothing.
RectF CaptionSpriteCell(int type, int state, bool maximised);
// The same, with the maximised test made on the window now.
RectF GetCaptionSpriteRect(HWND window, int type, int state);

// A window command to post.
struct CaptionCommand {
  UINT message = 0;
  WPARAM wparam = 0;
  friend bool operator==(const CaptionCommand&, const CaptionCommand&) = default;
};

// What a click of the type posts to a window in the given state; nothing for the further types
// and for minimise on a window that is already minimised.
std::optional<CaptionCommand> CaptionClickCommand(int type, bool maximised, bool minimised);
