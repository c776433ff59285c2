/*
 * Applies a period written to a timer control: UpdateTimerPeriod chooses the action and
 * WritePeriod carries it out on the window's timer with this control's id.
 */
#include "runtime/form/form_timer.h"

TimerPeriodUpdate UpdateTimerPeriod(int currentPeriod, int requestedPeriod) {
  const int period = requestedPeriod < 0 ? 0 : requestedPeriod;
  if (period == currentPeriod) return {currentPeriod, TimerPeriodUpdate::Unchanged};
  return {period, period > 0 ? TimerPeriodUpdate::Restart : TimerPeriodUpdate::Stop};
}

void FormTimer::WritePeriod(int requestedPeriod) {
  const TimerPeriodUpdate update = UpdateTimerPeriod(period_, requestedPeriod);
  if (update.action == TimerPeriodUpdate::Unchanged) return;
  // Both Stop and Restart begin by killing the running timer.
  KillTimer(window_, id_);
  period_ = update.period;
  if (update.action == TimerPeriodUpdate::Restart) SetTimer(window_, id_, static_cast<UINT>(period_), nullptr);
}
