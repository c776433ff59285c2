#pragma once
// The popup menu's check mark: a complete 20 x 20 RGBA PNG file.

#include <cstddef>

extern const unsigned char CheckMarkBytes[];
extern const std::size_t CheckMarkSize;
