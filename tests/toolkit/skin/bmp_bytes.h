#pragma once
// Image files made on the spot: a 24-bit BMP of any size whose pixels come from a function.

#include <cstdint>
#include <functional>

#include "runtime/text.h"

// rgb(x, y) returns 0x00RRGGBB for the pixel at (x, y) from the top left.
inline ByteSet MakeBmp(int width, int height, const std::function<std::uint32_t(int x, int y)>& rgb) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(rowBytes * height);
  const std::uint32_t fileSize = 54 + pixelBytes;
  ByteSet bytes;
  auto put16 = [&](std::uint32_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  };
  auto put32 = [&](std::uint32_t value) {
    put16(value & 0xFFFF);
    put16(value >> 16);
  };
  bytes.push_back('B');
  bytes.push_back('M');
  put32(fileSize);
  put32(0);
  put32(54);
  put32(40);
  put32(static_cast<std::uint32_t>(width));
  put32(static_cast<std::uint32_t>(height));
  put16(1);
  put16(24);
  put32(0);
  put32(pixelBytes);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  for (int y = height - 1; y >= 0; --y) {  // bottom-up rows
    for (int x = 0; x < width; ++x) {
      const std::uint32_t color = rgb(x, y);
      bytes.push_back(static_cast<std::uint8_t>(color & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>((color >> 8) & 0xFF));
      bytes.push_back(static_cast<std::uint8_t>((color >> 16) & 0xFF));
    }
    for (int pad = width * 3; pad < rowBytes; ++pad) bytes.push_back(0);
  }
  return bytes;
}

inline ByteSet SolidBmp(int width, int height, std::uint32_t rgb) {
  return MakeBmp(width, height, [rgb](int, int) { return rgb; });
}
