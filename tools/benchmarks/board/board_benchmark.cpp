// Figures for reading the board and pairing: capture, classification next to its
// straightforward form (results checked equal), one pairing tick and a whole pairing run, and
// each stage of a Home press on the simulated game, the fast way and the straightforward way,
// with the window found, the board read and the clicks played compared.

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "assistant/board_capture.h"
#include "assistant/capture_conditions.h"
#include "assistant/game_board_reading.h"
#include "assistant/hot_key_feedback.h"
#include "assistant/main_window.h"
#include "assistant/pair_finding.h"
#include "assistant/pair_search.h"
#include "assistant/pair_timer.h"
#include "assistant/program_globals.h"
#include "assistant/window_search.h"
#include "board_pictures.h"
#include "message_queue_reader.h"
#include "picture_window.h"
#include "runtime/capture/window_capture.h"
#include "runtime/form/form_window.h"
#include "straightforward_classification.h"
#include "straightforward_search.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ClassificationRuns = 20;
constexpr int PairingRuns = 50;
// Bounds both the pair-timer loop and the wait for the game's click count in PressHome, at 60 s
// each.
constexpr DWORD SimulatedGameTimeoutMs = 60000;
constexpr int HomePresses = 5;

// Gives fractional milliseconds, so a stage shorter than 1 ms is not rounded down to 0.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Times each call on its own and averages the sum, so any reset done inside the lambda is counted
// in every run.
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

// A snapshot of the board globals. Equality compares the empty-cell picture, the kind count, and
// each cell's kind and image in order, and nothing else of a cell.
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
  // An empty startEmptyCell lets the cut take its own empty-cell picture, as a first capture does;
  // a known picture makes the cut behave as a later capture.
  emptyCellImage = startEmptyCell;
  kindCount = 0;
  // Every cell is set back to a default BoardCell, so nothing from an earlier cut survives into
  // the reading compared.
  board.assign(BoardCellCount, BoardCell{});
}

Reading CurrentReading() { return Reading{board, emptyCellImage, kindCount}; }

bool CompareClassification(const char* name, const BoardPictures& pictures, const ByteSet& startEmptyCell) {
  // Both ways cut the same rendered capture from the same start state: one cut each for the
  // equality check, then ClassificationRuns timed cuts each. The ratio is straightforward over
  // fast, so 12 ms against 3 ms prints 4.0x.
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
  // Asks for half the cell count in pairs. With 209 cells, 104 pairs cover 208 cells, and any cell
  // still EmptyPicture is set to picture 1, so no cell looks empty.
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
  // No empty cell is known yet, so this cut of a 60-pair board takes the empty-cell picture that
  // the later cases start from.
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
  // Times the window grab alone, then the load of its bytes into screenBitmap alone, then
  // CaptureGameBoard on the same window for capture and classification together.
  const PictureWindow window("board benchmark capture", RenderCapture(RandomBoardPictures(6, 104, 36)));
  ByteSet capture;
  const double captureOnly = MeanMilliseconds(ClassificationRuns, [&] { capture = CaptureWindowImage(window.get()); });
  const double load = MeanMilliseconds(ClassificationRuns, [&] { BitmapLoadBmp(*screenBitmap, capture); });
  // CaptureGameBoard captures whatever window gameWindow names.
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
  // A cell counts as occupied when its kind is nonzero, because empty cells carry kind 0.
  for (const BoardCell& cell : board) occupied += cell.kind != 0;
  return occupied;
}

void SetKindsFromPictures(const BoardPictures& pictures) {
  // BoardCellAtIndex counts from 1 and pictures counts from 0, so cell 1 takes pictures[0].
  for (int index = 1; index <= BoardCellCount; ++index)
    BoardCellAtIndex(index).kind = pictures[static_cast<std::size_t>(index - 1)];
}

struct PairingFigures {
  double tick = 0;  // ms for the passes of one tick
  double run = 0;   // ms for passes until one finds nothing
  // The pair counts hold the last run's value, not a mean.
  int pairsInTick = 0;
  int pairsInRun = 0;
};

