#pragma once
// Pictures drawn smaller than they are: every source pixel under a destination pixel counts, so
// fine detail turns into its average instead of dots that come and go, and the averaging runs
// on premultiplied colours, so transparent parts leave no dark fringe.

#include <cstdint>
#include <vector>

#include "runtime/gdiplus_api.h"

// Premultiplied ARGB pixels (rows stridePixels apart) shrunk to newWidth x newHeight by area
// averaging. Both new sizes must lie between 1 and the old ones.
std::vector<std::uint32_t> ShrinkByAreaAverage(const std::uint32_t* pixels, int width, int height, int stridePixels,
                                               int newWidth, int newHeight);

// Draws the picture (its active frame) into the rectangle: shrunk by area averaging, or
// enlarged with high-quality interpolation.
void DrawScaledPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, const Gdiplus::RectF& rect);
