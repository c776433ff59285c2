/*
 * Builds one kind's tile face as a pixel grid. The kind picks a base hue and a mark family. A
 * one-pixel frame takes the darkened hue, and each inner pixel is the hue lightened or darkened by
 * the mark pattern, plus a hashed grain. Equal kinds always give equal pixels, since the grain
 * depends only on kind and position.
 */
#include "tile_pictures.h"

#include <algorithm>
#include <array>

#include "game_board.h"
#include "game_layout.h"

namespace {

constexpr int HueCount = 12;
constexpr std::array<GamePixel, HueCount> BaseColours = {
    0xD04040, 0xE08A30, 0xD8C840, 0x70B840, 0x38A878, 0x38A8C8,
    0x4070D8, 0x7050C8, 0xB050C0, 0xD05890, 0x9A7050, 0x909090};
constexpr int NoiseAmplitude = 48;

// Scrambles the bits of a 32-bit value, so neighbouring seeds give unrelated grain values.
std::uint32_t Mix(std::uint32_t value) {
  value ^= value >> 16;
  value *= 0x7FEB352Du;
  value ^= value >> 15;
  value *= 0x846CA68Bu;
  value ^= value >> 16;
  return value;
}

int Channel(GamePixel colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// Adds delta to each of the three colour channels and clamps each to 0..255, so a channel never
// spills into its neighbour.
GamePixel Shade(GamePixel colour, int delta) {
  GamePixel result = 0;
  for (int shift : {0, 8, 16}) {
    const int value = std::clamp(Channel(colour, shift) + delta, 0, 255);
    result |= static_cast<GamePixel>(value) << shift;
  }
  return result;
}

// Three families of marks, so that kinds of one hue still look different to a person.
bool InMark(int family, int x, int y) {
  switch (family) {
    case 0: return (y / 4) % 2 == 0;              // bands
    case 1: return ((x + y) / 4) % 2 == 0;        // diagonal stripes
    default: return ((x / 5) + (y / 5)) % 2 == 0;  // checks
  }
}

}  // namespace

std::vector<GamePixel> TileFacePixels(int kind) {
  std::vector<GamePixel> pixels(static_cast<size_t>(TileFaceWidth * TileFaceHeight));
  // Out-of-range kinds are clamped. Kind 14 gives index 13, so hue 13 % 12 = 1 and family 13 / 12
  // = 1, diagonal stripes.
  const int safeKind = std::clamp(kind, 1, GamePictureCount) - 1;
  const GamePixel base = BaseColours[static_cast<size_t>(safeKind % HueCount)];
  const int family = safeKind / HueCount;
  const GamePixel frame = Shade(base, -90);
  for (int y = 0; y < TileFaceHeight; ++y) {
    for (int x = 0; x < TileFaceWidth; ++x) {
      GamePixel pixel = frame;
      const bool inside = x > 0 && y > 0 && x < TileFaceWidth - 1 && y < TileFaceHeight - 1;
      if (inside) {
        // A per-kind grain makes every face its own picture and keeps it from packing small.
        const auto seed = static_cast<std::uint32_t>((safeKind * TileFaceHeight + y) * TileFaceWidth + x);
        // The grain lies in -48..48.
        const int grain = static_cast<int>(Mix(seed) % (2 * NoiseAmplitude + 1)) - NoiseAmplitude;
        pixel = Shade(base, (InMark(family, x, y) ? 40 : -30) + grain);
      }
      pixels[static_cast<size_t>(y * TileFaceWidth + x)] = pixel;
    }
  }
  return pixels;
}
