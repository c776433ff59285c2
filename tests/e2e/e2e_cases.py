"""End-to-end cases: the simulated game and Tilmarq as real processes, Home pressed through the
X server, and the game's board afterwards compared with what the pairing rule predicts from the
game's starting board.

usage: e2e_cases.py CASE --game simulated_game.exe --tilmarq tilmarq.exe --hot-key-probe hot_key_probe.exe
                    --wine-exec wine-exec.sh --work FOLDER
"""

import argparse
import os
import random
import subprocess
import sys

import e2e_session as e2e
import pairing_rule as rule

KINDS = 36
DENSE_SEED = 1  # the rule leaves 182 of its 208 tiles
FULL_BOARD_PAIRS = 104
SLOW_PAIR_MS = 40
MINIMISED_WINDOW_SIZE = (160, 24)  # as Wine shows a minimised window without a window manager


def tiles(rows):
    return sum(k != 0 for r in rows for k in r)


def clearable_board(pairs, first_seed=1):
    """A board of `pairs` random pairs that the pairing rule clears completely."""
    for seed in range(first_seed, first_seed + 1000):
        pick = random.Random(seed)
        places = pick.sample(range(rule.COLUMNS * rule.ROWS), 2 * pairs)
        rows = [[0] * rule.COLUMNS for _ in range(rule.ROWS)]
        for i in range(pairs):
            kind = pick.randint(1, KINDS)
            for place in places[2 * i:2 * i + 2]:
                rows[place // rule.COLUMNS][place % rule.COLUMNS] = kind
        _, left = rule.predict(rows)
        if tiles(left) == 0:
            return rows
    raise AssertionError("no clearable board of %d pairs" % pairs)


def write_board(session, name, rows):
    path = "%s/%s-board.txt" % (session.work, name)
    with open(path, "w") as f:
        f.write("# %d tiles\n" % tiles(rows))
        for row in rows:
            f.write(" ".join(str(k) for k in row) + "\n")
    return e2e.windows_path(path)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def cells_that_differ(rows, predicted_rows):
    return ["(%d, %d) holds %d, predicted %d" % (col, row, kind, predicted)
            for row, (cells, predicted_cells) in enumerate(zip(rows, predicted_rows), 1)
            for col, (kind, predicted) in enumerate(zip(cells, predicted_cells), 1) if kind != predicted]


def first_pair_that_differs(removed, predicted_pairs):
    """Where the pairs the game took part from the predicted ones; None when they do not."""
    for number, (taken, predicted) in enumerate(zip(removed, predicted_pairs), 1):
        if taken != predicted:
            return "pair %d is %s, predicted %s" % (number, taken, predicted)
    if len(removed) < len(predicted_pairs):
        return "only %d of %d predicted pairs were taken; the next one: %s" % (
            len(removed), len(predicted_pairs), predicted_pairs[len(removed)])
    if len(removed) > len(predicted_pairs):
        return "%d pairs taken, %d predicted; the first beyond: %s" % (
            len(removed), len(predicted_pairs), removed[len(predicted_pairs)])
    return None


def predict(rows, unseen=frozenset()):
    """The pairs and the rows the rule gives a board of which Tilmarq cannot see the cells
    `unseen` ((col, row) pairs): it reads each of them, empty or not, as a tile that pairs with
    nothing and blocks every path. They are left as they were."""
    blocked = [[-(row * rule.COLUMNS + col) if (col, row) in unseen else kind for col, kind in enumerate(cells, 1)]
               for row, cells in enumerate(rows, 1)]
    pairs, left = rule.predict(blocked)
    return pairs, [[rows[r][c] if kind < 0 else kind for c, kind in enumerate(cells)] for r, cells in enumerate(left)]


def check_as_predicted(start, end, accepted_duplicates=False, unseen=frozenset()):
    """From `start` (the game's first state, or one later in the game) the game went where the
    rule says, and took every pair Tilmarq clicked on the way. A failure says all that differs."""
    predicted_pairs, predicted_rows = predict(start.board, unseen)
    differences = []
    cells = cells_that_differ(end.board, predicted_rows)
    if cells:
        differences.append("%d cells differ from the prediction: %s" % (len(cells), "; ".join(cells)))
    pair = first_pair_that_differs(end.removed[len(start.removed):], predicted_pairs)
    if pair:
        differences.append(pair)
    rejected = end.clicks_rejected - start.clicks_rejected
    if rejected:
        differences.append("%d clicks did not make a pair" % rejected)
    on_empty = end.clicks_on_empty - start.clicks_on_empty
    clicks = end.clicks - start.clicks
    if not accepted_duplicates and on_empty:
        differences.append("%d clicks hit empty cells" % on_empty)
    if not accepted_duplicates and clicks != 2 * len(predicted_pairs):
        differences.append("%d clicks for %d pairs" % (clicks, len(predicted_pairs)))
    check(not differences, "the game did not end as predicted:\n%s\nboard:\n%s\npredicted:\n%s" % (
        "\n".join(differences), e2e.board_text(end.board), e2e.board_text(predicted_rows)))
    return predicted_pairs


def reached(start, predicted_pairs):
    """The run from `start` is over once the game has taken every predicted pair."""
    return lambda state: state.removed[len(start.removed):] == predicted_pairs


def print_figures(what, start, end):
    """What the game saw between two of its states, for the test's log."""
    counts = [(key, getattr(end, key) - getattr(start, key))
              for key in ("pairs_removed", "clicks", "clicks_rejected", "clicks_on_empty", "clicks_outside_window")]
    print("%s: %s, %d tiles left" % (what, ", ".join("%s %d" % count for count in counts), end.tiles_left), flush=True)


def run_to_the_end(tilmarq, game, start, unseen=frozenset(), game_covered=False):
    """The game's state once Tilmarq's run is over and every click it posted has been played:
    the predicted end reached, Tilmarq through everything queued before, then the game too. A
    user's click tells that of a game in view; one of a game under another window would reach
    that window, so a marker posted to the game tells instead."""
    predicted_pairs, _ = predict(start.board, unseen)
    game.wait_until_settled(changed_from=start if predicted_pairs else None, until=reached(start, predicted_pairs))
    tilmarq.round_trip()
    return game.after_posted_marker() if game_covered else game.after_posted_clicks()


def clear_with_home(session, tilmarq, name, pairs=30):
    """A fresh clearable game, Home, and the board cleared as predicted."""
    game = session.start_game(name, "--board", write_board(session, name, clearable_board(pairs)))
    start = game.state()
    e2e.press_home(tilmarq.main_window)
    end = run_to_the_end(tilmarq, game, start)
    print_figures("Home on the fresh game %s" % name, start, end)
    check_as_predicted(start, end)
    check(end.tiles_left == 0, "%d tiles left" % end.tiles_left)
    return game


def case_clears_board(session):
    tilmarq = session.start_tilmarq()
    game = session.start_game("game", "--board", write_board(session, "game", clearable_board(40)))
    start = game.state()
    check(start.tiles_left == 80, "the game dealt %d tiles, not 80" % start.tiles_left)
    session.shot("before")
    e2e.press_home(tilmarq.main_window)
    end = run_to_the_end(tilmarq, game, start)
    session.shot("after")
    pairs = check_as_predicted(start, end)
    check(end.tiles_left == 0 and len(pairs) == 40, "%d tiles left" % end.tiles_left)


def case_stuck_dense_board(session):
    tilmarq = session.start_tilmarq()
    game = session.start_game("game", "--seed", DENSE_SEED, "--pairs", FULL_BOARD_PAIRS, "--kinds", KINDS)
    start = game.state()
    predicted_pairs, predicted_rows = rule.predict(start.board)
    check(tiles(predicted_rows) > 0, "seed %d is cleared by the rule; the case needs a board that sticks" % DENSE_SEED)
    e2e.press_home(tilmarq.main_window)
    end = run_to_the_end(tilmarq, game, start)
    check_as_predicted(start, end)
    check(end.tiles_left == tiles(predicted_rows), "%d tiles left" % end.tiles_left)
    # The timer stopped with the board: after another round through Tilmarq, whose notice
    # loop runs the timer, and through the game, nothing more has arrived.
    tilmarq.round_trip()
    later = game.after_posted_clicks()
    check(later.clicks == end.clicks, "%d more clicks after the board stuck" % (later.clicks - end.clicks))
    check(tilmarq.still_well(), "Tilmarq is gone")


def home_without_game(session, tilmarq, name):
    """Home with no game open leaves Tilmarq well, and a game opened afterwards untouched."""
    e2e.press_home(tilmarq.main_window)
    tilmarq.round_trip()  # the press has been handled
    check(tilmarq.still_well(), "Tilmarq did not survive Home without a game")
    game = session.start_game(name, "--seed", 3, "--pairs", 30)
    # Tilmarq's timer had its chance to tick again and the game played whatever reached it.
    tilmarq.round_trip()
    check(game.after_posted_clicks().clicks == 0, "the game got clicks without a Home press")
    game.end()


def case_no_game_window(session):
    tilmarq = session.start_tilmarq()
    # Before any board was read, and again after one was read and its game has gone.
    home_without_game(session, tilmarq, "idle-before")
    game = clear_with_home(session, tilmarq, "first-game")
    game.end()
    home_without_game(session, tilmarq, "idle-after")
    clear_with_home(session, tilmarq, "last-game")


def second_press_during_run(session, tilmarq, name, pairs_before_second):
    """Home, and Home again while the game holds after `pairs_before_second` pairs, the rest of
    the first run's clicks waiting in its queue. The second reading sees the board of that
    moment, so it clicks again every pair that the waiting clicks will take: once released, the
    game plays the first run to its end and then the second run, every click of which lands on
    a cell already empty. None of them may make a wrong pair."""
    game = session.start_game(name, "--board", write_board(session, name, clearable_board(40)),
                              "--hold-after-pairs", pairs_before_second)
    start = game.state()
    predicted_pairs, _ = rule.predict(start.board)
    e2e.press_home(tilmarq.main_window)
    held = game.wait_until_holding()
    check(held.removed == predicted_pairs[:pairs_before_second], "the game held after %s" % held.removed)
    game.wait_until_it_shows(held.board)  # what the second press captures
    e2e.press_home(tilmarq.main_window)
    tilmarq.round_trip()  # the second press has been read, and its clicks posted behind the waiting ones
    game.release()
    end = run_to_the_end(tilmarq, game, start)
    check_as_predicted(start, end, accepted_duplicates=True)
    check(end.tiles_left == 0, "%d tiles left" % end.tiles_left)
    second_run, _ = rule.predict(held.board)
    check(end.clicks_on_empty == 2 * len(second_run),
          "%d clicks on cells already empty, where the second press, read while the game held, clicks %d"
          % (end.clicks_on_empty, 2 * len(second_run)))
    game.end()


def case_second_home_during_run(session):
    tilmarq = session.start_tilmarq()
    for name, pairs_before_second in (("early", 1), ("later", 5)):
        second_press_during_run(session, tilmarq, name, pairs_before_second)
    # Two presses in a row: whether the second is read before the first run's tick or during
    # it, the board is cleared without a wrong pair. This does not prove that the second press
    # was read: read before the first tick, it reads the same board again and leaves the run as
    # it was, just as a dropped press would (measured: on some runs no click came twice, on
    # others 45 of the 60 pairs did).
    game = session.start_game("quick", "--board", write_board(session, "quick", clearable_board(60)))
    start = game.state()
    e2e.press_home(tilmarq.main_window, times=2)
    end = run_to_the_end(tilmarq, game, start)
    check_as_predicted(start, end, accepted_duplicates=True)
    check(end.tiles_left == 0, "%d tiles left" % end.tiles_left)
    print("clicks on cells already empty after a double press: %d" % end.clicks_on_empty)


def case_game_closed_during_run(session):
    tilmarq = session.start_tilmarq()
    game = session.start_game("game", "--board", write_board(session, "game", clearable_board(40)),
                              "--pair-delay-ms", SLOW_PAIR_MS, "--close-after-pairs", 5)
    start = game.state()
    predicted_pairs, _ = rule.predict(start.board)
    e2e.press_home(tilmarq.main_window)
    e2e.wait_for(lambda: not game.alive(), 30, "the game to close")
    end = game.state()
    check(end.running == 0 and end.removed == predicted_pairs[:5],
          "the game closed after %s, not the first 5 predicted pairs" % end.removed)
    check(end.clicks_rejected == 0, "%d clicks did not make a pair" % end.clicks_rejected)
    tilmarq.round_trip()  # Tilmarq has gone on past the clicks it posted to the closed game
    check(tilmarq.still_well(), "Tilmarq did not survive the game closing")
    clear_with_home(session, tilmarq, "next-game")


def minimised_game_window():
    """The simulated game's window while it is minimised: a small iconic window."""
    mine = e2e.visible_windows("simulated_game.exe")
    return [w for w in mine if e2e.GAME_TITLE in w.name and (w.width, w.height) == MINIMISED_WINDOW_SIZE]


def case_home_on_minimised_game(session):
    """Users press Home before they switch to the game: the press on the minimised game clicks
    nothing, and the press after it is restored clears the board as predicted."""
    tilmarq = session.start_tilmarq()
    game = e2e.Game(session, "game", ["--board", write_board(session, "game", clearable_board(40)), "--minimised"])
    session.processes.append(game)
    e2e.wait_for(lambda: os.path.exists(game.state_path) or not game.alive(), 30, "the minimised game's first state")
    check(game.alive(), "the game ended at start")
    e2e.wait_for(minimised_game_window, 30, "the game's minimised window")
    start = game.state()
    e2e.press_home(tilmarq.main_window)
    tilmarq.round_trip()  # the press on the minimised game has been handled, its clicks posted
    check(minimised_game_window(), "the game was restored before the first press was read")
    # A user's click cannot reach the minimised window, a posted marker can.
    after_press = game.after_posted_marker()
    check(after_press.clicks == 0, "the press on the minimised game clicked %d times" % after_press.clicks)
    check(minimised_game_window(), "the game was restored by the marker")
    game.command("--restore")  # as a click on its taskbar button does
    game.wait_until_shown()
    e2e.press_home(tilmarq.main_window)
    end = run_to_the_end(tilmarq, game, start)
    check_as_predicted(start, end)
    check(end.tiles_left == 0, "%d tiles left" % end.tiles_left)


# The music check box 关闭音乐 in the main window: its box's top left, and the middle of its tick.
MUSIC_BOX_AT = (24, 210)
MUSIC_BOX_TICK_POINT = (7, 7)
MUSIC_BOX_TICK_COLOUR = 0x1E6FC8


def music_box_ticked(main_window):
    """Whether the music check box shows its tick, read from the screen."""
    x = main_window.left + MUSIC_BOX_AT[0] + MUSIC_BOX_TICK_POINT[0]
    y = main_window.top + MUSIC_BOX_AT[1] + MUSIC_BOX_TICK_POINT[1]
    colour = e2e.pixel_on_screen(x, y)
    check(colour is not None, "the screen could not be read")
    return colour == MUSIC_BOX_TICK_COLOUR


def click_music_box(main_window):
    e2e.click_at(main_window.left + MUSIC_BOX_AT[0] + MUSIC_BOX_TICK_POINT[0],
                 main_window.top + MUSIC_BOX_AT[1] + MUSIC_BOX_TICK_POINT[1])


def case_notice_keys_after_owner_click(session):
    """A click on the main window while the help notice is up is dropped, but it activates the
    main window first; the notice takes the keyboard back, so Esc, pressed as a user presses it
    (no window focused for it), still closes the notice."""
    tilmarq = session.start_tilmarq()
    main = tilmarq.main_window
    # The reading tells a ticked box from an unticked one: tick it and untick it again.
    click_music_box(main)
    e2e.wait_for(lambda: music_box_ticked(main), 10, "the music box to show its tick")
    click_music_box(main)
    e2e.wait_for(lambda: not music_box_ticked(main), 10, "the music box to lose its tick")
    notice = tilmarq.open_help_notice()
    click_music_box(main)
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=10)
    e2e.wait_for(lambda: not any(w.xid == notice.xid for w in tilmarq.windows()), 10,
                 "Esc to close the help notice after a click on the main window")
    tilmarq.round_trip()  # whatever the click could have started has been painted
    check(not music_box_ticked(main), "the click on the main window reached its check box")
    check(tilmarq.still_well(), "Tilmarq is gone")


