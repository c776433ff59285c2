/*
 * Finds the game window by title fragment alone, then reads its board from a capture.
 */
#include "assistant/game_board_reading.h"

#include "assistant/board_capture.h"
#include "assistant/program_globals.h"
#include "assistant/window_search.h"

void FindAndReadGameBoard() {
  gameWindow = FindWindowByProcessClassTitle({}, {}, GameTitleFragment);
  CaptureGameBoard();
}
