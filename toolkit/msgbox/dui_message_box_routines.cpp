/*
 * Paints the message box and handles its buttons through the host's routines. Painting stretches
 * three bands of an embedded strip picture over the client area. A window with the box's exact
 * flags and an icon property also gets a 40 x 40 cell of the icon sprite. A resize puts each
 * tagged button back in its slot at the bottom right. A click stores the button's code through its
 * tag, but only into a cell that a live ResultCellRegistration holds in this thread's list, and
 * then posts WM_CLOSE.
 */
#include "toolkit/msgbox/dui_message_box_routines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "resources/toolkit/message_box_pictures_bytes.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/core/dui_messages.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/msgbox/dui_message_box_layout.h"

namespace {

// The bands sit 7 in from each side. The top band covers rows 7 to 103, the middle band runs from
// 103 to height - 42, and the bottom band covers the 35 rows above a 7-row bottom inset, so the
// three bands meet edge to edge.
constexpr float BackgroundInset = 7;
constexpr float TopBandHeight = 96;
constexpr float MiddleBandTop = 103;
constexpr float MiddleBandHeightLess = 145;
constexpr float BottomBandHeight = 35;
constexpr float BottomBandFromBottom = 42;
constexpr RectF TopBandSource{0, 0, 1, 96};
// Negative height: the 21 rows above row 97, upside down.
constexpr RectF MiddleBandSource{0, 97, 1, -21};
constexpr RectF BottomBandSource{0, 129, 1, 31};

// The running boxes' result cells, innermost last. Boxes nest only on the UI thread.
std::vector<int*>& LiveResultCells() {
  // Each thread has its own list, so a tag clicked on one thread never matches a cell registered
  // on another.
  thread_local std::vector<int*> cells;
  return cells;
}

// Returns nullptr for any address not in the list, including the 0 read from a tag whose first
// field is no number.
int* LiveResultCell(std::uintptr_t address) {
  for (int* cell : LiveResultCells()) {
    if (reinterpret_cast<std::uintptr_t>(cell) == address) return cell;
  }
  return nullptr;
}

ByteSet BytesOf(const unsigned char* data, std::size_t size) { return ByteSet(data, data + size); }

// Stretching samples past the edges of a band's source rows; mirrored edges keep the band opaque
// there, so no seam of the skin shows between the bands.
UniqueGpImageAttributes MirroredEdges() {
  Gdiplus::GpImageAttributes* attributes = nullptr;
  if (Gdiplus::DllExports::GdipCreateImageAttributes(&attributes) != Gdiplus::Ok) return nullptr;
  // Ownership is taken before the wrap mode is set, so the attributes are freed on every path
  // after creation. On a failed creation the bands receive a null attributes pointer.
  UniqueGpImageAttributes owned(attributes);
  Gdiplus::DllExports::GdipSetImageAttributesWrapMode(attributes, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
  return owned;
}

// One band, drawn with a bleed and clipped to its own rectangle (within the clip already set),
// so that bands meet row against row on every renderer.
void DrawBand(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* strip, const RectF& destination, const RectF& source,
              Gdiplus::GpImageAttributes* edges) {
  using namespace Gdiplus::DllExports;
  Gdiplus::GraphicsState state = 0;
  // If the state cannot be saved, nothing is drawn, because the clip set next could not be undone.
  if (GdipSaveGraphics(graphics, &state) != Gdiplus::Ok) return;
  // Intersecting keeps any clip the caller had set. The bleed rows drawn outside this rectangle
  // are cut away.
  GdipSetClipRect(graphics, destination.x, destination.y, destination.width, destination.height,
                  Gdiplus::CombineModeIntersect);
  const BleedBand band = BandWithBleed(destination, source);
  DrawImageRect(graphics, strip, band.destination, &band.source, edges);
  GdipRestoreGraphics(graphics, state);
}

void PaintBackgroundBands(Gdiplus::GpGraphics* graphics, int width, int height) {
  ImageMemory memory;
  // The strip is decoded from the embedded bytes on every paint. It is disposed together with
  // memory at the end.
  Gdiplus::GpImage* strip = LoadImageFromBytes(BytesOf(MessageBoxStripBytes, MessageBoxStripSize), memory);
  if (strip == nullptr) return;
  const UniqueGpImageAttributes edges = MirroredEdges();
  const float bandWidth = static_cast<float>(width) - 2 * BackgroundInset;
  DrawBand(graphics, strip, RectF{BackgroundInset, BackgroundInset, bandWidth, TopBandHeight}, TopBandSource,
           edges.get());
  DrawBand(graphics, strip,
           RectF{BackgroundInset, MiddleBandTop, bandWidth, static_cast<float>(height) - MiddleBandHeightLess},
           MiddleBandSource, edges.get());
  DrawBand(graphics, strip,
           RectF{BackgroundInset, static_cast<float>(height) - BottomBandFromBottom, bandWidth, BottomBandHeight},
           BottomBandSource, edges.get());
  DisposeImage(strip, memory);
}

void PaintIcon(Gdiplus::GpGraphics* graphics, int iconType) {
  ImageMemory memory;
  Gdiplus::GpImage* sprite =
      LoadImageFromBytes(BytesOf(MessageBoxIconSpriteBytes, MessageBoxIconSpriteSize), memory);
  if (sprite == nullptr) return;
  // Source and destination are both 40 x 40, so the chosen cell is drawn at (30, 40) at its own
  // size.
  const RectF source{static_cast<float>(IconCellLeft(iconType)), 0, MessageBoxIconCell, MessageBoxIconCell};
  DrawImageRect(graphics, sprite, RectF{MessageBoxIconLeft, MessageBoxIconTop, MessageBoxIconCell, MessageBoxIconCell},
                &source);
  DisposeImage(sprite, memory);
}

}  // namespace

ResultCellRegistration::ResultCellRegistration(int* cell) : cell_(cell) { LiveResultCells().push_back(cell); }

ResultCellRegistration::~ResultCellRegistration() {
  auto& cells = LiveResultCells();
  // The cell is removed by value rather than by popping the back, so registrations may end in any
  // order.
  cells.erase(std::remove(cells.begin(), cells.end(), cell_), cells.end());
}

void MessageBoxPaintRoutine(HWND window, Gdiplus::GpGraphics* graphics, int width, int height) {
  PaintMessageBox(window, graphics, width, height);
}

void MessageBoxResizeRoutine(HWND window, int width, int height) { RelayoutMessageBoxButtons(window, width, height); }

void MessageBoxClickRoutine(HWND window, DuiControl* control, WPARAM wparam, LPARAM lparam, int kind) {
  OnMessageBoxButtonClick(window, control, wparam, lparam, kind);
}

void PaintMessageBox(HWND window, Gdiplus::GpGraphics* graphics, int width, int height) {
  if (graphics == nullptr) return;
  PaintBackgroundBands(graphics, width, height);
  // GetPropA answers null for a missing property, which reads as DuiIconNone, so no icon is drawn.
  const auto iconType = static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(window, MessageBoxIconProperty)));
  if (WindowFlags(window) == MessageBoxWindowFlags && iconType != DuiIconNone) PaintIcon(graphics, iconType);
}

