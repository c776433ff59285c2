#!/usr/bin/env bash
# The test command: installs what is missing, builds everything, runs every test under Wine.
# Arguments go to ctest (e.g. -R pattern).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] && "$root/scripts/install-deps.sh"
# TQ_BUILD_TARGETS narrows the build (e.g. to the test programs one is working on).
# shellcheck disable=SC2086
"$root/scripts/build.sh" ${TQ_BUILD_TARGETS:+--target $TQ_BUILD_TARGETS}
. "$root/scripts/wine-session.sh"
trap tq_end_wine_session EXIT
cd "$TQ_BUILD_DIR"
ctest --output-on-failure -j "$(nproc)" "$@"
