"""What Tilmarq must do to a board: the pairs it clicks, in order, and the board it leaves.

Written apart from the program, from the rule as users are told it, and deliberately by another
method than the program's walks: two equal tiles pair when some path of straight segments with
at most two turns joins them through empty cells, and every cell of the path lies on the board
(a path never leaves it, not even by the ring of cells around its edge). Pairs are taken from
the top-left: the first tile in reading order that has a partner it links to, and of its later
partners in reading order the first one that links.
"""

from collections import deque

COLUMNS = 19
ROWS = 11
MAX_TURNS = 2

_DIRECTIONS = ((1, 0), (-1, 0), (0, 1), (0, -1))


class Board:
    """Kinds by (col, row), both 1-based; 0 is an empty cell."""

    def __init__(self, rows):
        if len(rows) != ROWS or any(len(r) != COLUMNS for r in rows):
            raise ValueError("a board has %d rows of %d cells" % (ROWS, COLUMNS))
        self.rows = [list(r) for r in rows]

    def kind(self, col, row):
        return self.rows[row - 1][col - 1]

    def empty(self, col, row):
        return self.kind(col, row) == 0

    def clear(self, col, row):
        self.rows[row - 1][col - 1] = 0

    def cells(self):
        """Every cell, row by row, left to right."""
        for row in range(1, ROWS + 1):
            for col in range(1, COLUMNS + 1):
                yield col, row

    def tiles(self):
        return sum(1 for c in self.cells() if not self.empty(*c))


def _on_board(col, row):
    return 1 <= col <= COLUMNS and 1 <= row <= ROWS


def fewest_turns(board, a, b):
    """The fewest turns of a path from a to b through empty cells on the board, or None.

    A breadth-first search over (cell, heading): going on in the same heading costs nothing, a
    new heading costs one turn, so states are taken in order of turns (a 0-1 search)."""
    if a == b:
        return None
    best = {}
    queue = deque()
    for heading in _DIRECTIONS:
        best[(a, heading)] = 0
        queue.append((0, a, heading))
    while queue:
        turns, cell, heading = queue.popleft()
        if cell == b:
            return turns
        if turns > best.get((cell, heading), MAX_TURNS + 1):
            continue
        for new_heading in _DIRECTIONS:
            if new_heading == (-heading[0], -heading[1]):
                continue  # going back over the path never helps
            cost = turns + (new_heading != heading)
            step = (cell[0] + new_heading[0], cell[1] + new_heading[1])
            if cost > MAX_TURNS or cost >= best.get((step, new_heading), MAX_TURNS + 1):
                continue
            if step != b and (not _on_board(*step) or not board.empty(*step)):
                continue
            best[(step, new_heading)] = cost
            if cost == turns:
                queue.appendleft((cost, step, new_heading))
            else:
                queue.append((cost, step, new_heading))
    return None


def links(board, a, b):
    return fewest_turns(board, a, b) is not None


def next_pair(board):
    cells = list(board.cells())
    for i, a in enumerate(cells):
        if board.empty(*a):
            continue
        for b in cells[i + 1:]:
            if board.kind(*b) == board.kind(*a) and links(board, a, b):
                return a, b
    return None


def predict(rows):
    """The pairs clicked, in order, and the rows left afterwards."""
    board = Board(rows)
    pairs = []
    while True:
        pair = next_pair(board)
        if pair is None:
            return pairs, board.rows
        board.clear(*pair[0])
        board.clear(*pair[1])
        pairs.append(pair)
