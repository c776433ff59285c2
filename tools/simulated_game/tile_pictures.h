#pragma once
// The pictures of the simulated game: one textured face per kind and the flat colour of the
// table, which empty cells show.

#include <cstdint>
#include <vector>

// Pixels as a 32-bit DIB stores them: 0x00RRGGBB.
using GamePixel = std::uint32_t;

inline constexpr GamePixel TableColour = 0x2E5A3C;  // dark green felt
inline constexpr GamePixel SelectionColour = 0xFFD700;

// TileFaceWidth x TileFaceHeight pixels, rows top to bottom, for kind 1..GamePictureCount.
std::vector<GamePixel> TileFacePixels(int kind);
