/*
 * Applies clicks to a GamePlay and writes it out as text. HandleClick counts each click and keeps
 * at most one selected cell. It clears a pair only when both tiles are equal and CanConnect finds
 * a path. FormatState writes the same counters, the board and the removed pairs in a fixed order.
 */
#include "game_play.h"

ClickResult HandleClick(GamePlay& play, std::optional<GameCell> cell) {
  ++play.clicks;
  // A click beside the board or on an empty cell leaves the selection as it was.
  if (!cell || play.board[static_cast<size_t>(CellIndex(*cell))] == 0) {
    ++play.clicksOnEmpty;
    if (!cell) ++play.clicksBesideBoard;
    return ClickResult::Ignored;
  }
  if (!play.selected) {
    play.selected = cell;
    return ClickResult::Selected;
  }
  const GameCell first = *play.selected;
  int& firstKind = play.board[static_cast<size_t>(CellIndex(first))];
  int& secondKind = play.board[static_cast<size_t>(CellIndex(*cell))];
  // Clicking the selected tile again falls through to Rejected and keeps it selected. A different
  // kind, or no path, moves the selection to the new tile.
  if (first != *cell && firstKind == secondKind && CanConnect(play.board, first, *cell)) {
    firstKind = 0;
    secondKind = 0;
    play.selected.reset();
    ++play.pairsRemoved;
    // Each entry records the selected tile first, then the tile that completed the pair.
    play.removedPairs.emplace_back(first, *cell);
    return ClickResult::Removed;
  }
  ++play.clicksRejected;
  play.selected = cell;
  return ClickResult::Rejected;
}

std::string FormatState(const GamePlay& play, bool running) {
  std::string text;
  auto line = [&text](const char* key, int value) {
    text += key;
    text += ' ';
    text += std::to_string(value);
    text += '\n';
  };
  line("running", running ? 1 : 0);
  line("tiles_left", TilesLeft(play.board));
  line("pairs_removed", play.pairsRemoved);
  line("clicks", play.clicks);
  line("clicks_rejected", play.clicksRejected);
  line("clicks_on_empty", play.clicksOnEmpty);
  line("clicks_beside_board", play.clicksBesideBoard);
  line("clicks_outside_window", play.clicksOutsideWindow);
  line("markers", play.markers);
  line("holding", play.holding ? 1 : 0);
  // "0 0" can never be a real cell, because columns and rows start at 1.
  text += "selected " + (play.selected ? std::to_string(play.selected->col) + ' ' + std::to_string(play.selected->row)
                                       : std::string("0 0")) + '\n';
  text += "board\n" + FormatBoard(play.board);
  // The count comes before the list, so a reader knows how many lines follow.
  line("removed", static_cast<int>(play.removedPairs.size()));
  for (const auto& [first, second] : play.removedPairs) {
    text += std::to_string(first.col) + ' ' + std::to_string(first.row) + ' ' + std::to_string(second.col) + ' ' +
            std::to_string(second.row) + '\n';
  }
  return text;
}
