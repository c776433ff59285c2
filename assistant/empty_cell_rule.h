#pragma once
// What a capture of the game window can be trusted to show, and which packings mark the empty
// cell. A minimised or hidden window captures black everywhere: taking a black sample as the
// empty cell would make every later board read as full, and reading its samples as tiles
// would click blindly into the game.

#include <cstddef>

struct CaptureConditions {
  bool isWindow = false;  // false: no game window, and the capture is empty
  bool windowVisible = false;
  bool windowMinimised = false;
  int width = 0;  // of the capture, in pixels
  int height = 0;
};

enum class CaptureView {
  WholeBoard,    // a shown window with every sample whole: may give the empty cell's picture
  PartialBoard,  // read as it stands, missing pixels black; never gives the empty cell
  NoBoard,       // a hidden or minimised window: every cell reads empty
};

CaptureView ViewOfCapture(const CaptureConditions& conditions);

// True when a tile's packed size marks an empty cell candidate; 0 is a packing that failed.
bool PackedSizeMarksEmptyCell(std::size_t packedSize);
