/*
 * Implements the board rules: counting tiles, the two-turn connection test, seeded board
 * generation, and turning boards into text and back. CanConnect searches a grid one cell wider on
 * every side, where any cell off the board counts as empty, so a path may run around the edge.
 * GenerateBoard shuffles all cell indices and fills the first two places per pair. ParseBoard and
 * FormatBoard share one row-by-row layout, so formatted text parses back to the same board.
 */
#include "game_board.h"

#include <algorithm>
#include <deque>
#include <random>
#include <sstream>

namespace {

// The search grid is the board with a ring of always-empty cells around it.
constexpr int RingColumns = GameColumns + 2;
// Ring coordinates equal board coordinates: column 0 and column GameColumns + 1, and row 0 and row
// GameRows + 1, are the ring.
constexpr int RingRows = GameRows + 2;
constexpr int MaxSegments = 3;  // two turns join three straight segments
// Any count above three marks a cell no path has reached yet.
constexpr int NotReached = MaxSegments + 1;

// Off-board coordinates, meaning the ring, always count as free.
bool IsFreeInRing(const GameBoard& board, int x, int y) {
  const GameCell cell{x, y};
  return !IsOnBoard(cell) || board[static_cast<size_t>(CellIndex(cell))] == 0;
}

}  // namespace

int TilesLeft(const GameBoard& board) {
  return static_cast<int>(std::count_if(board.begin(), board.end(), [](int kind) { return kind != 0; }));
}

bool CanConnect(const GameBoard& board, GameCell from, GameCell to) {
  // Off-board cells never connect, and neither does a cell with itself.
  if (!IsOnBoard(from) || !IsOnBoard(to) || from == to) return false;
  // Breadth-first over the number of straight segments: each round extends every cell reached
  // with k segments along whole lines, giving the cells reachable with k + 1.
  std::array<std::array<int, RingColumns>, RingRows> segments{};
  for (auto& line : segments) line.fill(NotReached);
  segments[static_cast<size_t>(from.row)][static_cast<size_t>(from.col)] = 0;
  std::deque<GameCell> queue{from};
  constexpr int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  while (!queue.empty()) {
    const GameCell cell = queue.front();
    queue.pop_front();
    const int used = segments[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
    // A cell reached with three segments can start no further segment.
    if (used >= MaxSegments) continue;
    for (const auto& step : steps) {
      int x = cell.col + step[0];
      int y = cell.row + step[1];
      while (x >= 0 && x < RingColumns && y >= 0 && y < RingRows) {
        // The target holds a tile, so it is tested before the free check. Reaching it here costs
        // used + 1 segments, never more than three.
        if (x == to.col && y == to.row) return true;
        // Any tile ends the line, including the starting tile when a line runs back across it.
        if (!IsFreeInRing(board, x, y)) break;
        int& best = segments[static_cast<size_t>(y)][static_cast<size_t>(x)];
        // Cells come off the queue in order of rising segment count, so the first count a cell
        // gets is its least. Each cell is queued at most once, but the line still runs on past
        // cells already reached to reach cells beyond them.
        if (best > used + 1) {
          best = used + 1;
          queue.push_back({x, y});
        }
        x += step[0];
        y += step[1];
      }
    }
  }
  return false;
}

GameBoard GenerateBoard(std::uint32_t seed, int pairs, int kinds) {
  // Pairs are clamped to 0..GameMaxPairs (104), and kinds to 1..GamePictureCount.
  pairs = std::clamp(pairs, 0, GameMaxPairs);
  kinds = std::clamp(kinds, 1, GamePictureCount);
  // mt19937 is fully specified, unlike the standard distributions, so draw with plain modulo.
  std::mt19937 random(seed);
  std::array<int, GameCellCount> places{};
  for (int i = 0; i < GameCellCount; ++i) places[static_cast<size_t>(i)] = i;
  // A Fisher-Yates shuffle of all 209 cell indices. The first 2 × pairs entries become the tile
  // places.
  for (int i = GameCellCount - 1; i > 0; --i) {
    const auto j = static_cast<int>(random() % static_cast<std::uint32_t>(i + 1));
    std::swap(places[static_cast<size_t>(i)], places[static_cast<size_t>(j)]);
  }
  GameBoard board{};
  for (int pair = 0; pair < pairs; ++pair) {
    // Each pair draws its own kind. With fewer kinds than pairs, some kind must fill several
    // pairs.
    const int kind = 1 + static_cast<int>(random() % static_cast<std::uint32_t>(kinds));
    board[static_cast<size_t>(places[static_cast<size_t>(2 * pair)])] = kind;
    board[static_cast<size_t>(places[static_cast<size_t>(2 * pair + 1)])] = kind;
  }
  return board;
}

std::optional<GameBoard> ParseBoard(std::string_view text, std::string& error) {
  GameBoard board{};
  int row = 0;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    const auto first = line.find_first_not_of(" \t\r");
    // Blank lines, and lines whose first non-blank character is '#', neither count as rows nor
    // hold cells.
    if (first == std::string::npos || line[first] == '#') continue;
    ++row;
    if (row > GameRows) {
      error = "more than " + std::to_string(GameRows) + " rows";
      return std::nullopt;
    }
    std::istringstream fields(line);
    int col = 0;
    std::string field;
    while (fields >> field) {
      ++col;
      if (col > GameColumns) {
        error = "row " + std::to_string(row) + " has more than " + std::to_string(GameColumns) + " cells";
        return std::nullopt;
      }
      // Allowing at most two plain digits keeps stoi away from signs and overflow. "07" reads as
      // 7, and "100" is refused before it is converted.
      const bool digits = field.size() <= 2 && std::all_of(field.begin(), field.end(), [](char c) {
                            return c >= '0' && c <= '9';
                          });
      const int kind = digits ? std::stoi(field) : -1;
      if (kind < 0 || kind > GamePictureCount) {
        error = "row " + std::to_string(row) + ": \"" + field + "\" is not a kind from 0 to " +
                std::to_string(GamePictureCount);
        return std::nullopt;
      }
      // Cells are 1-based, so the first field of the first row lands at index 0.
      board[static_cast<size_t>(CellIndex({col, row}))] = kind;
    }
    if (col != GameColumns) {
      error = "row " + std::to_string(row) + " has " + std::to_string(col) + " cells, not " +
              std::to_string(GameColumns);
      return std::nullopt;
    }
  }
  // Too few rows fails here. Empty text reports "board has 0 rows".
  if (row != GameRows) {
    error = "board has " + std::to_string(row) + " rows, not " + std::to_string(GameRows);
    return std::nullopt;
  }
  return board;
}

// Kinds are joined by single blanks, with one line per row and no comment lines, which ParseBoard
// accepts.
std::string FormatBoard(const GameBoard& board) {
  std::string text;
  for (int row = 1; row <= GameRows; ++row) {
    for (int col = 1; col <= GameColumns; ++col) {
      if (col > 1) text += ' ';
      text += std::to_string(board[static_cast<size_t>(CellIndex({col, row}))]);
    }
    text += '\n';
  }
  return text;
}
