/*
 * Copies the bytes into movable global memory, wraps that memory in a stream that frees it on
 * release, and decodes a GDI+ bitmap from the stream, keeping it only when decoding succeeds with
 * a nonzero width; Width and Height give 0 otherwise.
 */
#include "runtime/kit/kit_picture.h"

#include <cstring>

KitPicture::KitPicture(ByteView bytes) {
  if (bytes.empty()) return;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!memory) return;
  if (void* target = GlobalLock(memory)) {
    std::memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(memory);
  }
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
    GlobalFree(memory);
    return;
  }
  stream_.reset(stream);
  auto bitmap = std::make_unique<Gdiplus::Bitmap>(stream_.get());
  if (bitmap->GetLastStatus() == Gdiplus::Ok && bitmap->GetWidth() > 0) bitmap_ = std::move(bitmap);
}

int KitPicture::Width() const { return bitmap_ ? static_cast<int>(bitmap_->GetWidth()) : 0; }

int KitPicture::Height() const { return bitmap_ ? static_cast<int>(bitmap_->GetHeight()) : 0; }
