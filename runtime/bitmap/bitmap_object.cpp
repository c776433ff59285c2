#include "runtime/bitmap/bitmap_object.h"

#include <algorithm>
#include <new>

#include "runtime/bitmap/bmp_format.h"

namespace {

// Larger sides are refused rather than attempted: no screen or BMP of ours comes near them.
constexpr int MaxBitmapSide = 32768;
constexpr std::uint32_t BmpNoCompression = 0;

bool IsSupportedDepth(int bitDepth) { return bitDepth == BitmapDepth24 || bitDepth == BitmapDepth32; }

bool IsInside(const BitmapObject& bitmap, int x, int y) {
  return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
}

std::size_t PixelIndex(const BitmapObject& bitmap, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x);
}

// A stored BMP pixel is blue, green, red (and an unused byte at 32 bits).
std::uint32_t ColourFromBgr(const std::uint8_t* pixel) {
  return static_cast<std::uint32_t>(pixel[2]) | static_cast<std::uint32_t>(pixel[1]) << 8 |
         static_cast<std::uint32_t>(pixel[0]) << 16;
}

struct BmpLayout {
  int width = 0;
  int height = 0;  // always positive here
  bool topDown = false;
  int bitDepth = 0;
  std::size_t pixelOffset = 0;
  std::size_t stride = 0;
};

// The layout of a BMP file we can read, or false for anything else or anything inconsistent.
bool ReadBmpLayout(const ByteSet& file, BmpLayout& layout) {
  if (file.size() < BmpHeadersSize || file[0] != 'B' || file[1] != 'M') return false;
  const std::uint8_t* bytes = file.data();
  const std::uint32_t pixelOffset = ReadLittleEndian32(bytes + 10);
  const std::uint32_t infoSize = ReadLittleEndian32(bytes + 14);
  const auto width = static_cast<std::int32_t>(ReadLittleEndian32(bytes + 18));
  const auto height = static_cast<std::int32_t>(ReadLittleEndian32(bytes + 22));
  const std::uint16_t planes = ReadLittleEndian16(bytes + 26);
  const std::uint16_t bitDepth = ReadLittleEndian16(bytes + 28);
  const std::uint32_t compression = ReadLittleEndian32(bytes + 30);
  if (infoSize < BmpInfoHeaderSize || infoSize > file.size() - BmpFileHeaderSize) return false;
  if (pixelOffset < BmpFileHeaderSize + infoSize || pixelOffset > file.size()) return false;
  if (planes != 1 || !IsSupportedDepth(bitDepth) || compression != BmpNoCompression) return false;
  if (width < 1 || width > MaxBitmapSide || height == 0 || height < -MaxBitmapSide ||
      height > MaxBitmapSide)
    return false;
  layout.width = width;
  layout.height = height < 0 ? -height : height;
  layout.topDown = height < 0;
  layout.bitDepth = bitDepth;
  layout.pixelOffset = pixelOffset;
  layout.stride = BmpRowStride(width, bitDepth);
  return layout.stride * static_cast<std::size_t>(layout.height) <= file.size() - pixelOffset;
}

}  // namespace

std::unique_ptr<BitmapObject> BitmapConstruct() { return std::make_unique<BitmapObject>(); }

bool BitmapCreate(BitmapObject& bitmap, int width, int height, int bitDepth) {
  if (width < 1 || height < 1 || width > MaxBitmapSide || height > MaxBitmapSide ||
      !IsSupportedDepth(bitDepth)) {
    BitmapDestroy(bitmap);
    return false;
  }
  // The old picture's memory is reused: captures of one window come again and again.
  try {
    bitmap.colours.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    BitmapDestroy(bitmap);
    return false;
  }
  bitmap.width = width;
  bitmap.height = height;
  bitmap.bitDepth = bitDepth;
  return true;
}

