/*
 * Finds where a caption button's picture sits in the caption-button strip and which window command
 * its click sends. The strip begins with the three close cells (normal, hover, pressed) and then
 * holds seven narrow triples in NarrowPicture order. CaptionSpriteCell joins the column that
 * ColumnOf gives for the state with the triple's index, and GetCaptionSpriteRect supplies the
 * window's maximised state at the moment of the call.
 */
#include "toolkit/controls/dui_caption_button_sprite.h"

namespace {

constexpr float CellTop = 2;
constexpr float CellHeight = 19;
constexpr float CloseCellWidth = 39;
constexpr float CellWidth = 28;
// Every cell is followed by a transparent one-pixel gap.
constexpr float CellGap = 1;
constexpr int StatesPerType = 3;

// Order of the 28-wide triples after the close triple; the restore picture is its own triple.
enum class NarrowPicture { Maximize, Restore, Minimize, Extra1, Extra2, Extra3, Extra4 };

// The column inside a triple; any other state gives no cell, so the empty rectangle is drawn.
std::optional<int> ColumnOf(int state) {
  switch (state) {
    // States 3 and -1 show the normal picture too.
    case CaptionStateNormal:
    case 3:
    case -1:
      return 0;
    case CaptionStateHover:
      return 1;
    case CaptionStatePressed:
      return 2;
    default:
      return std::nullopt;
  }
}

// Close never reaches here, and an unknown type gives no triple.
std::optional<NarrowPicture> NarrowPictureOf(int type, bool maximised) {
  switch (type) {
    case CaptionTypeMaximize:
      return maximised ? NarrowPicture::Restore : NarrowPicture::Maximize;
    case CaptionTypeMinimize:
      return NarrowPicture::Minimize;
    case CaptionTypeExtra1:
      return NarrowPicture::Extra1;
    case CaptionTypeExtra2:
      return NarrowPicture::Extra2;
    case CaptionTypeExtra3:
      return NarrowPicture::Extra3;
    case CaptionTypeExtra4:
      return NarrowPicture::Extra4;
    default:
      return std::nullopt;
  }
}

}  // namespace

RectF CaptionSpriteCell(int type, int state, bool maximised) {
  const std::optional<int> column = ColumnOf(state);
  if (!column) return RectF{};
  if (type == CaptionTypeClose) {
    // Close cells are 40 apart including the gap: hover is at x 40 and pressed at x 80.
    return RectF{*column * (CloseCellWidth + CellGap), CellTop, CloseCellWidth, CellHeight};
  }
  const std::optional<NarrowPicture> picture = NarrowPictureOf(type, maximised);
  if (!picture) return RectF{};
  // The narrow triples start after the three close cells, at 3 * (39 + 1) = 120.
  const float narrowStart = StatesPerType * (CloseCellWidth + CellGap);
  // Minimise pressed is cell 2 * 3 + 2 = 8, at x 120 + 8 * 29 = 352; restore hover is cell 1 * 3 +
  // 1 = 4, at x 236.
  const int cell = static_cast<int>(*picture) * StatesPerType + *column;
  return RectF{narrowStart + cell * (CellWidth + CellGap), CellTop, CellWidth, CellHeight};
}

RectF GetCaptionSpriteRect(HWND window, int type, int state) {
  return CaptionSpriteCell(type, state, IsZoomed(window) != FALSE);
}

std::optional<CaptionCommand> CaptionClickCommand(int type, bool maximised, bool minimised) {
  switch (type) {
    case CaptionTypeClose:
      return CaptionCommand{WM_CLOSE, 0};
    case CaptionTypeMaximize:
      // The one maximise button toggles: it restores a maximised window and maximises any other.
      return CaptionCommand{WM_SYSCOMMAND, static_cast<WPARAM>(maximised ? SC_RESTORE : SC_MAXIMIZE)};
    case CaptionTypeMinimize:
      if (minimised) return std::nullopt;
      return CaptionCommand{WM_SYSCOMMAND, SC_MINIMIZE};
    default:
      return std::nullopt;
  }
}
