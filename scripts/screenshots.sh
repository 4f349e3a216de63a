#!/usr/bin/env bash
# Retakes the pictures in docs/screenshots: builds the tests (optimised) and runs them headless
# with QUILLET_SCREENSHOT_DIR pointing there; each screen's test writes its own picture.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build/shots"
bash "$ROOT/scripts/deps.sh"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc 2>/dev/null || echo 2)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy QUILLET_SCREENSHOT_DIR="$ROOT/docs/screenshots"
(cd "$BUILD" && ctest -j "$(nproc 2>/dev/null || echo 2)")
echo "pictures written to $QUILLET_SCREENSHOT_DIR"
