"""Checks of the independent prediction on hand-made boards whose answers were worked out by
hand: which pairs link and by how many turns, and the order in which pairs are taken."""

import unittest

import pairing_rule as rule


def wall(col, row):
    """A tile of a kind of its own: it blocks paths and never pairs."""
    return 100 + (row - 1) * rule.COLUMNS + col


def drawn(top, lines, walled):
    """Lines laid from board row `top` at column 1: '#' a wall, '.' empty, letters kinds. Cells
    not drawn are walls when walled, else empty."""
    rows = [[wall(c, r) if walled else 0 for c in range(1, rule.COLUMNS + 1)] for r in range(1, rule.ROWS + 1)]
    for r, line in enumerate(lines):
        for c, mark in enumerate(line):
            col, row = c + 1, top + r
            kind = 0 if mark == "." else wall(col, row) if mark == "#" else ord(mark) - ord("A") + 1
            rows[row - 1][col - 1] = kind
    return rows


def board_from(top, lines):
    return drawn(top, lines, walled=False)


def walled(top, lines):
    return drawn(top, lines, walled=True)


class LinkRule(unittest.TestCase):
    # name, rows, a, b, fewest turns (None: no path of at most two turns). Two tiles link
    # exactly when they have a fewest number of turns.
    TURNS = [
        ("side by side", walled(5, ["####", "#AA#", "####"]), (2, 6), (3, 6), 0),
        ("straight along a row", walled(5, ["######", "#A..A#", "######"]), (2, 6), (5, 6), 0),
        ("straight down a column", walled(3, ["###", "#A#", "#.#", "#A#", "###"]), (2, 4), (2, 6), 0),
        ("a blocker between", walled(5, ["#####", "#A#A#", "#####"]), (2, 6), (4, 6), None),
        ("a tile is no path", walled(4, ["#####", "#ABA#", "#####"]), (2, 5), (4, 5), None),
        ("one turn by the upper corner", walled(4, ["#####", "#A..#", "###A#", "#####"]), (2, 5), (4, 6), 1),
        ("one turn by the lower corner", walled(4, ["#####", "#A###", "#..A#", "#####"]), (2, 5), (4, 6), 1),
        ("one corner taken, the other free", walled(4, ["####", "#AB#", "#.A#", "####"]), (2, 5), (3, 6), 1),
        ("both corners taken", walled(4, ["####", "#AB#", "#BA#", "####"]), (2, 5), (3, 6), None),
        ("two turns through the row above", walled(4, ["#######", "#.....#", "#A###A#", "#######"]),
         (2, 6), (6, 6), 2),
        ("a U below", walled(4, ["#######", "#A###A#", "#.....#", "#######"]), (2, 5), (6, 5), 2),
        ("a U that starts away from B", walled(3, ["#####", "#...#", "#.#.#", "#A#A#", "#####"]),
         (2, 6), (4, 6), 2),
        ("a Z through the middle column", walled(4, ["######", "#A.###", "##.###", "##..A#", "######"]),
         (2, 5), (5, 7), 2),
        ("three turns are too many", walled(3, ["#####", "#A.##", "##..#", "###A#", "#####"]),
         (2, 4), (4, 6), None),
        ("four turns are too many", walled(3, ["######", "#A.###", "##..##", "###.A#", "######"]),
         (2, 4), (5, 6), None),
        ("open top row: around below", board_from(1, ["A#A"]), (1, 1), (3, 1), 2),
        ("only around the outside", walled(1, ["A#A", "###"]), (1, 1), (3, 1), None),
        ("the left edge is no path", walled(4, ["A#", "##", "A#"]), (1, 4), (1, 6), None),
        ("only around the right edge", walled(4, ["#" * 18 + "A", "#" * 19, "#" * 18 + "A"]), (19, 4), (19, 6),
         None),
        ("only around the bottom edge", walled(10, ["###", "A#A"]), (1, 11), (3, 11), None),
        ("a tile to itself", walled(4, ["###", "#A#", "###"]), (2, 5), (2, 5), None),
    ]

    def test_fewest_turns_and_links(self):
        for name, rows, a, b, turns in self.TURNS:
            board = rule.Board(rows)
            with self.subTest(name):
                self.assertEqual(rule.fewest_turns(board, a, b), turns)
                self.assertEqual(rule.fewest_turns(board, b, a), turns)
                self.assertEqual(rule.links(board, a, b), turns is not None)
                self.assertEqual(rule.links(board, b, a), turns is not None)


class PairOrder(unittest.TestCase):
    def test_a_hand_worked_board(self):
        # Row 1: A . B A ; row 2: B C C . ; the rest empty.
        # (1,1)A can only step right to (2,1), whose way down is C: no pair. (3,1)B is hemmed
        # in by C below, A to its right and the edge above, and goes left only to (2,1), which
        # is C below again. (4,1)A and (1,2)B have no later partner. The Cs are side by side:
        # the first pair. Now (1,1)A would need three turns (right, down, right, up) while B
        # sits on row 1; (3,1)B goes down to (3,2), left to (1,2): one turn, the second pair.
        # Then row 1 between the As is empty: straight, the third pair.
        rows = board_from(1, ["A.BA", "BCC."])
        pairs, left = rule.predict(rows)
        self.assertEqual(pairs, [((2, 2), (3, 2)), ((3, 1), (1, 2)), ((1, 1), (4, 1))])
        self.assertEqual(sum(k != 0 for r in left for k in r), 0)

    def test_first_cell_first_then_its_first_partner(self):
        # (1,1) links both (3,1) and (1,2) and takes (3,1), the first in row order; the B pair
        # below comes after, and (1,2) is left alone.
        pairs, left = rule.predict(board_from(1, ["A.A.", "A..B", "...B"]))
        self.assertEqual(pairs, [((1, 1), (3, 1)), ((4, 2), (4, 3))])
        self.assertEqual(sum(k != 0 for r in left for k in r), 1)
        self.assertEqual(left[1][0], 1)

    def test_removed_pairs_open_paths(self):
        rows = walled(5, ["######", "#CAAC#", "######"])
        pairs, left = rule.predict(rows)
        self.assertEqual(pairs, [((3, 6), (4, 6)), ((2, 6), (5, 6))])

    def test_a_lone_tile_is_left(self):
        pairs, left = rule.predict(board_from(2, ["A.A.A"]))
        self.assertEqual(pairs, [((1, 2), (3, 2))])
        self.assertEqual(left[1][4], 1)


if __name__ == "__main__":
    unittest.main()
