#pragma once
// Boards drawn as text for pairing tests: one string per row from row 1, one character per
// column from column 1. '.' is an empty cell, 'x' a wall tile that pairs with nothing, any other
// character a tile whose kind is that character. Rows and columns not drawn are empty.

#include <string>
#include <vector>

#include "assistant/program_globals.h"

inline constexpr int WallKindBase = 1000;

inline void SetBoardLayout(const std::vector<std::string>& rows) {
  board.assign(BoardCellCount, BoardCell{});
  for (int row = 1; row <= static_cast<int>(rows.size()) && row <= BoardRows; ++row) {
    const std::string& line = rows[static_cast<std::size_t>(row - 1)];
    for (int col = 1; col <= static_cast<int>(line.size()) && col <= BoardColumns; ++col) {
      const char mark = line[static_cast<std::size_t>(col - 1)];
      BoardCellAt(col, row).kind = mark == '.'   ? 0
                                   : mark == 'x' ? WallKindBase + LinearIndex(col, row)
                                                 : static_cast<unsigned char>(mark);
    }
  }
}
