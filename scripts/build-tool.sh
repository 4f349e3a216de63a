#!/usr/bin/env bash
# Builds tessera-tool in build/release (the tree scripts/play.sh builds the game in), for
# the content scripts run without a bin folder of their own.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"

BUILD="$ROOT/build/release"
JOBS="$(nproc 2>/dev/null || echo 2)"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_BUILD_TESTS=OFF -DQUILLET_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target tessera-tool -j "$JOBS" >/dev/null
