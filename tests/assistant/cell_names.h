#pragma once
// Cells named "col,row " in lists that a failed comparison prints readably.

#include <string>

#include "assistant/program_globals.h"

inline std::string CellName(int linearIndex) {
  return std::to_string((linearIndex - 1) % BoardColumns + 1) + "," +
         std::to_string((linearIndex - 1) / BoardColumns + 1) + " ";
}
