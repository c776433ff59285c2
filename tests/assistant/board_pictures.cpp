/*
 * Builds synthetic game-window captures for tests. RenderCapture fills the capture with the
 * background colour, then paints each cell's sample area with PictureColour of that cell's picture
 * number. RandomBoardPictures makes the picture lists, and LoadAsScreenBitmap installs a capture
 * as the screen bitmap.
 */
#include "board_pictures.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "assistant/board_capture.h"
#include "assistant/program_globals.h"

std::uint32_t PictureColour(int picture, int x, int y) {
  if (picture == EmptyPicture) return EmptyCellColour;
  if (picture == OtherFlatPicture) return OtherFlatColour;
  // Picture number, x and y are mixed, so each picture is a per-pixel texture rather than a flat
  // fill.
  std::uint32_t mixed = static_cast<std::uint32_t>(picture) * 0x9E3779B1u ^
                        static_cast<std::uint32_t>(x) * 0x85EBCA77u ^ static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  mixed ^= mixed >> 15;
  mixed *= 0x2C1B3C6Du;
  mixed ^= mixed >> 13;
  // Keeps only the low 24 bits, one RGB pixel.
  return mixed & 0x00FFFFFF;
}

BitmapObject RenderCapture(const BoardPictures& pictures, int width, int height) {
  BitmapObject capture;
  BitmapCreate(capture, width, height, BitmapDepth24);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) BitmapSetPixel(capture, x, y, BackgroundColour);
  for (int row = 1; row <= BoardRows; ++row) {
    for (int col = 1; col <= BoardColumns; ++col) {
      // The list is in linear-index order starting at 1, hence the minus one.
      const int picture = pictures.at(static_cast<std::size_t>(LinearIndex(col, row) - 1));
      for (int dy = 0; dy < TileSampleHeight; ++dy)
        for (int dx = 0; dx < TileSampleWidth; ++dx)
          BitmapSetPixel(capture, TileSampleX(col) + dx, TileSampleY(row) + dy, PictureColour(picture, dx, dy));
    }
  }
  return capture;
}

BoardPictures RandomBoardPictures(unsigned seed, int pairCount, int kinds) {
  std::mt19937 random(seed);
  BoardPictures pictures(BoardCellCount, 0);
  for (int pair = 0; pair < pairCount; ++pair) {
    const int picture = 1 + static_cast<int>(random() % static_cast<unsigned>(kinds));
    // Each pair fills two adjacent slots; the shuffle then scatters them, so one seed always gives
    // the same board.
    pictures[static_cast<std::size_t>(2 * pair)] = picture;
    pictures[static_cast<std::size_t>(2 * pair + 1)] = picture;
  }
  std::shuffle(pictures.begin(), pictures.end(), random);
  return pictures;
}

// Goes through BMP bytes, as a real capture reaches the screen bitmap.
void LoadAsScreenBitmap(const BitmapObject& capture) { BitmapLoadBmp(*screenBitmap, BitmapToBmp(capture)); }