// Clicks go to the window, or nowhere when it is NoGameWindow.
PairingFigures MeasurePairing(const BoardPictures& pictures, HWND window) {
  // Each run restores the kinds and times PassesPerTick calls as one tick. It then restores the
  // kinds again and calls until a call finds nothing. Each time is divided by PairingRuns as it is
  // added, so the sums end as means.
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
  // The same board is measured twice: first with clicks sent nowhere, which times the search
  // alone, then with clicks posted to a receiver window, which times search and posting together.
  const PairingFigures searchOnly = MeasurePairing(pictures, NoGameWindow);
  const PairingFigures posting = MeasurePairing(pictures, receiver.get());
  // Tiles left reads the board as the last posting run to the end left it.
  std::printf("  %-26s tick of %d passes %7.3f ms (%7.3f ms posting too), %2d pairs;"
              " run to the end %7.3f ms (%7.3f ms), %3d pairs, %3d tiles left\n",
              name, PassesPerTick, searchOnly.tick, posting.tick, searchOnly.pairsInTick, searchOnly.run, posting.run,
              searchOnly.pairsInRun, OccupiedCells());
}

std::wstring SimulatedGamePath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring own(path);
  // Keeps the path up to and including its last slash or backslash and appends the game's relative
  // path, two folders up.
  return own.substr(0, own.find_last_of(L"\\/") + 1) + L"..\\..\\simulated_game\\simulated_game.exe";
}

std::map<std::string, int> ReadGameState(const std::wstring& file) {
  std::map<std::string, int> values;
  // Reads whitespace-separated key and integer pairs until one fails to parse. For example,
  // "clicks 12" gives values["clicks"] = 12. A repeated key keeps its last value, and a missing
  // file gives an empty map.
  FILE* input = _wfopen(file.c_str(), L"rb");
  if (!input) return values;
  char key[64];
  int value = 0;
  while (std::fscanf(input, "%63s %d", key, &value) == 2) values[key] = value;
  std::fclose(input);
  return values;
}

// Runs before timing starts, so messages left from earlier steps are not handled inside a timed
// stage.
void DispatchPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

bool SimulatedGameBuilt() { return GetFileAttributesW(SimulatedGamePath().c_str()) != INVALID_FILE_ATTRIBUTES; }

// A simulated game of its own, shown and ready to be read.
class SimulatedGame {
 public:
  SimulatedGame(int pairs, unsigned seed) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    stateFile_ = std::wstring(temp) + L"tq_board_benchmark_state.txt";
    // A state file left from an earlier game is removed, so State() stays empty until this game
    // writes its own.
    DeleteFileW(stateFile_.c_str());
    std::wstring commandLine = L"\"" + SimulatedGamePath() + L"\" --seed " + std::to_wstring(seed) + L" --pairs " +
                               std::to_wstring(pairs) + L" --state \"" + stateFile_ + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // If the process cannot be created, window_ stays NoGameWindow and Ready() is false.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
      return;
    // Only the process handle is needed, so the thread handle is closed at once.
    CloseHandle(process_.hThread);
    // Polls every 10 ms, at most 1000 times (about 10 s), until the window is found and the state
    // file has content.
    for (int attempt = 0; attempt < 1000 && (window_ == NoGameWindow || State().empty()); ++attempt) {
      Sleep(10);
      // The search gives no process or class, only the title fragment.
      window_ = FindWindowByProcessClassTitle({}, {}, GameTitleFragment);
    }
    Sleep(200);  // its first picture on the screen
  }
  ~SimulatedGame() {
    // A failed start leaves hProcess null, and then there is nothing to clean up. Otherwise the
    // game is asked to close, is terminated if it has not exited within 5 s, and its state file is
    // deleted.
    if (!process_.hProcess) return;
    if (window_ != NoGameWindow) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
    DeleteFileW(stateFile_.c_str());
  }
  SimulatedGame(const SimulatedGame&) = delete;
  SimulatedGame& operator=(const SimulatedGame&) = delete;

  bool Ready() const { return window_ != NoGameWindow; }
  std::map<std::string, int> State() const { return ReadGameState(stateFile_); }
  // The removed pairs in order, as the state file lists them.
  std::string RemovedPairs() const {
    std::string text;
    if (FILE* input = _wfopen(stateFile_.c_str(), L"rb")) {
      char buffer[4096];
      std::size_t got = 0;
      while ((got = std::fread(buffer, 1, sizeof buffer, input)) > 0) text.append(buffer, got);
      std::fclose(input);
    }
    // Returns the text from the first "removed" to the end, or an empty string when the word is
    // absent or the file cannot be opened.
    const std::size_t removed = text.find("removed");
    return removed == std::string::npos ? std::string() : text.substr(removed);
  }

 private:
  std::wstring stateFile_;
  PROCESS_INFORMATION process_{};
  HWND window_ = NoGameWindow;
};

