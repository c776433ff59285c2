#pragma once
// The pair timer 时钟1 of the main window.

inline constexpr int PairTimerPeriodMs = 1;
inline constexpr int PairTimerStopped = 0;

// Period in ms; 0 stops the timer, the current period changes nothing.
void SetPairTimerPeriod(int periodMs);
