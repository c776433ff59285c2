#pragma once
// Colours: a Colour is 0x00BBGGRR; GDI+ wants ARGB with the alpha on top.

#include <cstdint>

using Colour = std::uint32_t;
using Argb = std::uint32_t;

inline constexpr int OpaqueAlpha = 255;

// The colour's top byte is ignored; only the low eight bits of alpha count.
constexpr Argb ColorToArgb(Colour colour, int alpha = OpaqueAlpha) {
  const Argb red = colour & 0xFFu;
  const Argb green = (colour >> 8) & 0xFFu;
  const Argb blue = (colour >> 16) & 0xFFu;
  return (static_cast<Argb>(alpha & 0xFF) << 24) | (red << 16) | (green << 8) | blue;
}
