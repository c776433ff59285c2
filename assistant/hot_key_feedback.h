#pragma once
// Home pressed: find the game window, read its board, start the pair timer.

#include <cstdint>

void OnHotKeyFeedback(std::int32_t firedHotKeyId, std::int32_t secondValue);
