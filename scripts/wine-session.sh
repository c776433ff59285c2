# Sourced: an X display, a prepared Wine prefix and a persistent wineserver for this shell.
# Uses $TQ_XVFB_DISPLAY when set, else $DISPLAY when it answers, else an Xvfb of its own on :99.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export TQ_BUILD_DIR=${TQ_BUILD_DIR:-$root/build}
mkdir -p "$TQ_BUILD_DIR"
[ -n "${TQ_XVFB_DISPLAY:-}" ] && export DISPLAY=$TQ_XVFB_DISPLAY
if [ -z "${DISPLAY:-}" ] || ! xdotool getdisplaygeometry >/dev/null 2>&1; then
  export DISPLAY=${TQ_XVFB_DISPLAY:-:99}
  if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    TQ_OWN_XVFB=1
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp < /dev/null > "$TQ_BUILD_DIR/xvfb.log" 2>&1 &
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  fi
fi
. "$root/scripts/wine-env.sh"
"$root/scripts/wine-prefix.sh"
# One wineserver for the whole run keeps each program's start short.
"$TQ_WINESERVER" -p < /dev/null > "$TQ_BUILD_DIR/wineserver.log" 2>&1 || true
# Start Wine's background services now, with our own output: a service started by a test
# would inherit that test's stdout and keep CTest waiting on it.
"$TQ_WINE64" wineboot < /dev/null >> "$TQ_BUILD_DIR/wineserver.log" 2>&1

# Ends what this session started (call from the sourcing script's exit).
tq_end_wine_session() {
  "$TQ_WINESERVER" -k > /dev/null 2>&1 || true
  if [ -n "${TQ_OWN_XVFB:-}" ]; then pkill -f "Xvfb $DISPLAY " > /dev/null 2>&1 || true; fi
}