void RelayoutMessageBoxButtons(HWND window, int width, int height) {
  // A button whose tag does not parse stays where it is.
  for (DuiControl* control = NextControlOfKind(window, nullptr, DuiKindButton); control != nullptr;
       control = NextControlOfKind(window, control, DuiKindButton)) {
    const auto fields = ParseButtonTag(control->tag);
    if (!fields) continue;
    constexpr int WithoutRepaint = 0;
    // Width and height are left as they are, and the move does not repaint.
    control->Move(ButtonLeft(width, fields->index), ButtonTop(height), std::nullopt, std::nullopt, WithoutRepaint);
  }
}

void OnMessageBoxButtonClick(HWND window, DuiControl* control, WPARAM, LPARAM, int kind) {
  // Kinds other than buttons do nothing. Any button click, even with a null control or a tag that
  // does not parse, still closes the box and leaves the cell unchanged.
  if (kind != DuiKindButton) return;
  if (control != nullptr) {
    if (const auto fields = ParseButtonTag(control->tag)) {
      if (int* cell = LiveResultCell(fields->resultCell)) *cell = fields->code;
    }
  }
  // The message is posted rather than sent, so the close is handled from the message loop after
  // this routine returns.
  PostMessageW(window, WM_CLOSE, 0, 0);
}