enum class Way { Fast, Straightforward };

// Durations of the stages of one Home press, in ms.
struct PressStages {
  double search = 0;
  double conditions = 0;  // what the screen around the game shows, gathered before and after the capture
  double capture = 0;
  double load = 0;
  double classification = 0;
  double firstTick = 0;  // from the timer's start to its first tick
  double lastClick = 0;  // from the first tick's start to the last click posted
  // Example: search 1, conditions 2, capture 5, load 1 and classification 3 give a board read of
  // 12 ms. With the first tick 10 ms after the timer starts and the last click 30 ms after that,
  // the last click is posted 52 ms after Home.
  double BoardRead() const { return search + conditions + capture + load + classification; }
  double LastClickPosted() const { return BoardRead() + firstTick + lastClick; }
  // Each stage is divided by runs as it is added, so after runs calls the fields hold means.
  void Add(const PressStages& other, int runs) {
    search += other.search / runs;
    conditions += other.conditions / runs;
    capture += other.capture / runs;
    load += other.load / runs;
    classification += other.classification / runs;
    firstTick += other.firstTick / runs;
    lastClick += other.lastClick / runs;
  }
};

struct PressOutcome {
  PressStages stages;
  // window and reading are the assistant's side of the press; the counts below come from the
  // game's state file.
  HWND window = NoGameWindow;
  Reading reading;
  std::string removedPairs;
  int tilesLeft = 0;
  int clicks = 0;
  int rejected = 0;
  int onEmpty = 0;
};

