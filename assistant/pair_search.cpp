#include "assistant/pair_search.h"

#include <algorithm>

#include "assistant/link_rule.h"
#include "assistant/posted_clicks.h"

bool CollectSameKindTiles(int linearIndex, std::int32_t kind, std::vector<BoardPos>& candidates) {
  // Linear indices run in row-major order, so the later cells are the ones after linearIndex.
  bool appended = false;
  for (int index = std::max(linearIndex + 1, 1); index <= BoardCellCount; ++index) {
    if (board[static_cast<std::size_t>(index - 1)].kind != kind) continue;
    candidates.push_back(BoardPos{(index - 1) % BoardColumns + 1, (index - 1) / BoardColumns + 1});
    appended = true;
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
