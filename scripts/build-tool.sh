#!/usr/bin/env bash
# Prints the bin folder holding tessera-tool, for the content scripts: BIN when one is given,
# else build/release/bin once the tool is built there (scripts/release-build.sh).
# Usage: BIN="$(bash scripts/build-tool.sh [BIN])"
set -euo pipefail
if [[ $# -ge 1 ]]; then
  echo "$1"
  exit 0
fi
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Only the folder goes to stdout; what the build says goes to stderr.
bash "$ROOT/scripts/release-build.sh" tessera-tool >&2
echo "$ROOT/build/release/bin"
