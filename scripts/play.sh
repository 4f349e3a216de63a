#!/usr/bin/env bash
# Builds Quillet when needed and starts it. Extra arguments go to the program,
# e.g. scripts/play.sh --headless --frames 120
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/release-build.sh" quillet content_link
exec "$ROOT/build/release/bin/quillet" "$@"
