#pragma once
// The simulated game's window: draws the board and plays the clicks posted to it.

#include <windows.h>

#include <string>
#include <vector>

#include "game_options.h"
#include "game_play.h"
#include "runtime/win_handles.h"
#include "tile_pictures.h"

// Restores the running game's window as a click on its taskbar button does; false when no game
// runs.
bool RestoreRunningGame();
// Gives the running game's window a new size, as a user dragging its edge would; false when no
// game runs.
bool ResizeRunningGame(int width, int height);

// Messages another program posts to the running game. A marker is counted once every click
// posted before it has been played, also while the window is minimised, where no click of a
// user reaches it; a release ends a hold (--hold-after-pairs), or spares the game one to come.
inline constexpr UINT GameMarkerMessage = WM_APP + 1;
inline constexpr UINT GameReleaseMessage = WM_APP + 2;
// Posts one of them to the running game; false when no game runs.
bool PostToRunningGame(UINT message);

class GameWindow {
 public:
  GameWindow(const GameOptions& options, const GameBoard& board);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Creates and shows the window; false when Windows refuses.
  bool Open();
  HWND window() const { return window_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnLeftButtonDown(int x, int y);
  bool InsideClientArea(int x, int y) const;
  void OnDestroyed();
  void HoldUntilReleased();
  void Redraw();
  void DrawBoard();
  void DrawStatus();
  void WriteState() const;

  GameOptions options_;
  GamePlay play_;
  bool running_ = true;
  bool released_ = false;
  HWND window_ = nullptr;
  // The whole picture is composed off screen and shown in one blit, so a capture never
  // catches a half-drawn board.
  // Declared before the DC, so the DC goes first and the bitmap is no longer selected.
  UniqueBitmap backBitmap_;
  UniqueMemoryDc backDc_;
  std::uint32_t* backPixels_ = nullptr;
  std::vector<std::vector<GamePixel>> pictures_;  // by kind - 1
};
