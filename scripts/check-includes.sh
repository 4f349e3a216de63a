#!/usr/bin/env bash
# Fails when a source file includes a header against the folders' dependency direction
# (docs/architecture.md, "Folders and their dependencies"), or when game code includes SDL.
# Usage: scripts/check-includes.sh [ROOT]   (ROOT: the source tree, by default this one)
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
if [[ ! -d "$ROOT" ]]; then
  echo "usage: scripts/check-includes.sh [SOURCE_TREE]  (no folder \"$ROOT\")" >&2
  exit 2
fi

# The game's subsystems sit on the engine, the framework and the UI toolkit, and may call
# each other both ways.
GAME="puzzle play rewards host screens"
declare -A ALLOWED=(
  [engine]="engine"
  [framework]="engine framework"
  [ui]="engine framework ui"
  [app]="engine framework ui $GAME app devhost"
  [android]="engine framework ui $GAME app"
  [tools]="engine framework ui $GAME tools devhost"
  [devhost]="engine devhost"
  [tests]="*"
  [bench]="*"
  [fuzz]="*"
)
for folder in $GAME; do ALLOWED[$folder]="engine framework ui $GAME"; done
# Inside the engine, its core and its helpers are the bottom and reach nothing above them.
declare -A ENGINE_ALLOWED=(
  [core]="core"
  [util]="util core"
)
# Folders that hold no C++ of ours.
NOT_CODE="build cmake content content-src docs scripts"

allowed_in() {  # allowed_in "LIST" WORD
  [[ "$1" == "*" || " $1 " == *" $2 "* ]]
}

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

shopt -s nullglob
for dir in "$ROOT"/*/; do
  folder="$(basename "$dir")"
  allowed_in "$NOT_CODE" "$folder" && continue
  [[ "$folder" == build* ]] && continue
  files="$(find "$dir" \( -name '*.cpp' -o -name '*.h' \) -print)"
  [[ -z "$files" ]] && continue
  if [[ -z "${ALLOWED[$folder]+set}" ]]; then
    fail "$folder/: no include rule for this folder (add it to scripts/check-includes.sh and docs/architecture.md)"
    continue
  fi
  while IFS= read -r file; do
    rel="${file#"$ROOT"/}"
    sub=""
    [[ "$folder" == engine ]] && sub="$(echo "$rel" | cut -d/ -f2)"
    line_no=0
    while IFS= read -r line; do
      line_no=$((line_no + 1))
      [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\">]+) ]] || continue
      quote="${BASH_REMATCH[1]}"
      target="${BASH_REMATCH[2]}"
      if [[ "$quote" == "<" ]]; then
        # Game code reads input through the engine (engine/input), never from SDL itself.
        if [[ "$target" == SDL* ]] && allowed_in "framework ui $GAME" "$folder"; then
          fail "$rel:$line_no: includes <$target>: only the engine, the programs and the tools use SDL"
        fi
        continue
      fi
      [[ "$target" == */* ]] || continue  # a header beside the file
      top="${target%%/*}"
      [[ -n "${ALLOWED[$top]+set}" ]] || continue  # not one of our folders
      if ! allowed_in "${ALLOWED[$folder]}" "$top"; then
        fail "$rel:$line_no: $folder/ may not include \"$target\" ($folder/ depends on: ${ALLOWED[$folder]})"
        continue
      fi
      if [[ -n "$sub" && -n "${ENGINE_ALLOWED[$sub]+set}" && "$top" == engine ]]; then
        part="$(echo "$target" | cut -d/ -f2)"
        if ! allowed_in "${ENGINE_ALLOWED[$sub]}" "$part"; then
          fail "$rel:$line_no: engine/$sub may not include \"$target\" (engine/$sub depends on: ${ENGINE_ALLOWED[$sub]})"
        fi
      fi
    done <"$file"
  done <<<"$files"
done

if ((failures > 0)); then
  echo "check-includes: $failures include(s) against docs/architecture.md" >&2
  exit 1
fi
echo "check-includes: every include follows the folders' dependency direction"
