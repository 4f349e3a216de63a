#!/usr/bin/env bash
# Checks the shipped content and the programs themselves with the built tools.
set -euo pipefail
BIN="$1"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT

echo "-- quillet --headless --frames 120"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN/quillet" --headless --frames 120 --data-dir "$DATA"

echo "-- quillet --headless --scene Gallery --frames 10 --screenshot"
SHOT="$DATA/gallery.png"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN/quillet" --headless --scene Gallery --frames 10 \
  --screenshot "$SHOT" --data-dir "$DATA"
if [ ! -s "$SHOT" ]; then
  echo "content-checks: the Gallery screenshot was not written" >&2
  exit 1
fi
# A blank frame compresses to a few hundred bytes; the gallery is far larger.
if [ "$(stat -c %s "$SHOT")" -lt 20000 ]; then
  echo "content-checks: the Gallery screenshot looks blank" >&2
  exit 1
fi