# Where the capture cannot show a tile. Wine, like Windows 7 with composition off, does not
# compose windows: a capture is what the screen shows at the game's place.

# The sample Tilmarq reads of cell (1, 1): its left, top, width and height in the game window;
# the other cells' samples follow at the game's cell pitch.
SAMPLE_LEFT, SAMPLE_TOP, SAMPLE_WIDTH, SAMPLE_HEIGHT = 14, 185, 26, 30
# A full deal: 104 pairs and one empty cell.
FULL_DEAL_SEED = 4
# This deal's one empty cell lies under the help notice: a reading that took the empty cell's
# picture from the notice misreads every later board.
NOTICE_DEAL_SEED = 15
# Where the game stands under the corner of Tilmarq's main window, which stands at (20, 20).
GAME_UNDER_MAIN_WINDOW_AT = (100, 60)
# Where the game stands under the help notice, its empty cells in view beside the notice.
GAME_UNDER_HELP_NOTICE_AT = (440, 60)
# A point of the main window's caption, between its title and its buttons.
MAIN_WINDOW_CAPTION_POINT = (200, 10)


def sample_on_screen(window, col, row):
    """The screen rectangle (left, top, right, bottom) of a cell's sample in the game window."""
    left = window.left + SAMPLE_LEFT + e2e.GAME_CELL_PITCH[0] * (col - 1)
    top = window.top + SAMPLE_TOP + e2e.GAME_CELL_PITCH[1] * (row - 1)
    return left, top, left + SAMPLE_WIDTH, top + SAMPLE_HEIGHT


