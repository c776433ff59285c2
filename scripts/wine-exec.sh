#!/usr/bin/env bash
# Runs one Windows program under wine64 with the test prefix (CTest's emulator).
# The prefix and display come from scripts/wine-env.sh; defaults keep a bare call working.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh"
exec "$TQ_WINE64" "$@"
