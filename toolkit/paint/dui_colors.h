#pragma once
// Colour routines: splitting ARGB values, telling dark from light, and choosing white or black
// text from the painted skin under a control.

#include <windows.h>

#include <cstdint>

struct RectF;

struct ArgbParts {
  int alpha = 0;
  int red = 0;
  int green = 0;
  int blue = 0;
};

// Returns the alpha and fills the four parts.
int SplitArgb(std::uint32_t color, int& alpha, int& red, int& green, int& blue);
ArgbParts SplitArgb(std::uint32_t color);
// Dark means a luminance below 192, so light greys count as dark.
bool IsDarkColor(std::uint32_t color);
// True: white text reads better over the painted background at rect (the DC's coordinates);
// false without a background.
bool PickTextColor(HDC background, const RectF& rect);
