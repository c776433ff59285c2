/*
 * Decodes GDI+ images from bytes kept in memory and draws, sizes and disposes of them.
 * LoadImageFromBytes copies the bytes into a global block, opens a stream on it and has GDI+
 * decode from the stream. It records both in an ImageMemory, which must outlive the image.
 * DisposeImage frees the image first and the memory after it, and tells an optional per-thread
 * watcher first. Moving an ImageMemory hands over both handles and leaves the source empty.
 */
#include "toolkit/core/image_bytes.h"

#include <cstring>
#include <utility>

ImageMemory::ImageMemory(ImageMemory&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)), stream_(std::exchange(other.stream_, nullptr)) {}

ImageMemory& ImageMemory::operator=(ImageMemory&& other) noexcept {
  // Without this check, a self-move would free the handles and then take back nulls.
  if (this != &other) {
    Release();
    block_ = std::exchange(other.block_, nullptr);
    stream_ = std::exchange(other.stream_, nullptr);
  }
  return *this;
}

void ImageMemory::Release() {
  // The stream goes first, because it reads from the block and was made without the right to free
  // it.
  if (stream_) {
    stream_->Release();
    stream_ = nullptr;
  }
  if (block_) {
    GlobalFree(block_);
    block_ = nullptr;
  }
}

Gdiplus::GpImage* LoadImageFromBytes(const ByteSet& bytes, ImageMemory& memory,
                                     bool addPngSignature) {
  // Anything the memory held before is freed first, so an image decoded from that earlier load
  // must already be disposed of.
  memory.Release();
  const size_t prefix = addPngSignature ? sizeof(PngSignature) : 0;
  // Example: 100 bytes with the signature need 108. No bytes and no signature give 0 and nullptr.
  // No bytes with the signature give a block holding only the signature.
  const size_t size = bytes.size() + prefix;
  if (size == 0) return nullptr;
  memory.block_ = GlobalAlloc(GMEM_FIXED, size);
  if (!memory.block_) return nullptr;
  void* data = GlobalLock(memory.block_);
  if (!data) {
    memory.Release();
    return nullptr;
  }
  auto* target = static_cast<unsigned char*>(data);
  if (prefix) std::memcpy(target, PngSignature, prefix);
  if (!bytes.empty()) std::memcpy(target + prefix, bytes.data(), bytes.size());
  GlobalUnlock(memory.block_);

  // The stream does not free the block: ImageMemory does, after the stream is released.
  if (CreateStreamOnHGlobal(memory.block_, FALSE, &memory.stream_) != S_OK) {
    // The pointer is cleared so Release does not call Release on whatever the failed call left
    // there.
    memory.stream_ = nullptr;
    memory.Release();
    return nullptr;
  }
  Gdiplus::GpImage* image = nullptr;
  if (Gdiplus::DllExports::GdipLoadImageFromStream(memory.stream_, &image) != Gdiplus::Ok || !image) {
    // A failed decode leaves no image, and the block and stream are freed at once.
    memory.Release();
    return nullptr;
  }
  return image;
}

void DrawImageRect(Gdiplus::GpGraphics* graphics, Gdiplus::GpImage* image, const RectF& destination,
                   const RectF* source, Gdiplus::GpImageAttributes* attributes) {
  // Without a source rectangle the image's own size is used; a nullptr image gives 0 x 0. Both
  // rectangles are in pixels.
  RectF whole{0, 0, static_cast<float>(GetImageWidth(image)),
              static_cast<float>(GetImageHeight(image))};
  const RectF& from = source ? *source : whole;
  Gdiplus::DllExports::GdipDrawImageRectRect(graphics, image, destination.x, destination.y,
                                             destination.width, destination.height, from.x, from.y,
                                             from.width, from.height, Gdiplus::UnitPixel,
                                             attributes, nullptr, nullptr);
}

int GetImageWidth(Gdiplus::GpImage* image) {
  UINT width = 0;
  if (!image || Gdiplus::DllExports::GdipGetImageWidth(image, &width) != Gdiplus::Ok) return 0;
  return static_cast<int>(width);
}

int GetImageHeight(Gdiplus::GpImage* image) {
  UINT height = 0;
  if (!image || Gdiplus::DllExports::GdipGetImageHeight(image, &height) != Gdiplus::Ok) return 0;
  return static_cast<int>(height);
}

namespace {

// The watcher is per thread: one set on a thread sees only disposals done on that thread.
thread_local ImageDisposeWatcher imageDisposeWatcher;

}  // namespace

void WatchImageDisposals(ImageDisposeWatcher watcher) { imageDisposeWatcher = std::move(watcher); }

void DisposeImage(Gdiplus::GpImage*& image, ImageMemory& memory) {
  if (image) {
    // The watcher is told while the pointer still names a live image.
    if (imageDisposeWatcher) imageDisposeWatcher(image);
    Gdiplus::DllExports::GdipDisposeImage(image);
    image = nullptr;
  }
  // The memory is released even when there was no image, so a memory left over from a failed load
  // is freed too.
  memory.Release();
}
