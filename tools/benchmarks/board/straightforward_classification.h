#pragma once
// Board classification as first written, for comparison: every pixel copied through the bitmap
// object, every tile packed with compress2 whether or not it can matter, every tile compared
// byte by byte with all earlier cells.

void StraightforwardCutBoard();
