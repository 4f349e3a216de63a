#!/usr/bin/env bash
# Scrambles every readable table source content-src/Data/*.json into content/Data/ with
# the built tessera-tool, which checks that each result reads back to its source.
# Usage: scripts/build-tables.sh [BIN]   (BIN: a build's bin folder; without it the tool is
# built in build/release, the tree scripts/play.sh uses, and taken from build/release/bin)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="$(bash "$ROOT/scripts/build-tool.sh" "$@")"
TOOL="$BIN/tessera-tool"
[[ -x "$TOOL" ]] || { echo "build-tables: no tessera-tool in $BIN (build first)" >&2; exit 2; }

mkdir -p "$ROOT/content/Data"
shopt -s nullglob
for src in "$ROOT"/content-src/Data/*.json; do
  name="$(basename "$src")"
  "$TOOL" table encode "$src" --out "$ROOT/content/Data/$name"
  echo "content/Data/$name"
done
# A scrambled table whose source is gone would still ship; say so instead of guessing.
for out in "$ROOT"/content/Data/*.json; do
  [[ -f "$ROOT/content-src/Data/$(basename "$out")" ]] ||
    echo "build-tables: $out has no source in content-src/Data (remove it or add its source)" >&2
done
