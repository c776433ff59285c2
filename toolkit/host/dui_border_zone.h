#pragma once
// The sizing borders of a resizable host, whose window has no system frame. Zones are numbered
// as the sizing edges of WM_SIZING, so SC_SIZE + zone starts the system's sizing loop there.

#include <windows.h>

inline constexpr int DuiBorderNone = 0;
inline constexpr int DuiBorderLeft = WMSZ_LEFT;
inline constexpr int DuiBorderRight = WMSZ_RIGHT;
inline constexpr int DuiBorderTop = WMSZ_TOP;
inline constexpr int DuiBorderTopLeft = WMSZ_TOPLEFT;
inline constexpr int DuiBorderTopRight = WMSZ_TOPRIGHT;
inline constexpr int DuiBorderBottom = WMSZ_BOTTOM;
inline constexpr int DuiBorderBottomLeft = WMSZ_BOTTOMLEFT;
inline constexpr int DuiBorderBottomRight = WMSZ_BOTTOMRIGHT;

// The zone at (x, y) of a window width × height, or DuiBorderNone.
int BorderZoneAt(int x, int y, int width, int height);
// The system cursor id (IDC_...) shown over a zone; 0 for DuiBorderNone.
WORD BorderZoneCursorId(int zone);
// The zone at the mouse position in lparam; a found zone's sizing cursor is set at once.
int GetBorderZone(LPARAM lparam, int width, int height);
