// The two notices: their caption and texts, and the welcome notice as the message box shows it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/maker_values.h"
#include "assistant/notices.h"
#include "tests/assistant/notice_closer.h"
#include "toolkit/startup/toolkit_startup.h"

namespace {

std::vector<Text> LinesOf(const Text& text) {
  std::vector<Text> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find("\r\n"); at != Text::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(Notices, BothCarryTheSameCaptionNamingTheDownloadSite) {
  EXPECT_EQ(NoticeCaption(), GbkFromUtf8("Ostrevin软件温馨提示：") + DownloadHostName);
}

TEST(Notices, TextsAreGbkLinesJoinedByCrLfWithoutAClosingBreak) {
  const struct {
    const char* name;
    Text text;
    std::size_t lines;
    std::vector<std::pair<std::size_t, std::size_t>> rules;  // line number, hyphens
  } cases[] = {
      {"welcome", WelcomeNoticeText(), 13, {{3, 51}, {5, 51}, {8, 51}, {13, 52}}},
      {"help", HelpNoticeText(), 16, {{3, 72}, {5, 72}, {9, 72}, {13, 72}, {16, 72}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Text> lines = LinesOf(c.text);
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_NE(c.text.substr(c.text.size() - 2), "\r\n");
    for (const Text& line : lines) EXPECT_EQ(line.find('\n'), Text::npos) << "a lone line feed";
    for (const auto& [number, hyphens] : c.rules) EXPECT_EQ(lines[number - 1], Text(hyphens, '-')) << number;
    EXPECT_EQ(lines[1], GbkFromUtf8("更多精品辅助敬请关注：") + DownloadHostName);
    EXPECT_EQ(lines[3], GbkFromUtf8("※切勿恶意使用,建议淡定爆屏!※"));
  }
}

TEST(Notices, TheirOwnLinesAndTheMakersNumber) {
  const std::vector<Text> welcome = LinesOf(WelcomeNoticeText());
  EXPECT_EQ(welcome[0], GbkFromUtf8("工具说明(反馈QQ") + ContactNumber + GbkFromUtf8(")："));
  EXPECT_EQ(welcome[5], GbkFromUtf8("本工具绝非修改内存等方式进行消除方块"));
  EXPECT_EQ(welcome[11], GbkFromUtf8("采用此方法不会被QQ游戏检测到，并且不会封号,永久可用！"));

  const std::vector<Text> help = LinesOf(HelpNoticeText());
  EXPECT_EQ(help[0], GbkFromUtf8("操作说明："));
  EXPECT_EQ(help[10], GbkFromUtf8("方法1：按的快等原因，秒杀一部分以后会有道具,点换位技能后再按Home即可"));
  EXPECT_EQ(help[11], GbkFromUtf8("方法2：重启本软件，这个方法屡试不爽......"));
  EXPECT_EQ(help[14], GbkFromUtf8("请您联系我QQ") + ContactNumber + GbkFromUtf8(" 进行反馈！"));
}

TEST(Notices, TheWelcomeNoticeIsAWarningBoxWithOneConfirmButtonOwnedByItsWindow) {
  ASSERT_EQ(InitToolkitModule(), 0);
  const HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  NoticeCloser closer;
  ShowWelcomeNotice(owner);
  ASSERT_EQ(closer.seen().size(), 1u) << "returns only once its notice was closed";
  const SeenNotice& notice = closer.seen()[0];
  EXPECT_FALSE(IsWindow(notice.window));
  EXPECT_EQ(notice.owner, owner);
  EXPECT_EQ(notice.caption, NoticeCaption());
  EXPECT_EQ(notice.text, WelcomeNoticeText());
  EXPECT_EQ(notice.iconType, 48);
  EXPECT_EQ(notice.buttons, std::vector<Text>{GbkFromUtf8("确认")});
  DestroyWindow(owner);
}

}  // namespace