def overlaps(a, b):
    return max(a[0], b[0]) < min(a[2], b[2]) and max(a[1], b[1]) < min(a[3], b[3])


def inside(a, b):
    return b[0] <= a[0] and b[1] <= a[1] and a[2] <= b[2] and a[3] <= b[3]


def screen_rect():
    out = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout
    width, height = (int(v) for v in out.split())
    return 0, 0, width, height


def window_rect(window):
    return window.left, window.top, window.left + window.width, window.top + window.height


def unseen_cells(game_window, covers=()):
    """The cells whose sample a capture of the game window cannot show: those beyond the
    window's edge or the screen's, and those under one of `covers`, the screen rectangles of
    windows above the game."""
    screen = screen_rect()
    window = window_rect(game_window)
    return frozenset(
        (col, row) for row in range(1, rule.ROWS + 1) for col in range(1, rule.COLUMNS + 1)
        if not inside(sample_on_screen(game_window, col, row), window)
        or not inside(sample_on_screen(game_window, col, row), screen)
        or any(overlaps(sample_on_screen(game_window, col, row), cover) for cover in covers))


def home_on_partly_seen_game(tilmarq, game, what, unseen, game_covered=False):
    """Home on a game of which Tilmarq cannot see the cells `unseen`: the pairs the rule gives
    the board with those cells as tiles that pair with nothing, no click on an empty cell and
    none that fails to make a pair."""
    start = game.state()
    e2e.press_home(tilmarq.main_window)
    end = run_to_the_end(tilmarq, game, start, unseen, game_covered)
    print_figures("Home on %s, %d cells unseen" % (what, len(unseen)), start, end)
    check_as_predicted(start, end, unseen=unseen)
    return end


