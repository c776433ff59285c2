#pragma once
// One deflate stream kept for many packings: resetting it gives the same bytes as a fresh
// compress2 at the same level, without setting up its memory again for each source.

#include <zlib.h>

#include "runtime/text.h"

class DeflatePacker {
 public:
  DeflatePacker();
  ~DeflatePacker();
  DeflatePacker(const DeflatePacker&) = delete;
  DeflatePacker& operator=(const DeflatePacker&) = delete;

  // The length of the packed block (header included) that CompressBytes makes of the source,
  // or 0 when the source cannot be packed.
  std::size_t PackedSize(const ByteSet& source);
  // The same bytes as CompressBytes.
  ByteSet Compress(const ByteSet& source);

 private:
  // The zlib stream of the source into out_, or false.
  bool Deflate(const ByteSet& source);

  z_stream stream_{};
  bool ready_ = false;
  ByteSet out_;
};
