#include "assistant/pair_timer.h"

#include "assistant/main_window.h"

void SetPairTimerPeriod(int periodMs) {
  WriteControlProperty(MainWindow(), pairTimer, FormProperty::TimerPeriod, periodMs);
}