def home_under_then_beside_help_notice(session, tilmarq, game):
    """Home while Tilmarq's help notice covers part of the board, then Home with it closed;
    each as the rule predicts, the first with the covered cells unseen."""
    start = game.state()
    notice = tilmarq.open_help_notice()
    covered = unseen_cells(game.window, [window_rect(notice)])
    check(covered, "the help notice at %s covers no tile; the case needs it over the board" % (window_rect(notice),))
    session.shot("under-notice")
    predicted_pairs, _ = predict(start.board, covered)
    check(predicted_pairs, "the board under the notice gives no pair; the case needs one")
    e2e.press_home(notice)
    game.wait_until_settled(changed_from=start, until=reached(start, predicted_pairs))
    tilmarq.close_notice(notice)
    tilmarq.round_trip()
    first = game.after_posted_clicks()
    print_figures("Home under the notice, %d cells unseen" % len(covered), start, first)
    check_as_predicted(start, first, unseen=covered)
    e2e.press_home(tilmarq.main_window)
    end = run_to_the_end(tilmarq, game, first)
    print_figures("Home with the notice closed", first, end)
    check_as_predicted(first, end)
    return end


def case_home_under_help_notice(session):
    """The deal's one empty cell lies under the notice, so the first Home cannot learn it."""
    tilmarq = session.start_tilmarq()
    game = session.start_game("game", "--seed", NOTICE_DEAL_SEED, "--pairs", FULL_BOARD_PAIRS)
    home_under_then_beside_help_notice(session, tilmarq, game)


