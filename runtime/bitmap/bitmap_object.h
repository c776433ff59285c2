#pragma once
// The bitmap object: a picture of a given width, height and bit depth whose pixels are read and
// written one by one from the top left, loaded from and exported to BMP file bytes.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/text.h"

// The members are the bitmap routines' business; callers use only the routines below.
class BitmapObject {
 public:
  int width = 0;
  int height = 0;
  int bitDepth = 0;                    // 0: no picture; else 24 or 32
  std::vector<std::uint32_t> colours;  // 0x00BBGGRR, rows top-down
};

// Bit depths a picture can have: BMP files without a colour table.
inline constexpr int BitmapDepth24 = 24;
inline constexpr int BitmapDepth32 = 32;

// A new object without a picture.
std::unique_ptr<BitmapObject> BitmapConstruct();
// A new picture (pixel memory all 0) replaces the old one; false when it cannot be made.
bool BitmapCreate(BitmapObject& bitmap, int width, int height, int bitDepth);
// The picture becomes the BMP's; empty or malformed bytes leave the object without a picture.
bool BitmapLoadBmp(BitmapObject& bitmap, const ByteSet& bmpFile);
// Colour 0x00BBGGRR of pixel (x, y); 0 outside the picture or without one.
std::uint32_t BitmapGetPixel(const BitmapObject& bitmap, int x, int y);
// Outside the picture nothing changes.
void BitmapSetPixel(BitmapObject& bitmap, int x, int y, std::uint32_t colour);
// The picture as BMP file bytes; empty without a picture.
ByteSet BitmapToBmp(const BitmapObject& bitmap);
// 0 without a picture.
int BitmapBitDepth(const BitmapObject& bitmap);
// The picture's size in pixels; 0 without a picture.
int BitmapWidth(const BitmapObject& bitmap);
int BitmapHeight(const BitmapObject& bitmap);
// Frees the picture; the object stays usable and has none.
void BitmapDestroy(BitmapObject& bitmap);

// Copies the target's whole picture from the source, its pixel (0, 0) from the source's
// (sourceX, sourceY): the same as BitmapGetPixel/BitmapSetPixel for every target pixel, a row
// at a time. Pixels outside the source read 0.
void BitmapCopyArea(BitmapObject& target, const BitmapObject& source, int sourceX, int sourceY);
