#!/usr/bin/env bash
# Checks the shipped content and the programs themselves with the built tools.
set -euo pipefail
BIN="$1"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT

echo "-- quillet --headless --frames 120"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN/quillet" --headless --frames 120 --data-dir "$DATA"

echo "-- tessera-tool level validate content/Levels"
"$BIN/tessera-tool" level validate "$ROOT/content/Levels"
