/*
 * Builds the main window's definition once and returns the same object thereafter. Control makes
 * each control, converting its UTF-8 name and text to GBK. Each control then gets its handlers and
 * resources and is appended in the order that the MainWindowControl indices number. The window's
 * created and can-close events, the label's hot-key feedback, the timer's tick and the clicks all
 * route to handlers in the other assistant files.
 */
#include "assistant/main_window.h"

#include <string>

#include "assistant/hot_key_feedback.h"
#include "assistant/maker_values.h"
#include "assistant/notices.h"
#include "assistant/pair_finding.h"
#include "runtime/form/form_definition.h"
#include "runtime/form/module_resource.h"

namespace {

FormControlDefinition Control(const char* name, FormControlKind kind, FormControlIndex parent, FormPlace place,
                              const std::string& text = {}) {
  FormControlDefinition control;
  // Names and texts are written here in UTF-8 and stored as GBK.
  control.name = GbkFromUtf8(name);
  control.kind = kind;
  control.parent = parent;
  control.place = place;
  control.text = GbkFromUtf8(text);
  return control;
}

Text DescriptionText() {
  return GbkFromUtf8(
      " ·   本软件绝非外挂！而是通过软件自动视图以后后台模拟点击的，不会检测非法不会封号!\r\n"
      " ·  进入游戏后 按【Home键】可以体验全屏秒杀效果\r\n"
      "After entering the game press the \"Home button\" can experience the full screen\n");
}

FormDefinition BuildMainWindowDefinition() {
  using enum FormControlKind;
  FormDefinition definition;
  definition.place = FormPlace{50, 50, 400, 249};
  definition.music = LoadModuleResource(L"MAIN_MUSIC");
  definition.musicPlayMode = MusicLoop;
  definition.onCreated = [](FormWindow& window) {
    // Attaching must come first: OnMainWindowCreated calls MainWindow(), which dereferences the
    // pointer stored by AttachMainWindow.
    AttachMainWindow(window);
    OnMainWindowCreated();
  };
  // The handler ends the program, so the runtime's own close never runs.
  definition.onCanClose = [] {
    OnMainWindowClosing();
    return true;
  };

  auto& controls = definition.controls;
  // Controls are pushed in MainWindowControl order, starting at index 1. Moving a push renumbers
  // every later control, and the enum would then name the wrong control.
  controls.push_back(Control("标签EX2", LabelEx, MainWindowItself, {203, 144, 120, 16}, "Ostrevin工作室官方网"));
  controls.push_back(Control("选择框EX1", ChoiceboxEx, GroupBoxEx1, {103, 181, 270, 16},
                             "进入游戏后 按【Home键】可以体验全屏秒杀"));

  FormControlDefinition hotKeyLabel = Control("标签1", Label, GroupBoxEx1, {134, 210, 72, 48});
  // The hot key is registered against this label's handle, so its notices arrive here. Every
  // feedback reads the board, and only the Home key's id starts the pair timer.
  hotKeyLabel.onFeedback = [](std::int32_t firedHotKeyId, std::int32_t secondValue) -> LRESULT {
    OnHotKeyFeedback(firedHotKeyId, secondValue);
    return 0;
  };
  controls.push_back(hotKeyLabel);

  FormControlDefinition pairTimer = Control("时钟1", Timer, GroupBoxEx1, {270, 18, 40, 40});
  // A period of 0 keeps the timer idle until a Home press sets PairTimerPeriodMs.
  pairTimer.timerPeriodMs = 0;
  pairTimer.onTick = OnPairTimerTick;
  controls.push_back(pairTimer);

  controls.push_back(Control("标签EX1", LabelEx, GroupBoxEx1, {9, 114, 168, 16},
                             std::string("友情链接：") + DownloadHostName));

  FormControlDefinition musicCheckBox = Control("选择框EX3", ChoiceboxEx, GroupBoxEx1, {14, 180, 75, 16}, "关闭音乐");
  musicCheckBox.onClick = OnMusicBoxClicked;
  controls.push_back(musicCheckBox);

  FormControlDefinition picture = Control("图片框EX1", PictureEx, GroupBoxEx1, {318, 103, 46, 24});
  picture.picture = LoadModuleResource(L"TILES_ANIMATION");
  controls.push_back(picture);

  FormControlDefinition helpButton = Control("超级按钮EX1", SuperbuttonEx, MainWindowItself, {257, 172, 124, 29}, "详细说明");
  helpButton.picture = LoadModuleResource(L"HELP_ICON");
  helpButton.onClick = OnHelpClicked;
  controls.push_back(helpButton);

  controls.push_back(Control("分组框EX2", MinutesboxEx, MainWindowItself, {21, 166, 224, 34},
                             std::string("有问题咨询OstrevinQQ:") + ContactNumber));

  FormControlDefinition description = Control("编辑框EX1", EditboxEx, GroupBoxEx1, {9, 34, 360, 99});
  description.text = DescriptionText();
  controls.push_back(description);

  // Defined after the controls it parents, which already name it by its index.
  controls.push_back(Control("分组框EX1", MinutesboxEx, MainWindowItself, {10, 30, 379, 202}, "秒杀说明："));

  // The "机甲窗口" skin: a steel plate with its title-bar buttons.
  FormControlDefinition frame = Control("窗口EX1", WindowEx, MainWindowItself, {0, 0, 60, 60}, "Tilmarq");
  frame.skin = FrameSkin{LoadModuleResource(L"FRAME_SKIN"), LoadModuleResource(L"FRAME_CLOSE_BUTTON"),
                         LoadModuleResource(L"FRAME_MINIMIZE_BUTTON")};
  controls.push_back(frame);
  return definition;
}

}  // namespace

const FormDefinition& MainWindowDefinition() {
  // Built on the first call and kept for the rest of the program; later calls return the same
  // object.
  static const FormDefinition definition = BuildMainWindowDefinition();
  return definition;
}