// One Home press in a fresh run of the assistant, its steps taken one by one: the fast way is
// what OnHotKeyFeedback does, the straightforward way the same steps as first written.
PressOutcome PressHome(SimulatedGame& game, Way way) {
  PressOutcome outcome;
  // No empty cell is known, there are no kinds and the board is empty, as in a fresh run.
  ResetReading({});
  DispatchPending();
  Clock::time_point at = Clock::now();
  // Each lap returns the time since the previous one and restarts the clock, so the stages split
  // the press without overlap.
  auto lap = [&at] {
    const double ms = MillisecondsSince(at);
    at = Clock::now();
    return ms;
  };
  gameWindow = way == Way::Fast ? FindWindowByProcessClassTitle({}, {}, GameTitleFragment)
                                : StraightforwardFindWindow({}, {}, GameTitleFragment);
  outcome.stages.search = lap();
  // What the screen shows of the game has one form only; both ways gather it, in a stage of its own.
  const CaptureConditions before = GatherCaptureConditions(gameWindow);
  outcome.stages.conditions = lap();
  const ByteSet capture = CaptureWindowImage(gameWindow);
  outcome.stages.capture = lap();
  // The two gatherings come before and after the capture so ConditionsAcrossCapture can combine
  // them, and both laps go into one stage.
  CaptureConditions conditions = ConditionsAcrossCapture(before, GatherCaptureConditions(gameWindow));
  outcome.stages.conditions += lap();
  BitmapLoadBmp(*screenBitmap, capture);
  // The size recorded comes from the loaded bitmap, not from the window.
  conditions.width = BitmapWidth(*screenBitmap);
  conditions.height = BitmapHeight(*screenBitmap);
  outcome.stages.load = lap();
  // Only the kind count is reset here; the board and the empty cell are as ResetReading left them.
  kindCount = 0;
  // The fast way cuts a view chosen from the conditions and the samples seen; the straightforward
  // way reads every tile from screenBitmap.
  if (way == Way::Fast) {
    const SeenSamples seen = SamplesSeen(conditions);
    CutBoard(ViewOfCapture(conditions, seen), seen);
  } else {
    StraightforwardCutBoard();
  }
  outcome.stages.classification = lap();
  outcome.window = gameWindow;
  outcome.reading = CurrentReading();
  // The drop from this count once the timer stops gives the number of clicks posted.
  const int occupiedAtStart = OccupiedCells();

  // The loop below runs until the pair timer's period reads 0 or SimulatedGameTimeoutMs passes.
  SetPairTimerPeriod(PairTimerPeriodMs);
  const Clock::time_point timerStart = Clock::now();
  Clock::time_point firstTick{};
  Clock::time_point lastClick{};
  while (MainWindow().TimerPeriod(pairTimer) != 0 && MillisecondsSince(timerStart) < SimulatedGameTimeoutMs) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // With no message waiting, waits up to 1 ms or until input arrives, instead of spinning.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
      continue;
    }
    // The form's timers tick on its window with the control's index as their id.
    const bool tick = msg.message == WM_TIMER && msg.hwnd == MainWindow().Handle() &&
                      msg.wParam == static_cast<WPARAM>(pairTimer);
    if (tick && firstTick == Clock::time_point{}) firstTick = Clock::now();
    // A tick that lowers the occupied count cleared cells, so lastClick ends as the time of the
    // last such tick.
    const int occupiedBefore = OccupiedCells();
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    if (tick && OccupiedCells() < occupiedBefore) lastClick = Clock::now();
  }
  // Each stage stays 0 when no tick came, or no tick that cleared cells, before the loop ended.
  if (firstTick != Clock::time_point{}) {
    outcome.stages.firstTick = std::chrono::duration<double, std::milli>(firstTick - timerStart).count();
    if (lastClick != Clock::time_point{})
      outcome.stages.lastClick = std::chrono::duration<double, std::milli>(lastClick - firstTick).count();
  }
  // Every posted click played by the game.
  const int clicksPosted = occupiedAtStart - OccupiedCells();
  const Clock::time_point waitStart = Clock::now();
  while (game.State()["clicks"] < clicksPosted && MillisecondsSince(waitStart) < SimulatedGameTimeoutMs) Sleep(10);
  std::map<std::string, int> state = game.State();
  outcome.removedPairs = game.RemovedPairs();
  outcome.tilesLeft = state["tiles_left"];
  outcome.clicks = state["clicks"];
  outcome.rejected = state["clicks_rejected"];
  outcome.onEmpty = state["clicks_on_empty"];
  return outcome;
}

void PrintStage(const char* name, double fast, double straightforward) {
  // The ratio is straightforward over fast, so a value above 1 means the fast way was quicker.
  std::printf("  %-30s %9.2f ms %12.2f ms %8.1fx\n", name, fast, straightforward, straightforward / fast);
}

