"""The run command's body: the simulated game and Tilmarq side by side, Home pressed, and the
board before and after, as numbers and as screenshots.

usage: clear_board_demo.py --game EXE --tilmarq EXE --hot-key-probe EXE --wine-exec SCRIPT --out FOLDER
                           [game arguments]
"""

import argparse
import os
import sys

import e2e_session as e2e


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
        e2e.press_home(tilmarq.main_window)
        after = game.wait_until_settled()
        session.shot("after")
        print("tiles after:  %d" % after.tiles_left)
        print("pairs removed: %d, clicks rejected: %d, clicks on empty cells: %d"
              % (after.pairs_removed, after.clicks_rejected, after.clicks_on_empty))
        print("screenshots: %s, %s" % (os.path.join(args.out, "before.png"), os.path.join(args.out, "after.png")))
    except AssertionError as failure:
        print("the run did not complete: %s" % failure, file=sys.stderr)
        return 1
    finally:
        session.end()
    return 0


if __name__ == "__main__":
    sys.exit(main())
