// A stand-in for the real tile-matching game: a borderless window that deals a board, draws
// it, and plays the left clicks posted to it, writing its state to a file for tests to read.

#include <windows.h>

#include <cstdio>

#include "game_board.h"
#include "game_options.h"
#include "game_window.h"

namespace {

constexpr int BadArguments = 2;
constexpr int NoWindow = 3;
constexpr int Crashed = 99;

LONG WINAPI ExitOnCrash(EXCEPTION_POINTERS*) { ExitProcess(Crashed); }

std::vector<std::wstring> Arguments() {
  int count = 0;
  LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments;
  for (int i = 1; i < count; ++i) arguments.emplace_back(list[i]);
  LocalFree(list);
  return arguments;
}

std::optional<GameBoard> LoadBoard(const GameOptions& options, std::string& error) {
  if (options.boardFile.empty()) return GenerateBoard(options.seed, options.pairs, options.kinds);
  FILE* file = _wfopen(options.boardFile.c_str(), L"rb");
  if (!file) {
    error = "cannot read the board file";
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  std::fclose(file);
  return ParseBoard(text, error);
}

// The commands that act on the running game instead of opening one: whether the game was there
// to take it; nothing when the options open a game.
std::optional<bool> RunCommandOnRunningGame(const GameOptions& options) {
  if (options.restore) return RestoreRunningGame();
  if (options.resize) return ResizeRunningGame(options.width, options.height);
  if (options.mark) return PostToRunningGame(GameMarkerMessage);
  if (options.release) return PostToRunningGame(GameReleaseMessage);
  return std::nullopt;
}

}  // namespace

int main() {
  SetUnhandledExceptionFilter(ExitOnCrash);
  std::string error;
  const std::optional<GameOptions> options = ParseGameOptions(Arguments(), error);
  if (!options) {
    std::fprintf(stderr, "simulated_game: %s\n%s", error.c_str(), GameUsage);
    return BadArguments;
  }
  if (const std::optional<bool> done = RunCommandOnRunningGame(*options)) {
    if (*done) return 0;
    std::fprintf(stderr, "simulated_game: no game is running\n");
    return NoWindow;
  }
  const std::optional<GameBoard> board = LoadBoard(*options, error);
  if (!board) {
    std::fprintf(stderr, "simulated_game: %s\n", error.c_str());
    return BadArguments;
  }
  GameWindow game(*options, *board);
  if (!game.Open()) {
    std::fprintf(stderr, "simulated_game: the window could not be created\n");
    return NoWindow;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
