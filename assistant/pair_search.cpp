#include "assistant/pair_search.h"

#include "assistant/link_rule.h"
#include "assistant/posted_clicks.h"

bool CollectSameKindTiles(int linearIndex, std::int32_t kind, std::vector<BoardPos>& candidates) {
  bool appended = false;
  for (int row = 1; row <= BoardRows; ++row) {
    for (int col = 1; col <= BoardColumns; ++col) {
      if (LinearIndex(col, row) > linearIndex && BoardCellAt(col, row).kind == kind) {
        candidates.push_back(BoardPos{col, row});
        appended = true;
      }
    }
  }
  return appended;
}

bool ClickFirstLinkablePair() {
  std::vector<BoardPos> candidates;
  for (int row = 1; row <= BoardRows; ++row) {
    for (int col = 1; col <= BoardColumns; ++col) {
      const std::int32_t kind = BoardCellAt(col, row).kind;
      if (kind == 0) continue;
      candidates.clear();
      if (!CollectSameKindTiles(LinearIndex(col, row), kind, candidates)) continue;
      const BoardPos first{col, row};
      for (const BoardPos& second : candidates) {
        if (!CanLink(first, second)) continue;
        ClickTilePair(first, second);
        BoardCellAt(first.col, first.row).kind = 0;
        BoardCellAt(second.col, second.row).kind = 0;
        return true;
      }
    }
  }
  return false;
}
