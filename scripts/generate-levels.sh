#!/usr/bin/env bash
# Regenerates every shipped level from the recipe content-src/levels.json (seeded, so the
# same recipe always gives the same files), validates the result against the difficulty
# curve and redraws the curve's plot in docs/images.
# Usage: scripts/generate-levels.sh [BIN]   (BIN: folder holding tessera-tool; without it the
# tool is built in build/release, the tree scripts/play.sh uses, and taken from build/release/bin)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="$(bash "$ROOT/scripts/build-tool.sh" "$@")"
[[ -x "$BIN/tessera-tool" ]] || { echo "generate-levels: no tessera-tool in $BIN (build first)" >&2; exit 2; }
"$BIN/tessera-tool" level generate "$ROOT/content-src/levels.json" --out "$ROOT/content/Levels"
"$BIN/tessera-tool" level validate "$ROOT/content/Levels" --curve "$ROOT/content/Scenes/Main.json"
mkdir -p "$ROOT/docs/images"
"$BIN/tessera-tool" level curve "$ROOT/content/Scenes/Main.json" --plot "$ROOT/docs/images/level-curve.png" >/dev/null
