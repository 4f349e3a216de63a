#!/usr/bin/env bash
# Rewrites the generated view templates and pictures from their generators:
# content-src/UI/make_*.py (the screens' and dialogs' templates in content/UI, the level
# map's pictures, the reward bench scene) and content-src/Board/make_tiles.py (the board's
# tiles). Never edit those files by hand: the next run writes over them.
# Usage: scripts/generate-ui.sh [--check]   (--check writes into a scratch folder instead and
# fails when any generated file differs from the repository's, changing nothing)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ $# -gt 1 || ( $# -eq 1 && "$1" != "--check" ) ]]; then
  echo "usage: scripts/generate-ui.sh [--check]" >&2
  exit 2
fi
# The check must leave the tree as it was: no byte-code caches beside the generators.
export PYTHONDONTWRITEBYTECODE=1
command -v python3 >/dev/null || { echo "generate-ui: python3 is needed (scripts/deps.sh installs it)" >&2; exit 2; }
GENERATORS=("$ROOT"/content-src/UI/make_*.py "$ROOT/content-src/Board/make_tiles.py")

if [[ $# -eq 0 ]]; then
  for gen in "${GENERATORS[@]}"; do
    echo "-- ${gen#"$ROOT"/}"
    python3 "$gen"
  done
  exit 0
fi

OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
for gen in "${GENERATORS[@]}"; do
  python3 "$gen" --out "$OUT" >/dev/null
done
same=1
while IFS= read -r -d '' file; do
  rel="${file#"$OUT"/}"
  if [[ ! -f "$ROOT/$rel" ]]; then
    echo "generate-ui: $rel is written by a generator but missing (run scripts/generate-ui.sh)" >&2
    same=0
  elif ! cmp -s "$file" "$ROOT/$rel"; then
    echo "generate-ui: $rel differs from what its generator writes (run scripts/generate-ui.sh)" >&2
    same=0
  fi
done < <(find "$OUT" -type f -print0 | sort -z)
[[ "$same" == 1 ]]
