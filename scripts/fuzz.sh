#!/usr/bin/env bash
# Fuzzes each harness of fuzz/ with libFuzzer for SECONDS (default 60), one after the
# other. Builds build/fuzz with clang 16 (QUILLET_FUZZ_CXX names another), AddressSanitizer and UndefinedBehaviorSanitizer.
# Inputs found to add coverage collect in build/fuzz/corpus/<Format>/ (merge the useful
# ones into fuzz/corpus/<Format>/ by hand); a crash, leak-free hang or memory blow-up is
# written to fuzz/crashes/<Format>/, where the test run replays it until it is fixed.
# Usage: scripts/fuzz.sh [SECONDS] [FORMAT...]   (FORMAT: LevelParser, SaveFile, ...)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
EACH="${1:-60}"
[[ "$EACH" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS] [FORMAT...]" >&2; exit 2; }
shift || true
# Clang 16 and its runtime only when the default compiler is asked for.
if [[ -z "${QUILLET_FUZZ_CXX:-}" ]]; then bash "$ROOT/scripts/deps.sh" clang-16 libclang-rt-16-dev; else bash "$ROOT/scripts/deps.sh"; fi
# Clang 16 is the first that compiles the whole game (C++20 aggregates built with parentheses).
CXX_FUZZ="${QUILLET_FUZZ_CXX:-clang++-16}"
command -v "$CXX_FUZZ" >/dev/null || { echo "fuzz: $CXX_FUZZ is not installed" >&2; exit 1; }

BUILD="$ROOT/build/fuzz"
JOBS="${QUILLET_JOBS:-2}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_C_COMPILER="${CXX_FUZZ/clang++/clang}" -DCMAKE_CXX_COMPILER="$CXX_FUZZ" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLET_FUZZ=ON -DQUILLET_SANITIZE=ON -DQUILLET_BUILD_BENCH=OFF \
  "${launcher[@]}" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target fuzzers

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

formats=("$@")
if [[ ${#formats[@]} -eq 0 ]]; then
  for harness in "$ROOT"/fuzz/*Fuzz.cpp; do
    name="$(basename "$harness" .cpp)"
    formats+=("${name%Fuzz}")
  done
fi

failed=()
for format in "${formats[@]}"; do
  program="$BUILD/bin/${format}Fuzz"
  [[ -x "$program" ]] || { echo "fuzz: no harness $format (fuzz/${format}Fuzz.cpp)" >&2; exit 2; }
  mkdir -p "$BUILD/corpus/$format" "$ROOT/fuzz/crashes/$format"
  echo "== $format: $EACH s"
  # The first folder receives new inputs; the stored corpus is only read.
  if ! "$program" -max_total_time="$EACH" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 -print_final_stats=1 \
      -artifact_prefix="$ROOT/fuzz/crashes/$format/" "$BUILD/corpus/$format" "$ROOT/fuzz/corpus/$format"; then
    failed+=("$format")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: found problems in: ${failed[*]} (reproducers in fuzz/crashes/)" >&2
  exit 1
fi
echo "fuzz: no problems found"
