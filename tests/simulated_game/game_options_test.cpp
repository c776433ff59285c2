/*
 * Checks ParseGameOptions, which turns a list of wide-string arguments into a GameOptions value,
 * or into an empty optional plus a non-empty error text when it refuses them. The tests cover
 * every flag with its values, the defaults when no flag is given (an 800 by 600 window and no
 * hold), the mark, release and hold flags, and a table of arguments that must each be refused.
 */
#include <gtest/gtest.h>

#include "game_options.h"

namespace {

TEST(GameOptions, ReadsEveryOption) {
  std::string error;
  // 4000000000 is beyond the int range but fits an unsigned 32-bit seed; 4294967296, one past the
  // 32-bit maximum, is among the refused cases. --pos and --size each take two values, and the
  // first --pos value may be negative.
  const auto options = ParseGameOptions({L"--seed", L"4000000000", L"--pairs", L"104", L"--kinds", L"30",
                                         L"--board", L"Z:\\b.txt", L"--state", L"Z:\\s.txt", L"--pos", L"-5", L"7",
                                         L"--pair-delay-ms", L"25", L"--close-after-pairs", L"3", L"--minimised",
                                         L"--size", L"400", L"150"},
                                        error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->seed, 4000000000u);
  EXPECT_EQ(options->pairs, 104);
  EXPECT_EQ(options->kinds, 30);
  EXPECT_EQ(options->boardFile, L"Z:\\b.txt");
  EXPECT_EQ(options->stateFile, L"Z:\\s.txt");
  EXPECT_EQ(options->left, -5);
  EXPECT_EQ(options->top, 7);
  EXPECT_EQ(options->pairDelayMs, 25);
  EXPECT_EQ(options->closeAfterPairs, 3);
  EXPECT_TRUE(options->minimised);
  // --minimised leaves restore false, so the two flags are separate fields.
  EXPECT_FALSE(options->restore);
  EXPECT_EQ(options->width, 400);
  EXPECT_EQ(options->height, 150);
  // --size sets the width and height without setting resize; only --resize sets that flag, as the
  // last call here shows.
  EXPECT_FALSE(options->resize);
  ASSERT_TRUE(ParseGameOptions({L"--restore"}, error).has_value()) << error;
  EXPECT_TRUE(ParseGameOptions({L"--restore"}, error)->restore);
  const auto resize = ParseGameOptions({L"--resize", L"800", L"600"}, error);
  ASSERT_TRUE(resize.has_value()) << error;
  EXPECT_TRUE(resize->resize);
  EXPECT_EQ(resize->width, 800);
  EXPECT_EQ(resize->height, 600);
}

TEST(GameOptions, WindowFullSizeUnlessToldOtherwise) {
  std::string error;
  const auto options = ParseGameOptions({}, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->width, 800);
  EXPECT_EQ(options->height, 600);
}

TEST(GameOptions, ReadsTheHoldAndTheMessagesToARunningGame) {
  std::string error;
  const auto hold = ParseGameOptions({L"--hold-after-pairs", L"4"}, error);
  ASSERT_TRUE(hold.has_value()) << error;
  EXPECT_EQ(hold->holdAfterPairs, 4);
  EXPECT_FALSE(hold->mark);
  EXPECT_FALSE(hold->release);
  // Without --hold-after-pairs the hold count is 0.
  EXPECT_EQ(ParseGameOptions({}, error)->holdAfterPairs, 0);
  const auto mark = ParseGameOptions({L"--mark"}, error);
  ASSERT_TRUE(mark.has_value()) << error;
  EXPECT_TRUE(mark->mark);
  EXPECT_FALSE(mark->release);
  const auto release = ParseGameOptions({L"--release"}, error);
  ASSERT_TRUE(release.has_value()) << error;
  EXPECT_TRUE(release->release);
  EXPECT_FALSE(release->mark);
}

TEST(GameOptions, RefusesBadArguments) {
  // Each case is refused for one reason. These are a count beyond its bounds (pairs 105 or -1,
  // kinds 0 or 37, hold 105 or -1, a width of 0 or 801, a height of 601), a missing, empty or
  // non-integer value, a two-value flag given only one value, or an unknown flag.
  const std::vector<std::vector<std::wstring>> cases = {
      {L"--pairs", L"105"},   {L"--pairs", L"-1"}, {L"--pairs"},         {L"--kinds", L"0"},
      {L"--kinds", L"37"},    {L"--seed", L"x"},   {L"--seed", L"4294967296"}, {L"--pos", L"10"},
      {L"--frobnicate"},      {L"--state"},        {L"--pair-delay-ms", L"1.5"}, {L"--close-after-pairs", L""},
      {L"--size", L"400"},    {L"--size", L"0", L"100"}, {L"--size", L"801", L"100"}, {L"--size", L"100", L"601"},
      {L"--resize", L"800"},
      {L"--hold-after-pairs"}, {L"--hold-after-pairs", L"105"}, {L"--hold-after-pairs", L"-1"},
  };
  for (const auto& arguments : cases) {
    std::string error;
    // Every case has at least one element, so arguments[0] can name the failing case in the
    // message.
    EXPECT_FALSE(ParseGameOptions(arguments, error).has_value()) << arguments[0];
    EXPECT_FALSE(error.empty()) << arguments[0];
  }
}

}  // namespace
