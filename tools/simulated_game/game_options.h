#pragma once
// The simulated game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_board.h"
#include "game_layout.h"

struct GameOptions {
  std::uint32_t seed = 1;
  int pairs = 60;
  int kinds = GamePictureCount;
  std::wstring boardFile;  // when given, the board comes from it instead of the seed
  std::wstring stateFile;  // rewritten after every click; none when empty
  int left = 440;          // clear of the assistant's window at (20, 20)
  int top = 20;
  int pairDelayMs = 0;       // pause after each removed pair, to stretch a run out
  int closeAfterPairs = 0;   // close the window once this many pairs are gone; 0 = never
  bool minimised = false;    // the window opens minimised, as a game the user has put away
  bool restore = false;      // no game: restore the running game's minimised window, then end
  // The window's size; the board is laid out as in a full window, so a smaller one cuts it off.
  int width = GameWindowWidth;
  int height = GameWindowHeight;
  bool resize = false;  // no game: give the running game's window width x height, then end
  int holdAfterPairs = 0;    // once this many pairs are gone, play nothing more until released; 0 = never
  bool mark = false;         // no game: post a marker to the running game, then end
  bool release = false;      // no game: release the running game from its hold, then end
};

inline constexpr const char* GameUsage =
    "usage: simulated_game [--seed N] [--pairs N] [--kinds N] [--board FILE] [--state FILE]\n"
    "                      [--pos X Y] [--pair-delay-ms N] [--close-after-pairs N] [--minimised]\n"
    "                      [--size W H] [--hold-after-pairs N]\n"
    "       simulated_game --restore | --mark | --release\n"
    "       simulated_game --resize W H\n";

// Arguments without the program name. On a bad argument returns nothing and says why.
std::optional<GameOptions> ParseGameOptions(const std::vector<std::wstring>& arguments, std::string& error);
