#pragma once
// One pass of pairing over the board: the first linkable pair in row-major order is clicked and
// emptied.

#include <cstdint>
#include <vector>

#include "assistant/program_globals.h"

// Appends, in row-major order, every cell after linearIndex whose kind is kind; true when it
// appended any.
bool CollectSameKindTiles(int linearIndex, std::int32_t kind, std::vector<BoardPos>& candidates);
// Clicks the first linkable pair (first cell first in row-major order, then its first linkable
// partner) and marks both cells empty; false when the board has no linkable pair.
bool ClickFirstLinkablePair();
