#!/usr/bin/env bash
# Checks the shipped content and the programs themselves with the built tools.
# Usage: scripts/content-checks.sh BIN   (BIN: the bin folder of a build, e.g. build/test/bin)
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: scripts/content-checks.sh BIN   (BIN: the bin folder of a build, e.g. build/test/bin)" >&2
  exit 2
fi
BIN="$1"
if [[ ! -x "$BIN/quillet" || ! -x "$BIN/tessera-tool" ]]; then
  echo "content-checks: no quillet and tessera-tool in $BIN (build first)" >&2
  exit 2
fi
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DATA="$(mktemp -d)"
trap 'rm -rf "$DATA"' EXIT

echo "-- quillet --headless --frames 120"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN/quillet" --headless --frames 120 --data-dir "$DATA"

# Scrambled tables are made by scripts/build-tables.sh, never edited by hand: each one
# must decode to exactly its readable source, and each source must have been encoded.
echo "-- content/Data tables match content-src/Data"
tables_ok=1
shopt -s nullglob
for table in "$ROOT"/content/Data/*.json; do
  name="$(basename "$table")"
  src="$ROOT/content-src/Data/$name"
  if [[ ! -f "$src" ]]; then
    echo "content/Data/$name has no source content-src/Data/$name" >&2
    tables_ok=0
  elif ! "$BIN/tessera-tool" table decode "$table" | cmp -s - "$src"; then
    echo "content/Data/$name does not decode to content-src/Data/$name (run scripts/build-tables.sh)" >&2
    tables_ok=0
  fi
done
for src in "$ROOT"/content-src/Data/*.json; do
  name="$(basename "$src")"
  if [[ ! -f "$ROOT/content/Data/$name" ]]; then
    echo "content-src/Data/$name was never encoded into content/Data (run scripts/build-tables.sh)" >&2
    tables_ok=0
  fi
done
[[ "$tables_ok" == 1 ]] || exit 1
# View templates and UI pictures come from their generators: regenerating must give the same bytes.
echo "-- scripts/generate-ui.sh --check"
bash "$ROOT/scripts/generate-ui.sh" --check
# The shipped levels are made from the recipe only: regenerating must give the same bytes.
echo "-- tessera-tool level generate content-src/levels.json --check"
"$BIN/tessera-tool" level generate "$ROOT/content-src/levels.json" --out "$ROOT/content/Levels" --check >/dev/null
echo "-- tessera-tool level validate content/Levels --curve content/Scenes/Main.json"
"$BIN/tessera-tool" level validate "$ROOT/content/Levels" --curve "$ROOT/content/Scenes/Main.json"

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

echo "-- quillet --headless --scene PuzzleLab --level Levels/lab/hexagon-vertical/1 --screenshot"
LAB_SHOT="$DATA/lab.png"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BIN/quillet" --headless --scene PuzzleLab \
  --level Levels/lab/hexagon-vertical/1 --frames 10 --screenshot "$LAB_SHOT" --data-dir "$DATA"
if [ ! -s "$LAB_SHOT" ] || [ "$(stat -c %s "$LAB_SHOT")" -lt 20000 ]; then
  echo "content-checks: the puzzle lab screenshot is missing or blank" >&2
  exit 1
fi
