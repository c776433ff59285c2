#include "assistant/main_window_closing.h"

#include "assistant/maker_values.h"

void RunClosingSequence(HWND window, const ClosingServices& services) {
  // Alphas 254 down to 0: the window ends fully transparent. Timers, hot keys and clicks keep
  // being served between the steps.
  for (int step = 1; step <= FadeSteps; ++step) {
    services.setWindowAlpha(window, FadeSteps - step);
    services.sleepMs(FadeStepSleepMs);
    services.processEvents();
  }
  services.openWebPage(ExitWebAddress);
  services.endProgram(0);
}