// Presses alternate between the ways, each on a fresh game dealt from the same seed.
bool BenchmarkHomePress(int pairs, unsigned seed, int presses) {
  // The stage sums become means through Add; last keeps the final press's fast outcome for the
  // counts printed.
  PressStages fast, straightforward;
  bool sameWindow = true, sameReading = true, sameClicks = true;
  PressOutcome last;
  for (int press = 0; press < presses; ++press) {
    PressOutcome outcomes[2];
    for (Way way : {Way::Fast, Way::Straightforward}) {
      // Each way gets its own game from the same pairs and seed, and that game is closed when it
      // leaves scope, before the next way starts.
      SimulatedGame game(pairs, seed);
      // A game that fails to start ends the benchmark at once with false.
      if (!game.Ready()) {
        std::printf("Home press on the simulated game: the game did not start\n");
        return false;
      }
      outcomes[way == Way::Fast ? 0 : 1] = PressHome(game, way);
    }
    fast.Add(outcomes[0].stages, presses);
    straightforward.Add(outcomes[1].stages, presses);
    // The two games are two windows; each press must have found its own game.
    sameWindow &= outcomes[0].window != NoGameWindow && outcomes[1].window != NoGameWindow;
    sameReading &= outcomes[0].reading == outcomes[1].reading;
    // The clicks agree only when the removed-pairs text and all three click counts match.
    sameClicks &= outcomes[0].removedPairs == outcomes[1].removedPairs &&
                  outcomes[0].clicks == outcomes[1].clicks && outcomes[0].rejected == outcomes[1].rejected &&
                  outcomes[0].onEmpty == outcomes[1].onEmpty;
    last = outcomes[0];
  }
  std::printf("Home press on the simulated game (%d pairs, seed %u), mean of %d presses each way, each on a fresh"
              " game:\n  %-30s %12s %15s %9s\n",
              pairs, seed, presses, "stage", "fast", "straightforward", "ratio");
  PrintStage("window search", fast.search, straightforward.search);
  PrintStage("what the screen shows", fast.conditions, straightforward.conditions);
  PrintStage("capture", fast.capture, straightforward.capture);
  PrintStage("load into the bitmap", fast.load, straightforward.load);
  PrintStage("classification", fast.classification, straightforward.classification);
  PrintStage("timer start to first tick", fast.firstTick, straightforward.firstTick);
  PrintStage("first tick to last click", fast.lastClick, straightforward.lastClick);
  PrintStage("Home to board read", fast.BoardRead(), straightforward.BoardRead());
  PrintStage("Home to last click posted", fast.LastClickPosted(), straightforward.LastClickPosted());
  std::printf("  window found: %s; board read: %s; clicks played: %s (%d clicks, %d rejected, %d on empty cells,"
              " %d tiles left)\n",
              sameWindow ? "each its game" : "MISSED", sameReading ? "identical" : "DIFFERENT",
              sameClicks ? "identical" : "DIFFERENT", last.clicks, last.rejected, last.onEmpty, last.tilesLeft);
  return sameWindow && sameReading && sameClicks;
}

// Search and classification on one game, both ways on the same screen: the same window found,
// the same board read.
bool CompareSearchOnGame() {
  SimulatedGame game(40, 3);
  const HWND fast = FindWindowByProcessClassTitle({}, {}, GameTitleFragment);
  const HWND straightforward = StraightforwardFindWindow({}, {}, GameTitleFragment);
  // Two NoGameWindow results would compare equal but do not count as agreement.
  const bool same = fast == straightforward && fast != NoGameWindow;
  std::printf("Window search on the simulated game: the same window both ways: %s\n", same ? "yes" : "NO");
  return same;
}

}  // namespace

int main() {
  // The synthetic boards run on the first set of globals.
  InitProgramGlobals();
  bool same = BenchmarkClassification();
  BenchmarkCapture();
  std::printf("Pairing (mean of %d; the pair timer's period is 1 ms, its ticks come every 10 ms or more):\n",
              PairingRuns);
  BenchmarkPairing("104 pairs, stuck early", RandomBoardPictures(7, 104, 36));
  BenchmarkPairing("104 pairs, 36 kinds", RandomBoardPictures(12, 104, 36));
  BenchmarkPairing("40 pairs", RandomBoardPictures(8, 40, 36));
  // Without the game executable, the Home-press checks are skipped, and the classification
  // comparisons alone decide the exit code.
  if (SimulatedGameBuilt()) {
    // A new run of the assistant: the empty cell is the game's, not the synthetic boards'.
    FreeProgramGlobals();
    InitProgramGlobals();
    // Loads the main window, whose pair timer PressHome starts and whose ticks it dispatches.
    LoadStartupWindow(MainWindowDefinition());
    same &= CompareSearchOnGame();
    same &= BenchmarkHomePress(40, 3, HomePresses);
    same &= BenchmarkHomePress(104, 5, HomePresses);
  } else {
    std::printf("Home press to board cleared: pending, the simulated game is not built\n");
  }
  // Flushed by hand because main never returns. ExitProcess then ends the run with 0 when every
  // check agreed, else 1.
  std::fflush(stdout);
  // The main window and its music need no orderly ending here.
  ExitProcess(same ? 0 : 1);
}
