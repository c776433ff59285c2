#pragma once
// The caption-button picture strip: a 729 x 20 RGBA PNG stored without its 8-byte signature.

#include <cstddef>

extern const unsigned char CaptionSpriteBytes[];
extern const std::size_t CaptionSpriteSize;
