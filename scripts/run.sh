#!/usr/bin/env bash
# The run command: builds Tilmarq and starts it under Wine on $DISPLAY. Without a display it
# runs on an Xvfb display of its own, saves a screenshot of the main window and ends it.
# TQ_SCREENSHOT names the picture (default: <build>/tilmarq-screenshot.png).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] && "$root/scripts/install-deps.sh"
export TQ_BUILD_DIR=${TQ_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --target tilmarq
exe="$TQ_BUILD_DIR/assistant/tilmarq.exe"

had_display=
if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry > /dev/null 2>&1; then had_display=1; fi
[ -z "$had_display" ] && export TQ_XVFB_DISPLAY=${TQ_XVFB_DISPLAY:-:98}
. "$root/scripts/wine-session.sh"
trap tq_end_wine_session EXIT
cd "$TQ_BUILD_DIR"

if [ -n "$had_display" ]; then
  echo "Tilmarq runs on $DISPLAY; close its window to end it."
  "$TQ_WINE64" "$exe"
  exit 0
fi

screenshot=${TQ_SCREENSHOT:-$TQ_BUILD_DIR/tilmarq-screenshot.png}
"$TQ_WINE64" "$exe" < /dev/null > "$TQ_BUILD_DIR/tilmarq-run.log" 2>&1 &
app=$!
shown=
for _ in $(seq 100); do
  if xdotool search --onlyvisible --class tilmarq > /dev/null 2>&1; then shown=1; break; fi
  sleep 0.1
done
if [ -z "$shown" ]; then
  echo "Tilmarq's window did not come up; see $TQ_BUILD_DIR/tilmarq-run.log" >&2
  exit 1
fi
sleep 1  # let the controls finish painting
import -window root "$screenshot"
echo "Tilmarq came up on $DISPLAY; screenshot saved to $screenshot"
kill "$app" 2> /dev/null || true
