#pragma once
// The runtime's timer control: a period in ms that ticks on the form's window while above 0.

#include <windows.h>

struct TimerPeriodUpdate {
  enum Action { Unchanged, Stop, Restart };
  int period;
  Action action;
};

// Writing a period: negative counts as 0; the current period changes nothing; any other value
// stops the running timer, which starts again with the new period when it is above 0.
TimerPeriodUpdate UpdateTimerPeriod(int currentPeriod, int requestedPeriod);

class FormTimer {
 public:
  FormTimer(HWND window, UINT_PTR id) : window_(window), id_(id) {}
  int Period() const { return period_; }
  void WritePeriod(int requestedPeriod);

 private:
  HWND window_;
  UINT_PTR id_;
  int period_ = 0;
};
