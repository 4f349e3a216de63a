#!/usr/bin/env bash
# Checks the include rules, builds everything from scratch and runs the whole test suite twice: once in an
# optimised build (with the content checks), once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero when anything fails.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/scripts/deps.sh"

echo "== include rules"
bash "$ROOT/scripts/check-includes.sh"

JOBS="$(nproc 2>/dev/null || echo 2)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_suite() {
  local build="$1"; shift
  rm -rf "$build"
  cmake -S "$ROOT" -B "$build" "$@" >/dev/null
  cmake --build "$build" -j "$JOBS"
  (cd "$build" && ctest --output-on-failure -j "$JOBS" --timeout 300)
}

# Warnings are errors here; the benchmarks' build adds one test per program that fails
# when a steady frame allocates.
echo "== optimised build"
run_suite "$ROOT/build/test" -DCMAKE_BUILD_TYPE=Release -DQUILLET_BUILD_BENCH=ON -DQUILLET_REQUIRE_JNI=ON \
  -DQUILLET_UNITY_BUILD=ON -DQUILLET_WERROR=ON
bash "$ROOT/scripts/content-checks.sh" "$ROOT/build/test/bin"

echo "== sanitizer build"
# Leaks fail the run; the suppressions cover only leaks inside third-party libraries.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
# Line tables are enough for readable sanitizer reports and compile faster than full debug info.
run_suite "$ROOT/build/asan" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUILLET_SANITIZE=ON -DQUILLET_BUILD_BENCH=OFF -DQUILLET_REQUIRE_JNI=ON -DQUILLET_UNITY_BUILD=ON

echo "== all tests passed"
