#pragma once
// Shapes, lines and clipping on GDI+, shared by every control class and the skin painter.
// Colours are ARGB (0xAARRGGBB).

#include <cstdint>
#include <optional>

#include "runtime/gdiplus_api.h"
#include "toolkit/core/gdiplus_handles.h"

struct RectF;

// Frame looks of DrawFrame; any other style value is itself the ARGB colour of a plain line.
inline constexpr int DuiFrameNone = 0;
inline constexpr int DuiFrameSunken = 1;
inline constexpr int DuiFrameRaised = 2;
inline constexpr int DuiFrameSingle = 3;
inline constexpr int DuiFrameFocusDash = 4;

inline constexpr int DuiGradientVertical = 1;

Gdiplus::RectF ToGpRectF(const RectF& rect);

void AdjustRectF(RectF& rect, float dx = 0, float dy = 0, float dwidth = 0, float dheight = 0);
// corner is the arcs' diameter; 0 or less gives the plain rectangle.
UniqueGpPath CreateRoundRectPath(const RectF& rect, int corner, Gdiplus::FillMode fillMode = Gdiplus::FillModeAlternate);
void FillRoundRect(Gdiplus::GpGraphics* graphics, const RectF& rect, float corner, std::uint32_t color);
void DrawRoundRect(Gdiplus::GpGraphics* graphics, const RectF& rect, int corner, std::uint32_t color,
                   float penWidth = 1.0f);
void FillGradientRect(Gdiplus::GpGraphics* graphics, const RectF& rect, std::uint32_t color1,
                      std::uint32_t color2, int gradientMode = DuiGradientVertical);
// Without a colour the look's own colour is used; a given colour is used whatever its value.
void DrawFrame(Gdiplus::GpGraphics* graphics, const RectF& rect, int style,
               std::optional<std::uint32_t> color = std::nullopt, float penWidth = 1.0f);
void DrawLine(Gdiplus::GpGraphics* graphics, std::uint32_t color, float x1, float y1, float x2, float y2,
              float penWidth = 1.0f);
UniqueGpBrush CreateArgbBrush(std::uint32_t color);
UniqueGpPen CreateArgbPen(std::uint32_t color, float width = 1.0f, Gdiplus::Unit unit = Gdiplus::UnitWorld);

void SetClipRectF(Gdiplus::GpGraphics* graphics, const RectF& rect,
                  Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void SetClipPath(Gdiplus::GpGraphics* graphics, Gdiplus::GpPath* path,
                 Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void SetClipRegion(Gdiplus::GpGraphics* graphics, Gdiplus::GpRegion* region,
                   Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace);
void ResetClip(Gdiplus::GpGraphics* graphics);
RectF GetVisibleClipBounds(Gdiplus::GpGraphics* graphics);
