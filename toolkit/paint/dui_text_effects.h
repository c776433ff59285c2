#pragma once
// Text drawn over an optional glow (effect 3) or sharp halo (effect 4).

#include <cstdint>

#include "runtime/gdiplus_api.h"

struct RectF;

inline constexpr int DuiTextEffectGlow = 3;
inline constexpr int DuiTextEffectHalo = 4;
inline constexpr float DuiGlowSoftBlur = 3.0f;
inline constexpr float DuiGlowSharpBlur = 1.0f;

// effectColor 0 picks a light glow for dark text and a dark one for light text.
void DrawTextWithEffect(Gdiplus::GpGraphics* graphics, const RectF& rect, const wchar_t* text,
                        Gdiplus::GpFont* font, std::uint32_t color,
                        Gdiplus::GpStringFormat* format = nullptr, int effect = 0,
                        std::uint32_t effectColor = 0);
void DrawGlowText(Gdiplus::GpGraphics* graphics, const RectF& rect, const wchar_t* text, Gdiplus::GpFont* font,
                  Gdiplus::GpStringFormat* format, std::uint32_t glowColor, float blurFactor = DuiGlowSoftBlur);
