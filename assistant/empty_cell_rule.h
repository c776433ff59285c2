#pragma once
// What a capture of the game window can be trusted to show, and which packings mark the empty
// cell. A minimised or hidden window captures black everywhere: taking a black sample as the
// empty cell would make every later board read as full, and reading its samples as tiles
// would click blindly into the game.
//
// Where the desktop does not compose windows, a capture is what the screen shows at the
// window's place: the pixels of whatever covers the game, and black beyond the screen's edge.
// Such a sample is not seen: it is never learnt as the empty cell and never clicked. A seen
// sample shows the game, so the empty cell's picture may come from it whatever else is unseen.

#include <bitset>
#include <cstddef>
#include <vector>

#include "assistant/program_globals.h"

// A rectangle of screen pixels; its right and bottom edges lie just outside it.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct CaptureConditions {
  bool isWindow = false;  // false: no game window, and the capture is empty
  bool windowVisible = false;
  bool windowMinimised = false;
  int width = 0;  // of the capture, in pixels
  int height = 0;
  // Composed: the capture is the window's own picture wherever the window lies and whatever
  // covers it. Otherwise the screen around the game decides what the capture shows.
  bool desktopComposed = false;
  ScreenRect window;  // the game window's whole rectangle
  std::vector<ScreenRect> monitors;
  std::vector<ScreenRect> covers;  // shown windows above the game window in z-order
};

enum class CaptureView {
  WholeBoard,    // a shown window with every sample seen
  PartialBoard,  // read as it stands, unseen samples as tiles that never pair
  NoBoard,       // a hidden or minimised window: every cell reads empty, none gives the empty cell
};

// Bit linearIndex - 1 is set when that cell's sample shows what the game drew there.
using SeenSamples = std::bitset<BoardCellCount>;

SeenSamples EverySampleSeen();
// A sample is seen when it lies wholly inside the capture and, on a desktop that does not
// compose windows, wholly on the monitors and under no cover (a cover that only touches its
// edge leaves it seen). Without a game window the empty capture reads as it stands: all seen.
SeenSamples SamplesSeen(const CaptureConditions& conditions);
CaptureView ViewOfCapture(const CaptureConditions& conditions);
// The same, given SamplesSeen(conditions) already worked out.
CaptureView ViewOfCapture(const CaptureConditions& conditions, const SeenSamples& seen);

// True when a tile's packed size marks an empty cell candidate; 0 is a packing that failed.
bool PackedSizeMarksEmptyCell(std::size_t packedSize);
