#include "assistant/link_rule.h"

namespace {

// Walks stay inside the board, so the cells are read without the checked accessor: the link
// rule reads thousands of them per pass.
bool IsOccupied(int col, int row) { return board[static_cast<std::size_t>(LinearIndex(col, row) - 1)].kind != 0; }

bool OnBoard(const BoardPos& cell) {
  return cell.col >= 1 && cell.col <= BoardColumns && cell.row >= 1 && cell.row <= BoardRows;
}

bool SameCell(const BoardPos& a, const BoardPos& b) { return a.col == b.col && a.row == b.row; }

int StepToward(int from, int to) { return to > from ? 1 : -1; }

// The first occupied cell of a walk from the start (not examined) in one direction is target.
bool FirstOccupiedIs(const BoardPos& start, int colStep, int rowStep, const BoardPos& target) {
  for (BoardPos at{start.col + colStep, start.row + rowStep}; OnBoard(at); at.col += colStep, at.row += rowStep) {
    if (IsOccupied(at.col, at.row)) return SameCell(at, target);
  }
  return false;
}

// A leg of a one-turn path, from a cell (not examined) to its corner (examined) along a row or
// a column: clear when it examines at least one cell and all it examines are empty.
bool LegClear(const BoardPos& from, const BoardPos& corner) {
  if (SameCell(from, corner)) return false;
  const int colStep = from.col == corner.col ? 0 : StepToward(from.col, corner.col);
  const int rowStep = from.row == corner.row ? 0 : StepToward(from.row, corner.row);
  BoardPos at = from;
  do {
    at.col += colStep;
    at.row += rowStep;
    if (IsOccupied(at.col, at.row)) return false;
  } while (!SameCell(at, corner));
  return true;
}

}  // namespace

bool CanLink(const BoardPos& first, const BoardPos& second) {
  return CanLinkStraight(first, second) || CanLinkOneTurn(first, second) || CanLinkTwoTurns(first, second);
}

bool CanLinkStraight(const BoardPos& first, const BoardPos& second) {
  // A cell has no direction toward itself.
  if (SameCell(first, second) || !OnBoard(first) || !OnBoard(second)) return false;
  if (first.row == second.row && FirstOccupiedIs(first, StepToward(first.col, second.col), 0, second))
    return true;
  if (first.col == second.col && FirstOccupiedIs(first, 0, StepToward(first.row, second.row), second))
    return true;
  return false;
}

bool CanLinkOneTurn(const BoardPos& first, const BoardPos& second) {
  if (!OnBoard(first) || !OnBoard(second)) return false;
  const BoardPos cornerOnFirstRow{second.col, first.row};
  const BoardPos cornerOnSecondRow{first.col, second.row};
  const bool leg1 = LegClear(first, cornerOnFirstRow);
  const bool leg2 = LegClear(second, cornerOnSecondRow);
  const bool leg3 = LegClear(first, cornerOnSecondRow);
  const bool leg4 = LegClear(second, cornerOnFirstRow);
  return (leg1 && leg4) || (leg2 && leg3);
}

bool CanLinkTwoTurns(const BoardPos& first, const BoardPos& second) {
  if (!OnBoard(first) || !OnBoard(second)) return false;
  struct Direction {
    int colStep;
    int rowStep;
  };
  constexpr Direction Walks[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // down, up, right, left
  for (const Direction& walk : Walks) {
    for (BoardPos at{second.col + walk.colStep, second.row + walk.rowStep}; OnBoard(at);
         at.col += walk.colStep, at.row += walk.rowStep) {
      if (IsOccupied(at.col, at.row)) break;
      if (CanLinkOneTurn(first, at)) return true;
    }
  }
  return false;
}
