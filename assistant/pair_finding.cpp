#include "assistant/pair_finding.h"

#include "assistant/pair_search.h"
#include "assistant/pair_timer.h"

void OnPairTimerTick() {
  for (int pass = 0; pass < PassesPerTick; ++pass) ClickNextPair();
}

void ClickNextPair() {
  if (!ClickFirstLinkablePair()) SetPairTimerPeriod(PairTimerStopped);
}
