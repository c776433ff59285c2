// Figures for reading the board and pairing: capture, classification next to its
// straightforward form (results checked equal), one pairing tick and a whole pairing run, and a
// Home press on the simulated game until the game has played every click.

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "assistant/board_capture.h"
#include "assistant/game_board_reading.h"
#include "assistant/hot_key_feedback.h"
#include "assistant/main_window.h"
#include "assistant/pair_finding.h"
#include "assistant/pair_search.h"
#include "assistant/program_globals.h"
#include "assistant/window_search.h"
#include "board_pictures.h"
#include "message_queue_reader.h"
#include "picture_window.h"
#include "runtime/capture/window_capture.h"
#include "runtime/form/form_window.h"
#include "straightforward_classification.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ClassificationRuns = 20;
constexpr int PairingRuns = 50;
constexpr DWORD SimulatedGameTimeoutMs = 60000;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Work>
double MeanMilliseconds(int runs, Work&& work) {
  double total = 0;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    work();
    total += MillisecondsSince(start);
  }
  return total / runs;
}

struct Reading {
  std::vector<BoardCell> cells;
  ByteSet emptyCell;
  int kinds = 0;
  bool operator==(const Reading& other) const {
    if (emptyCell != other.emptyCell || kinds != other.kinds || cells.size() != other.cells.size()) return false;
    for (std::size_t at = 0; at < cells.size(); ++at)
      if (cells[at].kind != other.cells[at].kind || cells[at].image != other.cells[at].image) return false;
    return true;
  }
};

// One reading of screenBitmap from a fresh board, as a capture starts it.
void ResetReading(const ByteSet& startEmptyCell) {
  emptyCellImage = startEmptyCell;
  kindCount = 0;
  board.assign(BoardCellCount, BoardCell{});
}

Reading CurrentReading() { return Reading{board, emptyCellImage, kindCount}; }

bool CompareClassification(const char* name, const BoardPictures& pictures, const ByteSet& startEmptyCell) {
  LoadAsScreenBitmap(RenderCapture(pictures));
  ResetReading(startEmptyCell);
  CutBoard();
  const Reading fastReading = CurrentReading();
  ResetReading(startEmptyCell);
  StraightforwardCutBoard();
  const bool same = fastReading == CurrentReading();

  const double fast = MeanMilliseconds(ClassificationRuns, [&] {
    ResetReading(startEmptyCell);
    CutBoard();
  });
  const double straightforward = MeanMilliseconds(ClassificationRuns, [&] {
    ResetReading(startEmptyCell);
    StraightforwardCutBoard();
  });
  std::printf("  %-48s %8.3f ms %10.3f ms %7.1fx   %s (%d kinds)\n", name, fast, straightforward,
              straightforward / fast, same ? "identical" : "DIFFERENT", fastReading.kinds);
  return same;
}

BoardPictures FullBoard(unsigned seed) {
  BoardPictures pictures = RandomBoardPictures(seed, BoardCellCount / 2, 36);
  for (int& picture : pictures)
    if (picture == EmptyPicture) picture = 1;
  return pictures;
}

bool BenchmarkClassification() {
  std::printf("Classification of 209 cells (mean of %d):  %12s %13s %8s\n", ClassificationRuns, "fast",
              "straightforward", "ratio");
  // The empty cell's picture as a first capture with an empty cell takes it.
  LoadAsScreenBitmap(RenderCapture(RandomBoardPictures(1, 60, 36)));
  ResetReading({});
  CutBoard();
  const ByteSet knownEmptyCell = emptyCellImage;

  bool same = true;
  same &= CompareClassification("first capture, every cell a tile", FullBoard(2), {});
  same &= CompareClassification("first capture, 60 pairs", RandomBoardPictures(3, 60, 36), {});
  same &= CompareClassification("later capture, 104 pairs", RandomBoardPictures(4, 104, 36), knownEmptyCell);
  same &= CompareClassification("later capture, 20 pairs", RandomBoardPictures(5, 20, 36), knownEmptyCell);
  return same;
}

