#!/usr/bin/env bash
# Prepares the Wine prefix of the build tree once: boot, fonts, window manager and font settings.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/wine-env.sh"
stamp="$WINEPREFIX/.tilmarq-ready"
[ -f "$stamp" ] && exit 0
mkdir -p "$WINEPREFIX"
"$TQ_WINE64" wineboot -i < /dev/null > "$TQ_BUILD_DIR/wineboot.log" 2>&1
"$TQ_WINESERVER" -w
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
settings="Z:$(printf '%s' "$root/scripts/wine-settings.reg" | tr / '\\')"
"$TQ_WINE64" regedit /S "$settings" \
  < /dev/null >> "$TQ_BUILD_DIR/wineboot.log" 2>&1
"$TQ_WINESERVER" -w
touch "$stamp"
