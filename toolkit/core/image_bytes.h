#pragma once
// GDI+ images decoded from bytes held in memory.

#include <windows.h>
#include <objidl.h>

#include <functional>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"
#include "toolkit/core/rect_f.h"

// The memory behind an image decoded from bytes: GDI+ reads the stream lazily, so the block and
// the stream over it stay alive as long as the image. Released together, after the image.
class ImageMemory {
 public:
  ImageMemory() = default;
  ~ImageMemory() { Release(); }
  ImageMemory(const ImageMemory&) = delete;
  ImageMemory& operator=(const ImageMemory&) = delete;
  ImageMemory(ImageMemory&& other) noexcept;
  ImageMemory& operator=(ImageMemory&& other) noexcept;

  HGLOBAL block() const { return block_; }
  IStream* stream() const { return stream_; }
  explicit operator bool() const { return block_ != nullptr; }
  void Release();

 private:
  friend Gdiplus::GpImage* LoadImageFromBytes(const ByteSet&, ImageMemory&, bool);
  HGLOBAL block_ = nullptr;
  IStream* stream_ = nullptr;
};

inline constexpr unsigned char PngSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// Decodes the bytes (with the PNG signature put in front when asked). On failure the result is
// nullptr and the memory holds nothing.
Gdiplus::GpImage* LoadImageFromBytes(const ByteSet& bytes, ImageMemory& memory,
                                     bool addPngSignature = false);

// Draws in pixels; without a source rectangle the whole image is drawn.
void DrawImageRect(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& destination,
                   const RectF* source = nullptr, Gdiplus::GpImageAttributes* attributes = nullptr);
int GetImageWidth(Gdiplus::GpImage* image);
int GetImageHeight(Gdiplus::GpImage* image);
// Disposes of the image, then of its memory, and clears both.
void DisposeImage(Gdiplus::GpImage*& image, ImageMemory& memory);

// Tests watch who disposes of which image: the watcher, while set on this thread, is told of
// every image DisposeImage disposes of. An empty one stops the watch.
using ImageDisposeWatcher = std::function<void(Gdiplus::GpImage* image)>;
void WatchImageDisposals(ImageDisposeWatcher watcher);