void BenchmarkCapture() {
  const PictureWindow window("board benchmark capture", RenderCapture(RandomBoardPictures(6, 104, 36)));
  ByteSet capture;
  const double captureOnly = MeanMilliseconds(ClassificationRuns, [&] { capture = CaptureWindowImage(window.get()); });
  const double load = MeanMilliseconds(ClassificationRuns, [&] { BitmapLoadBmp(*screenBitmap, capture); });
  gameWindow = window.get();
  emptyCellImage.clear();
  CaptureGameBoard();  // takes the empty cell, as the run's first press does
  const double whole = MeanMilliseconds(ClassificationRuns, [&] { CaptureGameBoard(); });
  std::printf("Capture of an 800 x 600 window (mean of %d): capture %.3f ms, load into the bitmap %.3f ms,\n"
              "  capture + classification of a 104-pair board %.3f ms\n",
              ClassificationRuns, captureOnly, load, whole);
}

int OccupiedCells() {
  int occupied = 0;
  for (const BoardCell& cell : board) occupied += cell.kind != 0;
  return occupied;
}

void SetKindsFromPictures(const BoardPictures& pictures) {
  for (int index = 1; index <= BoardCellCount; ++index)
    BoardCellAtIndex(index).kind = pictures[static_cast<std::size_t>(index - 1)];
}

struct PairingFigures {
  double tick = 0;  // ms for the passes of one tick
  double run = 0;   // ms for passes until one finds nothing
  int pairsInTick = 0;
  int pairsInRun = 0;
};

// Clicks go to the window, or nowhere when it is NoGameWindow.
PairingFigures MeasurePairing(const BoardPictures& pictures, HWND window) {
  gameWindow = window;
  PairingFigures figures;
  for (int run = 0; run < PairingRuns; ++run) {
    SetKindsFromPictures(pictures);
    Clock::time_point start = Clock::now();
    int clicked = 0;
    for (int pass = 0; pass < PassesPerTick; ++pass) clicked += ClickFirstLinkablePair();
    figures.tick += MillisecondsSince(start) / PairingRuns;
    figures.pairsInTick = clicked;
    if (window != NoGameWindow) TakePostedMessages(window);

    SetKindsFromPictures(pictures);
    start = Clock::now();
    clicked = 0;
    while (ClickFirstLinkablePair()) ++clicked;
    figures.run += MillisecondsSince(start) / PairingRuns;
    figures.pairsInRun = clicked;
    if (window != NoGameWindow) TakePostedMessages(window);
  }
  return figures;
}

void BenchmarkPairing(const char* name, const BoardPictures& pictures) {
  const UniqueWindow receiver = CreateReceiverWindow(L"board benchmark receiver");
  const PairingFigures searchOnly = MeasurePairing(pictures, NoGameWindow);
  const PairingFigures posting = MeasurePairing(pictures, receiver.get());
  std::printf("  %-26s tick of %d passes %7.3f ms (%7.3f ms posting too), %2d pairs;"
              " run to the end %7.3f ms (%7.3f ms), %3d pairs, %3d tiles left\n",
              name, PassesPerTick, searchOnly.tick, posting.tick, searchOnly.pairsInTick, searchOnly.run, posting.run,
              searchOnly.pairsInRun, OccupiedCells());
}

std::wstring SimulatedGamePath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring own(path);
  return own.substr(0, own.find_last_of(L"\\/") + 1) + L"..\\..\\simulated_game\\simulated_game.exe";
}

std::map<std::string, int> ReadGameState(const std::wstring& file) {
  std::map<std::string, int> values;
  FILE* input = _wfopen(file.c_str(), L"rb");
  if (!input) return values;
  char key[64];
  int value = 0;
  while (std::fscanf(input, "%63s %d", key, &value) == 2) values[key] = value;
  std::fclose(input);
  return values;
}

void DispatchPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool SimulatedGameBuilt() { return GetFileAttributesW(SimulatedGamePath().c_str()) != INVALID_FILE_ATTRIBUTES; }

void BenchmarkSimulatedGame(int pairs, unsigned seed) {
  const std::wstring gamePath = SimulatedGamePath();
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring stateFile = std::wstring(temp) + L"tq_board_benchmark_state.txt";
  DeleteFileW(stateFile.c_str());
  std::wstring commandLine = L"\"" + gamePath + L"\" --seed " + std::to_wstring(seed) + L" --pairs " +
                             std::to_wstring(pairs) + L" --state \"" + stateFile + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION game{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &game)) {
    std::printf("Home press to board cleared: the simulated game did not start\n");
    return;
  }
  CloseHandle(game.hThread);
  HWND gameWindowFound = NoGameWindow;
  for (int attempt = 0; attempt < 1000 && (gameWindowFound == NoGameWindow || ReadGameState(stateFile).empty());
       ++attempt) {
    Sleep(10);
    gameWindowFound = FindWindowByProcessClassTitle({}, {}, GameTitleFragment);
  }

  DispatchPending();
  const int tilesBefore = ReadGameState(stateFile)["tiles_left"];
  const Clock::time_point start = Clock::now();
  OnHotKeyFeedback(hotKeyId, 0);
  const double boardRead = MillisecondsSince(start);
  const int occupiedAtStart = OccupiedCells();
  double timerStopped = 0;
  double gameDone = 0;
  std::map<std::string, int> state;
  while (MillisecondsSince(start) < SimulatedGameTimeoutMs) {
    DispatchPending();
    if (timerStopped == 0 && MainWindow().TimerPeriod(pairTimer) == 0) timerStopped = MillisecondsSince(start);
    if (timerStopped != 0) {
      state = ReadGameState(stateFile);
      if (state["clicks"] >= occupiedAtStart - OccupiedCells()) {
        gameDone = MillisecondsSince(start);
        break;
      }
    }
    Sleep(1);
  }
  std::printf("Home press on the simulated game (%d pairs, seed %u), one run:\n"
              "  board found and read %.3f ms, pair timer stopped after %.1f ms, game played every click after %.1f ms\n"
              "  tiles %d before, %d after (the assistant predicts %d); %d clicks, %d rejected\n",
              pairs, seed, boardRead, timerStopped, gameDone, tilesBefore,
              state["tiles_left"], OccupiedCells(), state["clicks"], state["clicks_rejected"]);
  if (gameWindowFound != NoGameWindow) PostMessageW(gameWindowFound, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(game.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(game.hProcess, 1);
  CloseHandle(game.hProcess);
  DeleteFileW(stateFile.c_str());
}

}  // namespace

int main() {
  InitProgramGlobals();
  const bool same = BenchmarkClassification();
  BenchmarkCapture();
  std::printf("Pairing (mean of %d; the pair timer's period is 1 ms, its ticks come every 10 ms or more):\n",
              PairingRuns);
  BenchmarkPairing("104 pairs, stuck early", RandomBoardPictures(7, 104, 36));
  BenchmarkPairing("104 pairs, 36 kinds", RandomBoardPictures(12, 104, 36));
  BenchmarkPairing("40 pairs", RandomBoardPictures(8, 40, 36));
  if (SimulatedGameBuilt()) {
    // A new run of the assistant: the empty cell is the game's, not the synthetic boards'.
    FreeProgramGlobals();
    InitProgramGlobals();
    LoadStartupWindow(MainWindowDefinition());
    BenchmarkSimulatedGame(40, 3);
    BenchmarkSimulatedGame(104, 5);
  } else {
    std::printf("Home press to board cleared: pending, the simulated game is not built\n");
  }
  std::fflush(stdout);
  // The main window and its music need no orderly ending here.
  ExitProcess(same ? 0 : 1);
}
