/*
 * Shrinks premultiplied ARGB pictures by area averaging and draws pictures scaled into a
 * rectangle. The averaging is separable: CoverageWeights lists, for each destination cell along
 * one axis, the source cells it covers and their shares. ShrinkByAreaAverage applies the
 * horizontal weights to every source row, then the vertical weights to those intermediate rows.
 * DrawScaledPicture takes this path whenever neither side grows and leaves enlarging to GDI+.
 */
#include "runtime/kit/picture_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr int Channels = 4;

// For each new cell, the old cells under it and the share of the new cell each covers.
std::vector<std::vector<std::pair<int, double>>> CoverageWeights(int oldSize, int newSize) {
  std::vector<std::vector<std::pair<int, double>>> weights(static_cast<std::size_t>(newSize));
  // Example: 3 old cells to 2 new gives scale 1.5. Cell 0 spans 0 to 1.5, taking all of old 0
  // (share 1/1.5 = 2/3) and half of old 1 (1/3); cell 1 takes 1/3 of old 1 and 2/3 of old 2. Each
  // new cell's shares sum to 1.
  const double scale = static_cast<double>(oldSize) / newSize;
  for (int cell = 0; cell < newSize; ++cell) {
    const double start = cell * scale;
    const double end = (cell + 1) * scale;
    // Starts at the old cell holding the start and stops at the end or at the last old cell; zero
    // overlaps, such as a cell ending exactly on a boundary, are dropped.
    for (int old = static_cast<int>(std::floor(start)); old < oldSize && old < end; ++old) {
      const double overlap = std::min(end, old + 1.0) - std::max(start, static_cast<double>(old));
      if (overlap > 0) weights[static_cast<std::size_t>(cell)].emplace_back(old, overlap / scale);
    }
  }
  return weights;
}

// Channel 0 is the lowest byte and channel 3 the highest, which is alpha in ARGB.
double ChannelOf(std::uint32_t pixel, int channel) { return static_cast<double>((pixel >> (8 * channel)) & 0xFF); }

}  // namespace

std::vector<std::uint32_t> ShrinkByAreaAverage(const std::uint32_t* pixels, int width, int height, int stridePixels,
                                               int newWidth, int newHeight) {
  const auto across = CoverageWeights(width, newWidth);
  const auto down = CoverageWeights(height, newHeight);
  // Rows first: every old row shrunk to the new width.
  std::vector<std::array<double, Channels>> rows(static_cast<std::size_t>(height) * newWidth);
  // The intermediate sums stay doubles between the two passes, so each channel is rounded only
  // once, at the end.
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stridePixels;
    for (int x = 0; x < newWidth; ++x) {
      auto& sum = rows[static_cast<std::size_t>(y) * newWidth + x];
      for (const auto& [old, weight] : across[static_cast<std::size_t>(x)]) {
        for (int c = 0; c < Channels; ++c) sum[c] += weight * ChannelOf(row[old], c);
      }
    }
  }
  std::vector<std::uint32_t> shrunk(static_cast<std::size_t>(newWidth) * newHeight);
  for (int y = 0; y < newHeight; ++y) {
    for (int x = 0; x < newWidth; ++x) {
      std::array<double, Channels> sum{};
      for (const auto& [old, weight] : down[static_cast<std::size_t>(y)]) {
        const auto& from = rows[static_cast<std::size_t>(old) * newWidth + x];
        for (int c = 0; c < Channels; ++c) sum[c] += weight * from[c];
      }
      // Each channel is rounded, clamped to 0 to 255 and packed back into its byte; the weights
      // sum to 1, so sums stay within range except for rounding error.
      std::uint32_t pixel = 0;
      for (int c = 0; c < Channels; ++c) {
        const auto value = static_cast<std::uint32_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
        pixel |= value << (8 * c);
      }
      shrunk[static_cast<std::size_t>(y) * newWidth + x] = pixel;
    }
  }
  return shrunk;
}

void DrawScaledPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, const Gdiplus::RectF& rect) {
  // Destination size in whole pixels: a rectangle 10.6 wide is drawn 11 pixels wide on the
  // averaging path.
  const int width = static_cast<int>(std::lround(rect.Width));
  const int height = static_cast<int>(std::lround(rect.Height));
  const int oldWidth = static_cast<int>(picture.GetWidth());
  const int oldHeight = static_cast<int>(picture.GetHeight());
  // An empty target or an empty picture draws nothing.
  if (width <= 0 || height <= 0 || oldWidth <= 0 || oldHeight <= 0) return;
  Gdiplus::BitmapData data{};
  Gdiplus::Rect whole(0, 0, oldWidth, oldHeight);
  // Equal sizes count as shrinking and go through averaging with a weight of 1 per pixel, which
  // gives an exact copy.
  const bool shrinks = width <= oldWidth && height <= oldHeight;
  // Enlarging in either direction, or failing to lock the bits in premultiplied form, falls back
  // to GDI+ bicubic drawing; the caller's interpolation mode is restored afterwards.
  if (!shrinks || picture.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) != Gdiplus::Ok) {
    const Gdiplus::InterpolationMode previous = graphics.GetInterpolationMode();
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.DrawImage(&picture, rect);
    graphics.SetInterpolationMode(previous);
    return;
  }
  const auto* firstRow = static_cast<const std::uint8_t*>(data.Scan0);
  // Rows are copied tightly packed, oldWidth pixels apart, because Stride may include padding; the
  // lock is released before the averaging starts.
  std::vector<std::uint32_t> copy(static_cast<std::size_t>(oldWidth) * oldHeight);
  for (int y = 0; y < oldHeight; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(firstRow + static_cast<std::ptrdiff_t>(y) * data.Stride);
    std::copy(row, row + oldWidth, copy.begin() + static_cast<std::ptrdiff_t>(y) * oldWidth);
  }
  picture.UnlockBits(&data);
  std::vector<std::uint32_t> shrunk = ShrinkByAreaAverage(copy.data(), oldWidth, oldHeight, oldWidth, width, height);
  // small draws straight from shrunk's memory with a stride of four bytes per pixel, so shrunk
  // must stay alive until the draw below.
  Gdiplus::Bitmap small(width, height, width * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(shrunk.data()));
  // Pixel for pixel: nothing left for the renderer to resample.
  graphics.DrawImage(&small, Gdiplus::RectF(rect.X, rect.Y, static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height)),
                     0, 0, static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height), Gdiplus::UnitPixel);
}
