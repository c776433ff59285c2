"""The run command's body: the simulated game and Tilmarq side by side, Home pressed, and the
board before and after, as numbers and as screenshots. Ends with a non-zero status, and says
why, when the board does not end as the pairing rule predicts.

usage: clear_board_demo.py --game EXE --tilmarq EXE --hot-key-probe EXE --wine-exec SCRIPT --out FOLDER
                           [game arguments]
"""

import argparse
import os
import sys
import time

import e2e_session as e2e
import pairing_rule as rule

TIMEOUT_S = 90
POLL_S = 0.01


def settle_after_home(game, before, predicted_pairs, pressed):
    """The game's state once the run is over (no tiles left, the predicted pairs all taken, or no
    change for a span that grows with the run's longest pause), and the seconds from `pressed`
    (the moment Home was sent) to the last tile removed (None when none was). Counting from the
    board `before` the press, a removal made before the first look still counts."""
    deadline = pressed + TIMEOUT_S
    text, tiles, last_removal = None, before.tiles_left, None
    since, longest_pause = pressed, 0.0
    while time.monotonic() < deadline:
        state = game.state()
        now = time.monotonic()
        if state.tiles_left != tiles:
            tiles, last_removal = state.tiles_left, now
        if state.tiles_left == 0 or state.removed == predicted_pairs:
            return state, (last_removal - pressed) if last_removal is not None else None
        if state.text != text:
            longest_pause = max(longest_pause, now - since)
            text, since = state.text, now
        elif now - since >= max(e2e.SETTLE_QUIET_MIN, e2e.SETTLE_QUIET_FACTOR * longest_pause):
            return state, (last_removal - pressed) if last_removal is not None else None
        time.sleep(POLL_S)
    raise AssertionError("the game's board kept changing for %g s" % TIMEOUT_S)


def differences(before, after):
    """Why the board did not end as predicted; empty when it did."""
    predicted_pairs, predicted_rows = rule.predict(before.board)
    reasons = []
    if after.board != predicted_rows:
        wrong = sum(a != p for ar, pr in zip(after.board, predicted_rows) for a, p in zip(ar, pr))
        reasons.append("%d cells differ from the prediction (%d tiles left, %d predicted)"
                       % (wrong, after.tiles_left, sum(k != 0 for r in predicted_rows for k in r)))
    elif after.removed != predicted_pairs:
        reasons.append("pairs removed in another order than predicted")
    if after.clicks_rejected:
        reasons.append("%d clicks did not make a pair" % after.clicks_rejected)
    if after.clicks_on_empty:
        reasons.append("%d clicks hit empty cells" % after.clicks_on_empty)
    return reasons


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--tilmarq", required=True)
    parser.add_argument("--hot-key-probe", required=True)
    parser.add_argument("--wine-exec", required=True)
    parser.add_argument("--out", required=True)
    args, game_args = parser.parse_known_args()
    session = e2e.Session(args.wine_exec, args.game, args.tilmarq, args.out, args.hot_key_probe)
    try:
        tilmarq = session.start_tilmarq()
        game = session.start_game("game", *game_args)
        before = game.state()
        session.shot("before")
        print("tiles before: %d" % before.tiles_left, flush=True)
        predicted_pairs, _ = rule.predict(before.board)
        pressed = e2e.press_home(tilmarq.main_window)
        after, last_removal = settle_after_home(game, before, predicted_pairs, pressed)
        session.shot("after")
        print("tiles after:  %d" % after.tiles_left)
        print("pairs removed: %d, clicks rejected: %d, clicks on empty cells: %d"
              % (after.pairs_removed, after.clicks_rejected, after.clicks_on_empty))
        if last_removal is not None:
            print("Home to the last tile removed: about %.0f ms" % (1000 * last_removal))
        print("screenshots: %s, %s" % (os.path.join(args.out, "before.png"), os.path.join(args.out, "after.png")))
        reasons = differences(before, after)
        if reasons:
            print("the board did not end as predicted: %s" % "; ".join(reasons), file=sys.stderr)
            return 1
        print("the board ended as predicted")
    except AssertionError as failure:
        print("the run did not complete: %s" % failure, file=sys.stderr)
        return 1
    finally:
        session.end()
    return 0


if __name__ == "__main__":
    sys.exit(main())
