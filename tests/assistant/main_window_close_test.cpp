// The close of the main window ends the process, so a helper program goes through it and the
// test reads its report.

#include <gtest/gtest.h>

#include <sstream>

#include "child_process.h"
#include "report_values.h"

namespace {

constexpr int FirstFadingAlphaAtLeast = 230;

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
  EXPECT_EQ(destroyedLine, "destroyed at alpha 0");
  EXPECT_EQ(exitLine, "exit routine: window gone=1 board cells=0");

  // A timer kept firing during the fade: messages were dispatched between its steps, and each
  // sample saw the window a little more transparent.
  ASSERT_EQ(samplesLine.rfind("samples:", 0), 0u) << samplesLine;
  std::vector<int> fading;
  for (int alpha : ValuesAfter(samplesLine, "samples"))
    if (alpha < 255) fading.push_back(alpha);
  ASSERT_GE(fading.size(), 5u) << samplesLine;
  // The fade starts at the top: a sample comes within one timer period (10 ms) of the first
  // step, and a step takes a millisecond or more, so the first alpha seen is a few below 254.
  EXPECT_GE(fading.front(), FirstFadingAlphaAtLeast) << samplesLine;
  for (std::size_t i = 1; i < fading.size(); ++i) EXPECT_LE(fading[i], fading[i - 1]) << samplesLine;
  EXPECT_LT(fading.back(), fading.front());
}

}  // namespace
