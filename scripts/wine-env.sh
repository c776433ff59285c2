# Sourced: the environment every Wine process of the build and tests shares.
: "${TQ_BUILD_DIR:=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"
export WINEPREFIX="${WINEPREFIX:-$TQ_BUILD_DIR/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No Mono/Gecko prompts, no crash dialog (a crash exits with code 5), no ALSA noise.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winedbg.exe=d;winealsa.drv,winepulse.drv=d}"
export DISPLAY="${DISPLAY:-:99}"
TQ_WINE64=/usr/lib/wine/wine64
[ -x "$TQ_WINE64" ] || TQ_WINE64=$(command -v wine64)
TQ_WINESERVER=/usr/lib/wine/wineserver
[ -x "$TQ_WINESERVER" ] || TQ_WINESERVER=$(command -v wineserver)
