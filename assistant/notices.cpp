#include "assistant/notices.h"

#include <initializer_list>
#include <string>

#include "assistant/main_window.h"
#include "assistant/maker_values.h"
#include "runtime/form/form_runtime.h"
#include "toolkit/msgbox/dui_message_box.h"

namespace {

constexpr char LineBreak[] = "\r\n";
constexpr std::size_t WelcomeRuleLength = 51;
constexpr std::size_t WelcomeLastRuleLength = 52;
constexpr std::size_t HelpRuleLength = 72;

Text Rule(std::size_t length) { return Text(length, '-'); }

// Lines written in UTF-8 here, joined by CR LF and turned into GBK; no break after the last.
Text JoinLines(std::initializer_list<std::string> lines) {
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += LineBreak;
    joined += line;
  }
  return GbkFromUtf8(joined);
}

std::string FollowUsLine() { return std::string("更多精品辅助敬请关注：") + DownloadHostName; }

void ShowNotice(HWND owner, const Text& text, int iconType) {
  // Everything else keeps the box's defaults: one "确认" button, the default look.
  DuiMessageBoxOptions options;
  options.boxCaption.Give(NoticeCaption());
  options.iconType = iconType;
  DuiMessageBox(owner, text, options);
}

}  // namespace

Text NoticeCaption() { return GbkFromUtf8("Ostrevin软件温馨提示：") + DownloadHostName; }

Text WelcomeNoticeText() {
  return JoinLines({
      std::string("工具说明(反馈QQ") + ContactNumber + ")：",
      FollowUsLine(),
      Rule(WelcomeRuleLength),
      "※切勿恶意使用,建议淡定爆屏!※",
      Rule(WelcomeRuleLength),
      "本工具绝非修改内存等方式进行消除方块",
      "采用的方法为后台找图并且模拟点击的方法！",
      Rule(WelcomeRuleLength),
      "本软件使用完全免费，没有任何后门和恶意代码",
      "由于涉及到QQ密码，请自己做好QQ安全保护，如设置密保",
      "使用软件清除的数据和作者无关，请自己备份",
      "采用此方法不会被QQ游戏检测到，并且不会封号,永久可用！",
      Rule(WelcomeLastRuleLength),
  });
}

Text HelpNoticeText() {
  return JoinLines({
      "操作说明：",
      FollowUsLine(),
      Rule(HelpRuleLength),
      "※切勿恶意使用,建议淡定爆屏!※",
      Rule(HelpRuleLength),
      "按过Home键没反应怎么办?",
      "问题1：请检查您的Home热键是否被占用。",
      "问题2：打开QQ管家，把本工具的整个目录都添加进白名单即可!",
      Rule(HelpRuleLength),
      "按Home键以后消除一了一部分，再按就不消除了",
      "方法1：按的快等原因，秒杀一部分以后会有道具,点换位技能后再按Home即可",
      "方法2：重启本软件，这个方法屡试不爽......",
      Rule(HelpRuleLength),
      "本工具原理就是模拟点击，所以不会出现不能使用的状况,如果有其他问题",
      std::string("请您联系我QQ") + ContactNumber + " 进行反馈！",
      Rule(HelpRuleLength),
  });
}

void ShowWelcomeNotice(HWND owner) { ShowNotice(owner, WelcomeNoticeText(), DuiIconWarning); }

void ShowHelpNotice(HWND owner) { ShowNotice(owner, HelpNoticeText(), DuiIconInformation); }

void OnHelpClicked() { ShowHelpNotice(GetControlHandle(MainWindow(), MainWindowItself)); }
