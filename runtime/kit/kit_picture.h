#pragma once
// A picture decoded by GDI+ from bytes in memory (PNG, JPEG, GIF with its frames, BMP).

#include <memory>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"

struct ComReleaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
using UniqueStream = std::unique_ptr<IStream, ComReleaser>;

class KitPicture {
 public:
  // An empty picture when the bytes cannot be decoded.
  explicit KitPicture(ByteView bytes);
  KitPicture(const KitPicture&) = delete;
  KitPicture& operator=(const KitPicture&) = delete;

  bool IsLoaded() const { return bitmap_ != nullptr; }
  Gdiplus::Bitmap* Get() const { return bitmap_.get(); }
  int Width() const;
  int Height() const;

 private:
  // GDI+ reads some formats lazily, so the stream lives as long as the bitmap.
  UniqueStream stream_;
  std::unique_ptr<Gdiplus::Bitmap> bitmap_;
};