bool BitmapLoadBmp(BitmapObject& bitmap, const ByteSet& bmpFile) {
  BmpLayout layout;
  if (!ReadBmpLayout(bmpFile, layout)) {
    BitmapDestroy(bitmap);
    return false;
  }
  if (!BitmapCreate(bitmap, layout.width, layout.height, layout.bitDepth)) return false;
  const std::size_t bytesPerPixel = static_cast<std::size_t>(layout.bitDepth / 8);
  for (int y = 0; y < layout.height; ++y) {
    const int storedRow = layout.topDown ? y : layout.height - 1 - y;
    const std::uint8_t* pixel = bmpFile.data() + layout.pixelOffset +
                                static_cast<std::size_t>(storedRow) * layout.stride;
    std::uint32_t* colour = bitmap.colours.data() + PixelIndex(bitmap, 0, y);
    for (int x = 0; x < layout.width; ++x, pixel += bytesPerPixel) *colour++ = ColourFromBgr(pixel);
  }
  return true;
}

std::uint32_t BitmapGetPixel(const BitmapObject& bitmap, int x, int y) {
  return IsInside(bitmap, x, y) ? bitmap.colours[PixelIndex(bitmap, x, y)] : 0;
}

void BitmapSetPixel(BitmapObject& bitmap, int x, int y, std::uint32_t colour) {
  if (IsInside(bitmap, x, y)) bitmap.colours[PixelIndex(bitmap, x, y)] = colour & 0x00FFFFFF;
}

ByteSet BitmapToBmp(const BitmapObject& bitmap) {
  if (bitmap.bitDepth == 0) return {};
  // Rows bottom-up; padding and the unused fourth byte stay 0.
  ByteSet file = NewBmpFile(bitmap.width, bitmap.height, bitmap.bitDepth);
  if (file.empty()) return {};
  const std::size_t stride = BmpRowStride(bitmap.width, bitmap.bitDepth);
  const std::size_t bytesPerPixel = static_cast<std::size_t>(bitmap.bitDepth / 8);
  for (int y = 0; y < bitmap.height; ++y) {
    std::uint8_t* pixel = file.data() + BmpHeadersSize +
                          static_cast<std::size_t>(bitmap.height - 1 - y) * stride;
    const std::uint32_t* colour = bitmap.colours.data() + PixelIndex(bitmap, 0, y);
    for (int x = 0; x < bitmap.width; ++x, pixel += bytesPerPixel, ++colour) {
      pixel[0] = static_cast<std::uint8_t>(*colour >> 16);
      pixel[1] = static_cast<std::uint8_t>(*colour >> 8);
      pixel[2] = static_cast<std::uint8_t>(*colour);
    }
  }
  return file;
}

int BitmapBitDepth(const BitmapObject& bitmap) { return bitmap.bitDepth; }

int BitmapWidth(const BitmapObject& bitmap) { return bitmap.width; }

int BitmapHeight(const BitmapObject& bitmap) { return bitmap.height; }

void BitmapDestroy(BitmapObject& bitmap) {
  bitmap.width = 0;
  bitmap.height = 0;
  bitmap.bitDepth = 0;
  bitmap.colours.clear();
  bitmap.colours.shrink_to_fit();
}

void BitmapCopyArea(BitmapObject& target, const BitmapObject& source, int sourceX, int sourceY) {
  // Source positions in 64 bits: an offset near either int limit plus a row or column would
  // overflow an int.
  for (int y = 0; y < target.height; ++y) {
    std::uint32_t* row = target.colours.data() + PixelIndex(target, 0, y);
    const std::int64_t fromY = std::int64_t{sourceY} + y;
    if (fromY < 0 || fromY >= source.height) {
      std::fill(row, row + target.width, 0);
      continue;
    }
    for (int x = 0; x < target.width; ++x) {
      const std::int64_t fromX = std::int64_t{sourceX} + x;
      row[x] = (fromX >= 0 && fromX < source.width)
                   ? source.colours[PixelIndex(source, static_cast<int>(fromX), static_cast<int>(fromY))]
                   : 0;
    }
  }
}
