#!/usr/bin/env bash
# Takes the screenshots of the README from the real program under Wine: the welcome notice,
# the main window and the help notice, each cut from the screen at its window's place.
# Pictures go to docs/ (or $TQ_SCREENSHOT_DIR). Runs on $TQ_XVFB_DISPLAY when set, else on an
# Xvfb display of its own (:97); TQ_BUILD_DIR picks another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] && "$root/scripts/install-deps.sh"
export TQ_BUILD_DIR=${TQ_BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --target tilmarq
exe="$TQ_BUILD_DIR/assistant/tilmarq.exe"
out=${TQ_SCREENSHOT_DIR:-$root/docs}
mkdir -p "$out"

export TQ_XVFB_DISPLAY=${TQ_XVFB_DISPLAY:-:97}
. "$root/scripts/wine-session.sh"
app=
finish() {
  [ -n "$app" ] && kill "$app" 2> /dev/null || true
  tq_end_wine_session
}
trap finish EXIT
cd "$TQ_BUILD_DIR"

# Waits for a visible window whose title holds the text (empty: Tilmarq's untitled main
# window) and prints its id.
wait_for_window() {
  local title=$1 what=$2 id
  for _ in $(seq 150); do
    if [ -n "$title" ]; then
      id=$(xdotool search --onlyvisible --name "$title" 2> /dev/null | head -n 1) || true
    else
      id=$(xdotool search --onlyvisible --class tilmarq 2> /dev/null | while read -r w; do
             [ -z "$(xdotool getwindowname "$w")" ] && echo "$w" && break; done) || true
    fi
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "$what never came up; see $TQ_BUILD_DIR/screenshots-run.log" >&2
  return 1
}

wait_until_gone() {
  local id=$1 what=$2
  for _ in $(seq 100); do
    xdotool getwindowname "$id" > /dev/null 2>&1 || return 0
    xwininfo -id "$id" 2> /dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  echo "$what did not close" >&2
  return 1
}

# Cuts the window's place out of a picture of the whole screen: layered windows show there
# as they are composed.
shoot() {
  local id=$1 file=$2 x y w h
  eval "$(xdotool getwindowgeometry --shell "$id")"
  x=$X y=$Y w=$WIDTH h=$HEIGHT
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out/$file"
  echo "saved $out/$file (${w} x ${h} at ${x}, ${y})"
}

"$TQ_WINE64" "$exe" < /dev/null > "$TQ_BUILD_DIR/screenshots-run.log" 2>&1 &
app=$!

welcome=$(wait_for_window Ostrevin "The welcome notice")
sleep 1  # the notice and the window beneath finish painting
shoot "$welcome" welcome-notice.png
xdotool windowactivate --sync "$welcome" key Return 2> /dev/null || xdotool key Return
wait_until_gone "$welcome" "The welcome notice"

main=$(wait_for_window "" "The main window")
sleep 1
shoot "$main" main-window.png

# The help button 详细说明 stands at (257, 172), 124 x 29, in the main window.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 257 + 62)) $((Y + 172 + 14)) click 1
help=$(wait_for_window Ostrevin "The help notice")
sleep 1
shoot "$help" help-notice.png
xdotool windowactivate --sync "$help" key Return 2> /dev/null || xdotool key Return
wait_until_gone "$help" "The help notice"
