#pragma once
// The link rule: two cells link when a path of at most two turns joins them through empty
// cells of the board. Paths never leave the 19 x 11 board. Reads the kinds of board.

#include "assistant/program_globals.h"

bool CanLink(const BoardPos& first, const BoardPos& second);
// Along a row or a column: the first occupied cell from the first toward the second is the second.
bool CanLinkStraight(const BoardPos& first, const BoardPos& second);
// One turn at the corner (second.col, first.row) or at (first.col, second.row).
bool CanLinkOneTurn(const BoardPos& first, const BoardPos& second);
// Two turns: one turn from the first cell to an empty cell that a straight walk from the second
// reaches, walking down, up, right and left.
bool CanLinkTwoTurns(const BoardPos& first, const BoardPos& second);