def case_first_home_under_help_notice(session):
    """The first Home of a run, with empty cells in view beside the notice: it learns the empty
    cell from one of those, so it clicks none."""
    tilmarq = session.start_tilmarq()
    game = session.start_game("game", "--board", write_board(session, "game", clearable_board(60)),
                              "--pos", *GAME_UNDER_HELP_NOTICE_AT)
    end = home_under_then_beside_help_notice(session, tilmarq, game)
    check(end.tiles_left == 0, "%d tiles left" % end.tiles_left)


def case_game_under_main_window(session):
    """Home with Tilmarq's main window over a corner of the game, then Home on a fresh game in
    view."""
    tilmarq = session.start_tilmarq()
    game = session.start_game("under", "--board", write_board(session, "under", clearable_board(60)),
                              "--pos", *GAME_UNDER_MAIN_WINDOW_AT)
    covered = unseen_cells(game.window, [window_rect(tilmarq.main_window)])
    check(covered, "the main window covers no tile; the case needs it over the board")
    # Raised as a user raises it, by a click on its caption; the game's table point under it
    # then shows Tilmarq.
    main = tilmarq.main_window
    e2e.click_at(main.left + MAIN_WINDOW_CAPTION_POINT[0], main.top + MAIN_WINDOW_CAPTION_POINT[1])
    table_point = (game.window.left + e2e.GAME_TABLE_POINT[0], game.window.top + e2e.GAME_TABLE_POINT[1])
    e2e.wait_for(lambda: e2e.pixel_on_screen(*table_point) != e2e.GAME_TABLE_COLOUR, 10,
                 "Tilmarq's main window over the game's corner")
    session.shot("under-main-window")
    home_on_partly_seen_game(tilmarq, game, "the game under the main window", covered, game_covered=True)
    game.end()
    clear_with_home(session, tilmarq, "in-view")


