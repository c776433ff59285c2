#pragma once
// The main window: its stored definition and the handlers that belong to the window itself.

#include <cstdint>

#include "runtime/form/form_runtime.h"

// The main window's controls, by their index in its definition (definition order).
enum MainWindowControl : FormControlIndex {
  MainWindowItself = FormWindowItself,
  LabelEx2 = 1,        // 标签EX2
  ChoiceBoxEx1,        // 选择框EX1
  hotKeyLabel,         // 标签1
  pairTimer,           // 时钟1
  LabelEx1,            // 标签EX1
  musicCheckBox,       // 选择框EX3
  PictureEx1,          // 图片框EX1
  helpButton,          // 超级按钮EX1
  GroupBoxEx2,         // 分组框EX2
  EditBoxEx1,          // 编辑框EX1
  GroupBoxEx1,         // 分组框EX1
  WindowEx1,           // 窗口EX1
};

const FormDefinition& MainWindowDefinition();
// The loaded main window; valid from its created event until the program ends.
FormWindow& MainWindow();
// Called by the window's created event, before anything else uses MainWindow().
void AttachMainWindow(FormWindow& window);

void OnMainWindowCreated();
void OnMainWindowClosing();
void OnMusicBoxClicked();
