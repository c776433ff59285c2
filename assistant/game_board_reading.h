#pragma once
// Finding the game window and reading its board, as a Home press does before the pair timer.

#include "runtime/text.h"

// "连连看角色" in GBK: the fragment every title of the game's window contains.
inline const Text GameTitleFragment = "\xC1\xAC\xC1\xAC\xBF\xB4\xBD\xC7\xC9\xAB";

// gameWindow := the first window whose title has the fragment (or -1), then the board is read
// from its capture, also when no window was found.
void FindAndReadGameBoard();
