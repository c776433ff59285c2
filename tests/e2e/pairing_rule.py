"""What Tilmarq must do to a board: the pairs it clicks, in order, and the board it leaves.

Written apart from the program, from the rule as users are told it: pairs are taken from the
top-left, row by row; two equal tiles pair when a path of at most two turns joins them through
empty cells inside the board (never around its edge).
"""

COLUMNS = 19
ROWS = 11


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


def _step(a, b):
    return 1 if b > a else -1


def straight(board, a, b):
    (ac, ar), (bc, br) = a, b
    if ar == br and ac != bc:
        step = _step(ac, bc)
        col = ac + step
        while 1 <= col <= COLUMNS:
            if not board.empty(col, ar):
                return col == bc
            col += step
    if ac == bc and ar != br:
        step = _step(ar, br)
        row = ar + step
        while 1 <= row <= ROWS:
            if not board.empty(ac, row):
                return row == br
            row += step
    return False


def _after(start, end):
    """The numbers after start up to and including end, walking toward end."""
    if start == end:
        return []
    step = _step(start, end)
    return list(range(start + step, end + step, step))


def _leg_clear(board, cells):
    """A leg examines at least one cell, and every cell it examines is empty."""
    return bool(cells) and all(board.empty(*c) for c in cells)


def one_turn(board, a, b):
    (ac, ar), (bc, br) = a, b
    # Through (bc, ar): along A's row, then down or up B's column; or through (ac, br).
    via_first = (_leg_clear(board, [(c, ar) for c in _after(ac, bc)])
                 and _leg_clear(board, [(bc, r) for r in _after(br, ar)]))
    via_second = (_leg_clear(board, [(c, br) for c in _after(bc, ac)])
                  and _leg_clear(board, [(ac, r) for r in _after(ar, br)]))
    return via_first or via_second


def two_turns(board, a, b):
    bc, br = b
    walks = (
        [(bc, r) for r in range(br + 1, ROWS + 1)],
        [(bc, r) for r in range(br - 1, 0, -1)],
        [(c, br) for c in range(bc + 1, COLUMNS + 1)],
        [(c, br) for c in range(bc - 1, 0, -1)],
    )
    for walk in walks:
        for p in walk:
            if not board.empty(*p):
                break
            if one_turn(board, a, p):
                return True
    return False


def links(board, a, b):
    return straight(board, a, b) or one_turn(board, a, b) or two_turns(board, a, b)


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
