#include "assistant/hot_key_feedback.h"

#include "assistant/game_board_reading.h"
#include "assistant/pair_timer.h"
#include "assistant/program_globals.h"

void OnHotKeyFeedback(std::int32_t firedHotKeyId, std::int32_t /*secondValue*/) {
  // The timer starts only once the board has been read.
  FindAndReadGameBoard();
  if (firedHotKeyId == hotKeyId) SetPairTimerPeriod(PairTimerPeriodMs);
}
