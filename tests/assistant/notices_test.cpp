// The two notices: their caption and texts, and the welcome notice as the message box shows it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistant/maker_values.h"
#include "assistant/notices.h"
#include "tests/assistant/notice_closer.h"
#include "toolkit/core/toolkit_startup.h"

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

Text Hyphens(std::size_t count) { return Text(count, '-'); }

// The texts line by line as the user is to read them; the host name and the contact number are
// this program's own choice.
std::vector<Text> WelcomeLines() {
  return {GbkFromUtf8("工具说明(反馈QQ") + ContactNumber + GbkFromUtf8(")："),
          GbkFromUtf8("更多精品辅助敬请关注：") + DownloadHostName,
          Hyphens(51),
          GbkFromUtf8("※切勿恶意使用,建议淡定爆屏!※"),
          Hyphens(51),
          GbkFromUtf8("本工具绝非修改内存等方式进行消除方块"),
          GbkFromUtf8("采用的方法为后台找图并且模拟点击的方法！"),
          Hyphens(51),
          GbkFromUtf8("本软件使用完全免费，没有任何后门和恶意代码"),
          GbkFromUtf8("由于涉及到QQ密码，请自己做好QQ安全保护，如设置密保"),
          GbkFromUtf8("使用软件清除的数据和作者无关，请自己备份"),
          GbkFromUtf8("采用此方法不会被QQ游戏检测到，并且不会封号,永久可用！"),
          Hyphens(52)};
}

std::vector<Text> HelpLines() {
  return {GbkFromUtf8("操作说明："),
          GbkFromUtf8("更多精品辅助敬请关注：") + DownloadHostName,
          Hyphens(72),
          GbkFromUtf8("※切勿恶意使用,建议淡定爆屏!※"),
          Hyphens(72),
          GbkFromUtf8("按过Home键没反应怎么办?"),
          GbkFromUtf8("问题1：请检查您的Home热键是否被占用。"),
          GbkFromUtf8("问题2：打开QQ管家，把本工具的整个目录都添加进白名单即可!"),
          Hyphens(72),
          GbkFromUtf8("按Home键以后消除一了一部分，再按就不消除了"),
          GbkFromUtf8("方法1：按的快等原因，秒杀一部分以后会有道具,点换位技能后再按Home即可"),
          GbkFromUtf8("方法2：重启本软件，这个方法屡试不爽......"),
          Hyphens(72),
          GbkFromUtf8("本工具原理就是模拟点击，所以不会出现不能使用的状况,如果有其他问题"),
          GbkFromUtf8("请您联系我QQ") + ContactNumber + GbkFromUtf8(" 进行反馈！"),
          Hyphens(72)};
}

TEST(Notices, TextsAreTheirLinesJoinedByCrLfWithoutAClosingBreak) {
  const struct {
    const char* name;
    Text text;
    std::vector<Text> lines;
  } cases[] = {
      {"welcome", WelcomeNoticeText(), WelcomeLines()},
      {"help", HelpNoticeText(), HelpLines()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Text> lines = LinesOf(c.text);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]) << "line " << i + 1;
    EXPECT_NE(c.text.substr(c.text.size() - 2), "\r\n");
    for (const Text& line : lines) EXPECT_EQ(line.find('\n'), Text::npos) << "a lone line feed";
  }
}

TEST(Notices, TheMakersValuesAreFilledIn) {
  EXPECT_FALSE(Text(DownloadHostName).empty());
  const Text number = ContactNumber;
  ASSERT_FALSE(number.empty());
  EXPECT_EQ(number.find_first_not_of("0123456789"), Text::npos) << "an account number";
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
