#include "toolkit/host/dui_hit_test.h"

#include <cstdint>

#include "toolkit/core/dui_control.h"

namespace {

// Edges are compared in double precision with this slack, so a point on the right or bottom
// edge falls outside whatever rounding the float fields carry.
constexpr double EdgeTolerance = 1e-7;

}  // namespace

int SignedLoWord(LPARAM value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF)); }

int SignedHiWord(LPARAM value) {
  // Messages carry 32 bits; the upper half of a 64-bit LPARAM is not part of the position.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)) >> 16;
}

int PointInRectF(const RectF& rect, int x, int y) {
  const double left = rect.x;
  const double top = rect.y;
  const double right = left + static_cast<double>(rect.width);
  const double bottom = top + static_cast<double>(rect.height);
  const bool inside = x - left >= -EdgeTolerance && y - top >= -EdgeTolerance && x - right < -EdgeTolerance &&
                      y - bottom < -EdgeTolerance;
  return inside ? 1 : 0;
}

DuiControl* HitTestControls(DuiControl* start, int x, int y) {
  for (DuiControl* control = start; control != nullptr; control = control->prevSibling) {
    if (control->visible != 1 || control->disabled != 0) continue;
    if (PointInRectF(control->rect, x, y) == 0) continue;
    DuiControl* child = HitTestControls(control->lastChild, x, y);
    return child != nullptr ? child : control;
  }
  return nullptr;
}
