#pragma once
// The toolkit's process-wide resources, prepared once by InitToolkitModule. GDI+, the font, the
// cursor, the class and the caption picture live until the process ends; the spare variables
// are created and freed by the program's start-up and exit.

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"
#include "toolkit/core/gdiplus_handles.h"
#include "toolkit/core/image_bytes.h"

// A block of variables that no routine reads, kept with its start values.
struct SpareVariables {
  std::array<std::int16_t, 4> shortNumbers{};
  std::array<Text, 2> texts;
  std::array<ByteSet, 3> byteSets;
  std::array<std::vector<std::int32_t>, 11> arrays;
  std::array<std::int32_t, 2> numbers{};
};

extern ULONG_PTR duiGdiplusToken;
extern int duiOsMajorVersion;
extern UniqueGpFont duiDefaultFont;
extern HCURSOR duiDefaultCursor;
extern HICON duiClassIcon;
extern Gdiplus::GpImage* duiCaptionSprite;
// The bytes behind duiCaptionSprite, kept while the picture lives.
extern ImageMemory duiCaptionSpriteMemory;
extern std::unique_ptr<SpareVariables> spareVariables;
