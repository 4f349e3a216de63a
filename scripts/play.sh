#!/usr/bin/env bash
# Builds Quillet when needed and starts it. Extra arguments go to the program,
# e.g. scripts/play.sh --headless --frames 120
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"

BUILD="$ROOT/build/release"
JOBS="$(nproc 2>/dev/null || echo 2)"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_BUILD_TESTS=OFF -DQUILLET_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target quillet content_link -j "$JOBS"
exec "$BUILD/bin/quillet" "$@"
