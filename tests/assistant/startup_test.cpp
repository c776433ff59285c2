// Start-up order, the globals' start values and release, the close sequence and the main
// window's definition data: no window on screen.

#include <gtest/gtest.h>

#include <string>

#include "assistant/main_window.h"
#include "assistant/main_window_closing.h"
#include "assistant/maker_values.h"
#include "assistant/program_entry.h"
#include "assistant/program_globals.h"
#include "runtime/desktop/desktop.h"
#include "runtime/form/form_definition.h"
#include "runtime/music/wave_sound.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/startup/toolkit_startup.h"
#include "toolkit/menu/dui_popup_menu.h"

namespace {

// Each Record step appends its name here so the first ProgramEntry test can compare the order of
// calls. The log is never cleared, so the expected list holds only if RunProgramEntry runs these
// recorders once in this process.
std::vector<std::string> startupLog;
// Keeps the routine handed to the register step, so the test can tell registering it from running
// it.
void (*registeredExitRoutine)() = nullptr;

void RecordInitRuntime() { startupLog.push_back("InitRuntime"); }
void RecordInitGlobals() { startupLog.push_back("InitProgramGlobals"); }
void RecordRegisterExit(void (*routine)()) {
  startupLog.push_back("RegisterExitRoutine");
  registeredExitRoutine = routine;
}
void RecordExitRoutine() { startupLog.push_back("exit routine"); }
constexpr std::int32_t FailedInitialiser = 7;
std::int32_t RecordFirstModule() {
  startupLog.push_back("first module");
  return FailedInitialiser;
}
std::int32_t RecordSecondModule() {
  startupLog.push_back("second module");
  return 0;
}
void RecordLoad() { startupLog.push_back("load main window"); }
void RecordLoop() { startupLog.push_back("message loop"); }

// The first initialiser reports a failure: its result is not looked at, start-up goes on and
// ends with 0 all the same.
TEST(ProgramEntry, RunsItsStepsInOrderWithEveryInitialiserBeforeTheWindow) {
  // Built in aggregate order, so each recorder lands in the step field at its position. The
  // expected log below then shows which field RunProgramEntry calls, and when.
  const ProgramEntrySteps steps{RecordInitRuntime, RecordInitGlobals, RecordRegisterExit, RecordExitRoutine,
                                {RecordFirstModule, RecordSecondModule}, RecordLoad, RecordLoop};
  EXPECT_EQ(RunProgramEntry(steps), 0);
  const std::vector<std::string> expected = {"InitRuntime", "InitProgramGlobals", "RegisterExitRoutine",
                                             "first module", "second module", "load main window",
                                             "message loop"};
  EXPECT_EQ(startupLog, expected);
  EXPECT_EQ(registeredExitRoutine, &RecordExitRoutine);  // registered, not run
}

TEST(ProgramEntry, TheProgramsOwnStepsRegisterTheGlobalsReleaseAndItsModules) {
  // The program's real step table. Only the exit routine, the globals initialiser and the module
  // initialisers are checked, by comparing function addresses.
  const ProgramEntrySteps& steps = ProgramSteps();
  EXPECT_EQ(steps.exitRoutine, &FreeProgramGlobals);
  EXPECT_EQ(steps.initProgramGlobals, &InitProgramGlobals);
  const std::vector<std::int32_t (*)()> initialisers = {InitMainWindowModule, InitSpareVariablesModule,
                                                        InitSupportModule, InitToolkitModule};
  // Vector equality also checks the order of the initialisers, which is the order the first test
  // shows RunProgramEntry calling them in.
  EXPECT_EQ(steps.moduleInitialisers, initialisers);
}

// Counts this thread's windows. The counter's address goes through LPARAM to a captureless lambda,
// which converts to the enumeration callback. Returning TRUE keeps the enumeration going to the
// last window.
int ThreadWindowCount() {
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND, LPARAM counted) {
        ++*reinterpret_cast<int*>(counted);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

// The two module initialisers of the assistant have nothing to set up: they leave the globals
// of both layers and the thread's windows as they found them.
TEST(ProgramEntry, TheAssistantsModuleInitialisersChangeNothing) {
  // The globals must exist before the snapshot below, or there would be nothing to compare the
  // initialisers' effects against.
  InitProgramGlobals();
  // A marked cell: an initialiser that rebuilt or reset the board would put kind back to its start
  // value of 0.
  BoardCellAt(3, 4).kind = 9;
  const HWND window = gameWindow;
  const BitmapObject* bitmap = screenBitmap.get();
  const DuiPopupMenu* menu = duiEditMenu.get();
  const auto* spares = spareVariables.get();
  const int windows = ThreadWindowCount();
  // The snapshot is taken once, before either runs, so each pass compares against the state before
  // any initialiser.
  for (auto initialiser : {InitMainWindowModule, InitSupportModule}) {
    initialiser();
    EXPECT_EQ(gameWindow, window);
    EXPECT_EQ(hotKeyId, 0);
    EXPECT_EQ(kindCount, 0);
    EXPECT_EQ(screenBitmap.get(), bitmap);
    EXPECT_EQ(duiEditMenu.get(), menu);
    EXPECT_TRUE(duiEditMenu->items.empty());
    EXPECT_EQ(spareVariables.get(), spares);
    ASSERT_EQ(board.size(), static_cast<std::size_t>(BoardCellCount));
    EXPECT_EQ(BoardCellAt(3, 4).kind, 9);
    EXPECT_EQ(ThreadWindowCount(), windows);
  }
  // Released here so the globals created for this test do not outlive it.
  FreeProgramGlobals();
}

TEST(ProgramGlobals, StartValuesThenEveryCellIsReleasedWithOrWithoutACapture) {
  // The same start and release run twice: once on the fresh state, and once after the bitmap,
  // every cell and the empty-cell image are filled. This shows release empties both.
  for (const bool captured : {false, true}) {
    SCOPED_TRACE(captured ? "after a capture" : "without a capture");
    InitProgramGlobals();
    EXPECT_EQ(gameWindow, nullptr);
    EXPECT_EQ(hotKeyId, 0);
    EXPECT_EQ(kindCount, 0);
    EXPECT_TRUE(emptyCellImage.empty());
    ASSERT_NE(screenBitmap, nullptr);
    EXPECT_EQ(BitmapBitDepth(*screenBitmap), 0);
    ASSERT_EQ(board.size(), static_cast<std::size_t>(BoardCellCount));
    for (const BoardCell& cell : board) {
      EXPECT_EQ(cell.kind, 0);
      EXPECT_TRUE(cell.image.empty());
    }
    ASSERT_NE(duiEditMenu, nullptr);
    EXPECT_TRUE(duiEditMenu->items.empty());
    EXPECT_EQ(duiEditMenu->width, 0);
    ASSERT_NE(spareVariables, nullptr);
    for (const auto& array : spareVariables->arrays) EXPECT_TRUE(array.empty());
    // The test expects 19 cells to a row, 1-based. (1, 2) is index (2 - 1) * 19 + 1 = 20, and (19,
    // 11) is 10 * 19 + 19 = 209, the last cell.
    EXPECT_EQ(&BoardCellAt(19, 11), &board.back());
    EXPECT_EQ(&BoardCellAt(1, 2), &BoardCellAtIndex(20));

    if (captured) {
      // Fills everything a capture would: an 8 by 8 picture at 24 bits, then cells 1 to
      // BoardCellCount get kind index mod 5 and 64 image bytes.
      ASSERT_TRUE(BitmapCreate(*screenBitmap, 8, 8, 24));
      for (int index = 1; index <= BoardCellCount; ++index) {
        BoardCellAtIndex(index).kind = index % 5;
        BoardCellAtIndex(index).image.assign(64, static_cast<std::uint8_t>(index));
      }
      emptyCellImage.assign(64, 0);
      kindCount = 4;
    }
    FreeProgramGlobals();
    // After release the owning pointers are null, and the board has given back its storage,
    // capacity included, instead of only being cleared.
    EXPECT_EQ(screenBitmap, nullptr);
    EXPECT_TRUE(board.empty());
    EXPECT_EQ(board.capacity(), 0u);
    EXPECT_TRUE(emptyCellImage.empty());
    EXPECT_EQ(duiEditMenu, nullptr);
    EXPECT_EQ(spareVariables, nullptr);
  }
}

TEST(ClosingSequence, FadesInTwoHundredFiftyFiveStepsToZeroThenOpensThePageAndEnds) {
  std::vector<std::string> calls;
  std::vector<int> alphas;
  // No real window is needed: the handle is only passed through to the alpha service and compared
  // there.
  const HWND window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(0x1234));
  // Services in order: set alpha, sleep, pump messages, open the address and end. Each one records
  // a call, so the whole sequence is checked without the process ending.
  const ClosingServices services{
      [&](HWND target, int alpha) {
        EXPECT_EQ(target, window);
        alphas.push_back(alpha);
        calls.push_back("alpha");
      },
      [&](int ms) { calls.push_back("sleep " + std::to_string(ms)); },
      [&] { calls.push_back("pump"); },
      [&](const Text& address) { calls.push_back("open " + address); },
      [&](int code) { calls.push_back("end " + std::to_string(code)); }};
  RunClosingSequence(window, services);

  ASSERT_EQ(alphas.size(), 255u);
  // Alpha runs 254, 253 and so on down to 0. The first write is already one below opaque 255, and
  // the last one reaches 0.
  for (std::size_t i = 0; i < alphas.size(); ++i) ASSERT_EQ(alphas[i], 254 - static_cast<int>(i));
  // 255 steps of alpha, sleep and pump make 765 calls. The page open follows at index 765 and the
  // end at 766, 767 calls in all.
  ASSERT_EQ(calls.size(), 255u * 3 + 2);
  for (std::size_t step = 0; step < 255; ++step) {
    ASSERT_EQ(calls[3 * step], "alpha");
    ASSERT_EQ(calls[3 * step + 1], "sleep 2");
    ASSERT_EQ(calls[3 * step + 2], "pump");
  }
  EXPECT_EQ(calls[765], std::string("open ") + ExitWebAddress);
  EXPECT_EQ(calls[766], "end 0");
  EXPECT_TRUE(IsWebAddress(ExitWebAddress));
}

TEST(MainWindowDefinition, CarriesTheMusicAndTheDescriptionAsStored) {
  const FormDefinition& definition = MainWindowDefinition();
  // The test expects as many controls as the value of WindowEx1. EditBoxEx1 - 1 below turns a
  // control number into a 0-based index.
  EXPECT_EQ(definition.controls.size(), static_cast<std::size_t>(WindowEx1));
  EXPECT_EQ(definition.musicPlayMode, MusicLoop);
  // An exact byte count, so any change to the stored music shows here before the format checks.
  EXPECT_EQ(definition.music.size(), 8849708u);
  const std::optional<WaveSound> music = ParseWaveSound(definition.music);
  ASSERT_TRUE(music.has_value());
  EXPECT_EQ(music->format.samplesPerSecond, 16000u);
  EXPECT_EQ(music->format.channels, 2);
  EXPECT_EQ(music->format.bitsPerSample, 16);

  const Text& description = definition.controls[EditBoxEx1 - 1].text;
  // A space, the middle dot in GBK, then three spaces; CR LF, CR LF, a lone LF at the end.
  EXPECT_EQ(description.substr(0, 6), " \xA1\xA4   ");
  const std::size_t firstBreak = description.find("\r\n");
  const std::size_t secondBreak = description.find("\r\n", firstBreak + 2);
  ASSERT_NE(secondBreak, Text::npos);
  EXPECT_EQ(description.substr(firstBreak + 2, 5), " \xA1\xA4  ");
  EXPECT_EQ(description.find("\r\n", secondBreak + 2), Text::npos);
  EXPECT_EQ(description.substr(secondBreak + 2),
            "After entering the game press the \"Home button\" can experience the full screen\n");
  // The first line's GBK bytes convert to 44 wide characters. Each double-byte character counts
  // once after conversion, so the byte length is larger.
  EXPECT_EQ(GbkToWide(description.substr(0, firstBreak)).size(), 44u);
}

}  // namespace
