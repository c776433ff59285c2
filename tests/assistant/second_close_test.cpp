// A second close request during the closing sequence's fade is ignored: the handler runs once,
// the window's alpha only falls, the page opens once and the program ends with code 0. The
// sequence ends the process, so a helper program goes through it and the test reads its report.

#include <gtest/gtest.h>

#include <sstream>

#include "child_process.h"
#include "report_values.h"

namespace {

TEST(SecondClose, DuringTheFadeItIsIgnoredAndTheSequenceRunsOnce) {
  const ChildResult child = RunChildProgram(SiblingProgram(L"second_close_helper.exe"), L"");
  ASSERT_TRUE(child.started);
  ASSERT_TRUE(child.finished);
  EXPECT_EQ(child.exitCode, 0u);

  std::istringstream lines(child.output);
  std::string entered, pages, writtenLine, samplesLine, extra;
  std::getline(lines, entered);
  std::getline(lines, pages);
  std::getline(lines, writtenLine);
  std::getline(lines, samplesLine);
  EXPECT_FALSE(std::getline(lines, extra)) << "unexpected: " << extra;  // one exit
  EXPECT_EQ(entered, "handler entered 1");
  EXPECT_EQ(pages, "pages opened 1");

  // What the window showed, sampled while the fade served messages: it only ever fell.
  const std::vector<int> samples = ValuesAfter(samplesLine, "samples");
  ASSERT_GE(samples.size(), 5u) << samplesLine;
  for (std::size_t i = 1; i < samples.size(); ++i)
    EXPECT_LE(samples[i], samples[i - 1]) << "sample " << i << " of " << samplesLine;
  EXPECT_LT(samples.back(), 200) << "sampled past the second request (at alpha 200): " << samplesLine;

  // The sequence wrote 254 down to 0 once, with no restart at the second request.
  std::vector<int> fade;
  for (int alpha = 254; alpha >= 0; --alpha) fade.push_back(alpha);
  EXPECT_EQ(ValuesAfter(writtenLine, "written"), fade);
}

}  // namespace
