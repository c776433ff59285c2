#pragma once
// Synthetic captures of a game window for tests and benchmarks: every sample area filled with a
// textured picture of a given number, or with the flat colour of an empty cell.

#include <cstdint>
#include <vector>

#include "runtime/bitmap/bitmap_object.h"

inline constexpr int CaptureWidth = 800;
inline constexpr int CaptureHeight = 600;
inline constexpr std::uint32_t EmptyCellColour = 0x00604020;
inline constexpr std::uint32_t BackgroundColour = 0x00303030;

inline constexpr std::uint32_t OtherFlatColour = 0x00102030;
inline constexpr int EmptyPicture = 0;
inline constexpr int OtherFlatPicture = -1;  // flat like the empty cell, another colour

// Picture numbers of the 209 cells in linear-index order; 0 is the empty cell.
using BoardPictures = std::vector<int>;

// Colour of pixel (x, y) of picture number n (noise seeded by n, so it packs far above 80
// bytes); flat for EmptyPicture and OtherFlatPicture.
std::uint32_t PictureColour(int picture, int x, int y);
// A capture of the given size with the board's pictures in their sample areas.
BitmapObject RenderCapture(const BoardPictures& pictures, int width = CaptureWidth,
                           int height = CaptureHeight);
// A board of pairs: pairCount pairs of pictures 1..kinds at random places, the rest empty.
BoardPictures RandomBoardPictures(unsigned seed, int pairCount, int kinds);
// Installs the capture as screenBitmap, as a capture of the game window would.
void LoadAsScreenBitmap(const BitmapObject& capture);
