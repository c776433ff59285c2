// The close of the main window ends the process, so a helper program goes through it and the
// test reads its report.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"

namespace {

TEST(MainWindowClose, FadesToZeroWithEventsBetweenStepsThenRunsTheExitRoutineOnce) {
  const ChildResult child = RunChildProgram(SiblingProgram(L"main_window_close_helper.exe"), L"");
  ASSERT_TRUE(child.started);
  ASSERT_TRUE(child.finished);
  EXPECT_EQ(child.exitCode, 0u);

  std::istringstream lines(child.output);
  std::string samplesLine, destroyedLine, exitLine, extra;
  std::getline(lines, samplesLine);
  std::getline(lines, destroyedLine);
  std::getline(lines, exitLine);
  EXPECT_FALSE(std::getline(lines, extra)) << "unexpected: " << extra;  // the exit routine ran once
  EXPECT_EQ(exitLine, "exit routine: window gone=1 board cells=0");

  // "destroyed at alpha A after T ms"
  int destroyedAlpha = -1;
  double destroyedAt = 0;
  ASSERT_EQ(std::sscanf(destroyedLine.c_str(), "destroyed at alpha %d after %lf ms", &destroyedAlpha, &destroyedAt), 2)
      << destroyedLine;
  EXPECT_EQ(destroyedAlpha, 0);

  // A timer kept firing during the fade: messages were dispatched between its steps, and each
  // sample saw the window a little more transparent.
  ASSERT_EQ(samplesLine.rfind("samples:", 0), 0u) << samplesLine;
  std::istringstream values(samplesLine.substr(8));
  std::vector<std::pair<double, int>> fading;  // (ms, alpha) of the samples below 255
  for (std::string sample; values >> sample;) {
    double ms = 0;
    int alpha = 0;
    ASSERT_EQ(std::sscanf(sample.c_str(), "%lf:%d", &ms, &alpha), 2) << sample;
    if (alpha < 255) fading.emplace_back(ms, alpha);
  }
  ASSERT_GE(fading.size(), 5u) << samplesLine;
  for (std::size_t i = 1; i < fading.size(); ++i) EXPECT_LE(fading[i].second, fading[i - 1].second) << samplesLine;
  EXPECT_LT(fading.back().second, fading.front().second);
  // Each step sleeps 2 ms: from the first alpha seen below 255 down to 0 takes at least that
  // many steps' sleeps (1.5 ms a step leaves room for a coarse clock).
  const auto [firstMs, firstAlpha] = fading.front();
  EXPECT_GE(destroyedAt - firstMs, 1.5 * firstAlpha) << samplesLine;
}

}  // namespace
