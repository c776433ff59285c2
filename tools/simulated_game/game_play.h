#pragma once
// One game in play: what a click does, and the state a test reads back.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game_board.h"

struct GamePlay {
  GameBoard board{};
  std::optional<GameCell> selected;
  int pairsRemoved = 0;
  int clicks = 0;
  int clicksRejected = 0;  // second clicks that removed nothing: the selection moved instead
  int clicksOnEmpty = 0;   // clicks on an empty cell or beside the board: ignored
  int clicksBesideBoard = 0;  // of those, the ones beside the board, which no cell's click point is
  int clicksOutsideWindow = 0;  // at a point the window did not cover, whatever they hit
  std::vector<std::pair<GameCell, GameCell>> removedPairs;  // in the order removed
  int markers = 0;       // markers posted by another program: each one after the clicks posted before it
  bool holding = false;  // playing nothing until released
};

enum class ClickResult { Ignored, Selected, Removed, Rejected };

// A click on cell (or beside the board when there is none): the first click selects a tile; a
// second one on an equal tile that connects removes both, otherwise the selection moves there.
ClickResult HandleClick(GamePlay& play, std::optional<GameCell> cell);

// Plain "key value" lines, then the board and the removed pairs; running is 0 once the window
// has gone.
std::string FormatState(const GamePlay& play, bool running);
