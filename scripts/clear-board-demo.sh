#!/usr/bin/env bash
# Starts the simulated game and Tilmarq under Wine, presses Home, waits until the board stops
# changing, and reports the tiles before and after, with a screenshot of each.
# Uses $DISPLAY when it answers (or $TQ_XVFB_DISPLAY), else an Xvfb of its own.
# Arguments go to the game (default: a full board of 104 pairs that the rule clears).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export TQ_BUILD_DIR=${TQ_BUILD_DIR:-$root/build}
[ "$(id -u)" = 0 ] && "$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target tilmarq simulated_game hot_key_probe
. "$root/scripts/wine-session.sh"
trap tq_end_wine_session EXIT
[ $# -gt 0 ] || set -- --seed 4 --pairs 104
program() { find "$TQ_BUILD_DIR" -name "$1" -not -path '*/CMakeFiles/*' | head -n 1; }
game=$(program simulated_game.exe)
tilmarq=$(program tilmarq.exe)
probe=$(program hot_key_probe.exe)
[ -n "$game" ] && [ -n "$tilmarq" ] && [ -n "$probe" ] ||
  { echo "simulated_game.exe, tilmarq.exe or hot_key_probe.exe was not built" >&2; exit 1; }
out=${TQ_DEMO_DIR:-$TQ_BUILD_DIR/demo}
echo "display $DISPLAY; output in $out"
PYTHONDONTWRITEBYTECODE=1 python3 "$root/tests/e2e/clear_board_demo.py" \
  --game "$game" --tilmarq "$tilmarq" --hot-key-probe "$probe" \
  --wine-exec "$root/scripts/wine-exec.sh" --out "$out" "$@"
