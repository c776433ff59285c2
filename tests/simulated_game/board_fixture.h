#pragma once
// Boards drawn as text for the tests: '#' a blocking tile, '.' empty, letters tiles of kinds.

#include <string>
#include <vector>

#include "game_board.h"

inline constexpr int WallKind = GamePictureCount;

// rows are laid from board row `top` at column 1; every cell not drawn holds a wall.
inline GameBoard DrawnBoard(int top, const std::vector<std::string>& rows) {
  GameBoard board;
  board.fill(WallKind);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const char mark = rows[r][c];
      const int kind = mark == '.' ? 0 : mark == '#' ? WallKind : mark - 'A' + 1;
      board[static_cast<size_t>(CellIndex({static_cast<int>(c) + 1, top + static_cast<int>(r)}))] = kind;
    }
  }
  return board;
}

// The first cell drawn with `mark`, row by row.
inline GameCell FindMark(int top, const std::vector<std::string>& rows, char mark, int skip = 0) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] == mark && skip-- == 0) return {static_cast<int>(c) + 1, top + static_cast<int>(r)};
    }
  }
  return {};
}
