#pragma once
// The message box's pictures, whole PNG files with alpha: the 2 x 160 background strip and the
// 200 x 40 icon sprite of five 40 x 40 cells.

#include <cstddef>

extern const unsigned char MessageBoxStripBytes[];
extern const std::size_t MessageBoxStripSize;
extern const unsigned char MessageBoxIconSpriteBytes[];
extern const std::size_t MessageBoxIconSpriteSize;
