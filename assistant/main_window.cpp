#include "assistant/main_window.h"

#include "assistant/main_window_closing.h"
#include "assistant/notices.h"
#include "assistant/program_globals.h"
#include "runtime/desktop/desktop.h"
#include "runtime/form/form_window.h"
#include "runtime/hotkey/notifying_hot_key.h"

namespace {

// Where the window stands once it is ready; its definition places it at (50, 50) until then.
constexpr int ReadyWindowLeft = 20;
constexpr int ReadyWindowTop = 20;
constexpr UINT HomeKeyModifiers = 0;

FormWindow* mainWindow = nullptr;

}  // namespace

void AttachMainWindow(FormWindow& window) { mainWindow = &window; }

FormWindow& MainWindow() { return *mainWindow; }

void OnMainWindowCreated() {
  FormWindow& window = MainWindow();
  // The window moves and takes Home only once the welcome notice has been closed.
  ShowWelcomeNotice(GetControlHandle(window, MainWindowItself));
  WriteControlProperty(window, MainWindowItself, FormProperty::WindowLeft, ReadyWindowLeft);
  WriteControlProperty(window, MainWindowItself, FormProperty::WindowTop, ReadyWindowTop);
  hotKeyId = RegisterNotifyingHotKey(GetControlHandle(window, MainWindowItself),
                                     GetControlHandle(window, hotKeyLabel), HomeKeyModifiers, VK_HOME);
}

void OnMusicBoxClicked() {
  // Ticked or unticked, the music goes off and stays off.
  WriteControlProperty(MainWindow(), MainWindowItself, FormProperty::MusicPlayMode, MusicOff);
}

void OnMainWindowClosing() {
  const ClosingServices services{SetWindowAlpha, SleepMs, ProcessEvents, OpenWebPage,
                                 [](int exitCode) { EndProgram(exitCode); }};
  RunClosingSequence(GetControlHandle(MainWindow(), MainWindowItself), services);
}
