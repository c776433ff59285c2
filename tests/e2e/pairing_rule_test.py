"""Checks of the independent prediction, on the boards its rule is known for."""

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
    CASES = [
        # name, rows, a, b, links
        ("side by side", walled(5, ["####", "#AA#", "####"]), (2, 6), (3, 6), True),
        ("a blocker between", walled(5, ["#####", "#A#A#", "#####"]), (2, 6), (4, 6), False),
        ("one turn by the upper corner", walled(4, ["#####", "#A..#", "###A#", "#####"]), (2, 5), (4, 6), True),
        ("one turn by the lower corner", walled(4, ["#####", "#A###", "#..A#", "#####"]), (2, 5), (4, 6), True),
        ("two turns through the row above", walled(4, ["#######", "#.....#", "#A###A#", "#######"]),
         (2, 6), (6, 6), True),
        ("two turns down and around", walled(4, ["#######", "#A###A#", "#.....#", "#######"]),
         (2, 5), (6, 5), True),
        ("three turns", walled(3, ["######", "#A.###", "##..##", "###.A#", "######"]), (2, 4), (5, 6), False),
        ("only around the outside", walled(1, ["A#A", "###"]), (1, 1), (3, 1), False),
        ("the left edge is no path", walled(4, ["A#", "##", "A#"]), (1, 4), (1, 6), False),
        ("open top row", board_from(1, ["A#A"]), (1, 1), (3, 1), True),
    ]

    def test_cases(self):
        for name, rows, a, b, expected in self.CASES:
            board = rule.Board(rows)
            with self.subTest(name):
                self.assertEqual(rule.links(board, a, b), expected)
                self.assertEqual(rule.links(board, b, a), expected)


class PairOrder(unittest.TestCase):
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
