#pragma once
// Reading the game board from a capture of the game window: 19 x 11 samples of 26 x 30 pixels,
// the empty cell recognised by how small its picture packs, equal pictures numbered alike.

#include <cstdint>

#include "assistant/empty_cell_rule.h"
#include "runtime/text.h"

class TileReadingCache;

// Sample geometry, in pixels of the game window's whole rectangle.
inline constexpr int TileSampleWidth = 26;
inline constexpr int TileSampleHeight = 30;
inline constexpr int TileSampleLeft = 14;    // column 1
inline constexpr int TileSampleTop = 185;    // row 1
inline constexpr int TileSamplePitchX = 31;
inline constexpr int TileSamplePitchY = 35;
// A tile whose packed block is smaller than this may be the empty cell.
inline constexpr std::size_t EmptyTilePackedSizeLimit = 80;

constexpr int TileSampleX(int column) { return TileSampleLeft + TileSamplePitchX * (column - 1); }
constexpr int TileSampleY(int row) { return TileSampleTop + TileSamplePitchY * (row - 1); }

// A cell whose sample was not seen reads as a tile that pairs with nothing and blocks every
// path: a kind of its own, below the kinds of seen pictures.
constexpr std::int32_t UnseenTileKind(int linearIndex) { return -linearIndex; }

// Captures gameWindow into screenBitmap and reads the whole board from it.
void CaptureGameBoard();
// Rewrites all 209 cells of the board from screenBitmap, row by row. A seen sample may give the
// empty cell's picture, whole board or not; with no board in view every cell reads empty; a
// sample not seen reads as an unseen tile with no image.
void CutBoard(CaptureView view = CaptureView::WholeBoard, const SeenSamples& seen = EverySampleSeen());
// The tile image (BMP file bytes) of one sample of screenBitmap; takes emptyCellImage when it
// is still empty, the capture may give it and this tile packs small. A cache shared over one
// pass saves repeated work and gives the same result.
ByteSet CutTile(int column, int row, bool mayTakeEmptyCell = true, TileReadingCache* cache = nullptr);
// Gives cell linearIndex the kind of the first earlier cell with the same image, else the next
// new kind, and stores the image in the cell. The cache must have seen every earlier cell of
// the pass.
void AssignTileKind(int linearIndex, const ByteSet& image, TileReadingCache* cache = nullptr);