def case_game_partly_off_screen(session):
    """Home on a game partly beyond the screen's edge, then on a fresh game on the screen."""
    tilmarq = session.start_tilmarq()
    screen = screen_rect()
    # The last two columns beyond the right edge; then beyond the right and the lower edge.
    column_18_left = SAMPLE_LEFT + e2e.GAME_CELL_PITCH[0] * (18 - 1)
    for name, place in (("right-edge", (screen[2] - column_18_left, 20)), ("corner", (900, 600))):
        game = session.start_game(name, "--seed", FULL_DEAL_SEED, "--pairs", FULL_BOARD_PAIRS, "--pos", *place)
        home_on_partly_seen_game(tilmarq, game, "the game at %s" % (place,), unseen_cells(game.window))
        game.end()
    clear_with_home(session, tilmarq, "on-screen")


def start_game_off_screen(session, name, *args):
    """A game whose window lies where no screen shows it: Wine does not even map it on the X
    display. The game writes its first state once its window is shown."""
    game = e2e.Game(session, name, [str(a) for a in args])
    session.processes.append(game)
    e2e.wait_for(lambda: os.path.exists(game.state_path) or not game.alive(), 30, "the game's first state")
    check(game.alive(), "the game ended at start")
    return game


def case_game_off_screen(session):
    """Home on a game wholly off the screen clicks nothing; then a fresh game on the screen."""
    tilmarq = session.start_tilmarq()
    for name, place in (("below-right", (2000, 2000)), ("left", (-900, 20))):
        game = start_game_off_screen(session, name, "--board", write_board(session, name, clearable_board(40)),
                                     "--pos", *place)
        start = game.state()
        e2e.press_home(tilmarq.main_window)
        tilmarq.round_trip()  # the press has been handled, its clicks posted
        end = game.after_posted_marker()  # and played: no user's click reaches the game there
        print_figures("Home on the game at %s" % (place,), start, end)
        check(end.clicks == 0, "Home on the game at %s clicked %d times" % (place, end.clicks))
        game.end()
    clear_with_home(session, tilmarq, "on-screen")


