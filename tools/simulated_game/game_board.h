#pragma once
// The simulated game's board and its rules, kept free of windows so tests can drive them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int GameColumns = 19;
inline constexpr int GameRows = 11;
inline constexpr int GameCellCount = GameColumns * GameRows;
inline constexpr int GameMaxPairs = GameCellCount / 2;

// Kinds 1..GamePictureCount each have their own picture; 0 is an empty cell.
inline constexpr int GamePictureCount = 36;

struct GameCell {
  int col = 0;  // 1..19
  int row = 0;  // 1..11
  friend bool operator==(const GameCell&, const GameCell&) = default;
};

// Kinds row by row, left to right.
using GameBoard = std::array<int, GameCellCount>;

constexpr int CellIndex(GameCell cell) { return (cell.row - 1) * GameColumns + (cell.col - 1); }
constexpr bool IsOnBoard(GameCell cell) {
  return cell.col >= 1 && cell.col <= GameColumns && cell.row >= 1 && cell.row <= GameRows;
}
int TilesLeft(const GameBoard& board);

// The game's own rule, as players know it: a path of at most two turns through empty cells,
// which may run in the empty ring just outside the board.
bool CanConnect(const GameBoard& board, GameCell from, GameCell to);

// A board of `pairs` pairs at places and kinds drawn from the seed; the same seed gives the
// same board on every machine.
GameBoard GenerateBoard(std::uint32_t seed, int pairs, int kinds);

// Board text: 11 lines of 19 kinds separated by blanks; lines starting with '#' are comments.
std::optional<GameBoard> ParseBoard(std::string_view text, std::string& error);
std::string FormatBoard(const GameBoard& board);
