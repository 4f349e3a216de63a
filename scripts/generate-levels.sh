#!/usr/bin/env bash
# Regenerates every shipped level from the recipe content-src/levels.json (seeded, so the
# same recipe always gives the same files) and validates the result.
# Usage: scripts/generate-levels.sh [BIN]   (BIN: folder holding tessera-tool, default build/bin)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${1:-$ROOT/build/bin}"
"$BIN/tessera-tool" level generate "$ROOT/content-src/levels.json" --out "$ROOT/content/Levels"
"$BIN/tessera-tool" level validate "$ROOT/content/Levels"