def resize_game(session, game, width, height):
    game.command("--resize", width, height)

    def resized():
        mine = [w for w in e2e.visible_windows("simulated_game.exe") if e2e.GAME_TITLE in w.name]
        window = mine[0] if mine else None
        if window is None or (window.width, window.height) != (width, height):
            return None
        corner = (window.left + width - 1 - e2e.GAME_TABLE_POINT[0], window.top + height - 1 - e2e.GAME_TABLE_POINT[1])
        return window if e2e.pixel_on_screen(*corner) == e2e.GAME_TABLE_COLOUR else None

    game.window = e2e.wait_for(resized, 30, "the game window at %d x %d with its picture" % (width, height))


def case_game_window_smaller_than_board(session):
    """Home on a game window that shows only part of the board, then Home on it at full size."""
    tilmarq = session.start_tilmarq()
    for name, size in (("narrow", (400, 600)), ("low", (800, 300)), ("small", (200, 150))):
        game = session.start_game(name, "--board", write_board(session, name, clearable_board(40)), "--size", *size)
        first = home_on_partly_seen_game(tilmarq, game, "the game window at %d x %d" % size, unseen_cells(game.window))
        check(first.clicks_outside_window == 0, "%d clicks on cells outside the window" % first.clicks_outside_window)
        resize_game(session, game, 800, 600)
        e2e.press_home(tilmarq.main_window)
        end = run_to_the_end(tilmarq, game, first)
        print_figures("Home on it at full size", first, end)
        check_as_predicted(first, end)
        game.end()


CASES = {
    "clears_board": case_clears_board,
    "stuck_dense_board": case_stuck_dense_board,
    "no_game_window": case_no_game_window,
    "second_home_during_run": case_second_home_during_run,
    "game_closed_during_run": case_game_closed_during_run,
    "home_on_minimised_game": case_home_on_minimised_game,
    "notice_keys_after_owner_click": case_notice_keys_after_owner_click,
    "home_under_help_notice": case_home_under_help_notice,
    "first_home_under_help_notice": case_first_home_under_help_notice,
    "game_under_main_window": case_game_under_main_window,
    "game_partly_off_screen": case_game_partly_off_screen,
    "game_off_screen": case_game_off_screen,
    "game_window_smaller_than_board": case_game_window_smaller_than_board,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--game", required=True)
    parser.add_argument("--tilmarq", required=True)
    parser.add_argument("--hot-key-probe", required=True)
    parser.add_argument("--wine-exec", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    session = e2e.Session(args.wine_exec, args.game, args.tilmarq, args.work, args.hot_key_probe)
    try:
        CASES[args.case](session)
    except AssertionError as failure:
        session.shot("failure")
        print("FAILED %s: %s" % (args.case, failure))
        return 1
    finally:
        session.end()
    print("passed %s" % args.case)
    return 0


if __name__ == "__main__":
    sys.exit(main())
