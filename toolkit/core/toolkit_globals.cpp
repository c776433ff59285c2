/*
 * Defines the process-wide values declared in the header, each starting as null, zero or empty.
 */
#include "toolkit/core/toolkit_globals.h"

ULONG_PTR duiGdiplusToken = 0;
int duiOsMajorVersion = 0;
UniqueGpFont duiDefaultFont;
HCURSOR duiDefaultCursor = nullptr;
HICON duiClassIcon = nullptr;
ImageMemory duiCaptionSpriteMemory;
Gdiplus::GpImage* duiCaptionSprite = nullptr;
std::unique_ptr<SpareVariables> spareVariables;
