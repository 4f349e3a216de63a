#!/usr/bin/env bash
# Builds the given targets in build/release (optimised with debug info, no tests or benchmarks),
# the one tree scripts/play.sh runs the game from and the content scripts take tessera-tool
# from; installs missing packages first.
# Usage: scripts/release-build.sh TARGET...
set -euo pipefail
if [[ $# -lt 1 ]]; then
  echo "usage: scripts/release-build.sh TARGET..." >&2
  exit 2
fi
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"

BUILD="$ROOT/build/release"
JOBS="$(nproc 2>/dev/null || echo 2)"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_BUILD_TESTS=OFF -DQUILLET_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target "$@" -j "$JOBS"
