#include "toolkit/host/dui_border_zone.h"

#include "toolkit/host/dui_hit_test.h"

namespace {

// The top band and the left edge are 8 pixels deep, the right and bottom bands 9 (x > width - 10),
// and the corners reach 10 pixels in from the left.
constexpr int NearBand = 8;
constexpr int CornerReach = 10;
constexpr double FarBand = 10;
constexpr double FarTolerance = 1e-7;

// x > extent - 10 in the form the bands are measured in.
bool InFarBand(int position, int extent) { return extent - position - FarBand < -FarTolerance; }

WORD SystemCursorId(LPCSTR resource) { return static_cast<WORD>(reinterpret_cast<ULONG_PTR>(resource)); }

}  // namespace

int BorderZoneAt(int x, int y, int width, int height) {
  if (y < NearBand) {
    if (x < CornerReach) return DuiBorderTopLeft;
    if (InFarBand(x, width)) return DuiBorderTopRight;
    return DuiBorderTop;
  }
  if (InFarBand(y, height)) {
    if (x < CornerReach) return DuiBorderBottomLeft;
    if (InFarBand(x, width)) return DuiBorderBottomRight;
    return DuiBorderBottom;
  }
  if (x < NearBand) return DuiBorderLeft;
  if (InFarBand(x, width)) return DuiBorderRight;
  return DuiBorderNone;
}

WORD BorderZoneCursorId(int zone) {
  switch (zone) {
    case DuiBorderTopLeft:
    case DuiBorderBottomRight:
      return SystemCursorId(IDC_SIZENWSE);
    case DuiBorderTopRight:
    case DuiBorderBottomLeft:
      return SystemCursorId(IDC_SIZENESW);
    case DuiBorderTop:
    case DuiBorderBottom:
      return SystemCursorId(IDC_SIZENS);
    case DuiBorderLeft:
    case DuiBorderRight:
      return SystemCursorId(IDC_SIZEWE);
    default:
      return 0;
  }
}

int GetBorderZone(LPARAM lparam, int width, int height) {
  const int zone = BorderZoneAt(SignedLoWord(lparam), SignedHiWord(lparam), width, height);
  if (const WORD cursorId = BorderZoneCursorId(zone)) SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(cursorId)));
  return zone;
}
