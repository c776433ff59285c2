#!/usr/bin/env bash
# The test command: installs what is missing, builds everything, runs every test under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] && "$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
. "$root/scripts/wine-session.sh"
trap tq_end_wine_session EXIT
cd "$TQ_BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
