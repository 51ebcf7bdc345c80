#!/usr/bin/env bash
# Builds every build and runs every test: native, native under ASan + UBSan, native under
# ThreadSanitizer (the unit suites and a short unplug soak), bounded fuzzing runs (clang,
# libFuzzer), and the 32-bit Windows build under Wine (unit suites, Win32-layer tests, end-to-end
# tests). The short forms of the proofs (kills during saves, unplug soak) run as tests of the native
# and Windows builds; their long forms are scripts/prove-*.sh and scripts/fuzz-long.sh.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
JOBS=$(nproc)

scripts/setup.sh || { echo "setup failed"; exit 1; }
source scripts/lib/wine-session.sh
source scripts/lib/fuzz.sh
source scripts/lib/proof.sh
trap wine_session_stop EXIT

declare -a SUMMARY=()
failed=0
step() {   # step NAME command...
  local name=$1; shift
  local start=$SECONDS
  echo "=== $name"
  if "$@"; then
    SUMMARY+=("PASS  $name ($((SECONDS - start)) s)")
  else
    SUMMARY+=("FAIL  $name ($((SECONDS - start)) s)")
    failed=1
  fi
}

configure_build() {  # configure_build DIR cmake-args...
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
    cmake --build "$dir" -j "$JOBS"
}

step "native build" configure_build "$BUILD/native"
step "native tests" ctest --test-dir "$BUILD/native" --output-on-failure -j "$JOBS" --timeout 120
step "sanitizer build" configure_build "$BUILD/asan" -DVELMORA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
step "sanitizer tests" env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$BUILD/asan" --output-on-failure -j "$JOBS" --timeout 300
step "thread sanitizer build" tsan_build "$BUILD/tsan"
step "thread sanitizer tests" tsan_run "$BUILD/tsan"
step "fuzz build" fuzz_build "$BUILD/fuzz"
for target in "${FUZZ_TARGETS[@]}"; do
  step "fuzz $target" fuzz_run "$BUILD/fuzz" "$target"
done
step "windows build" configure_build "$BUILD/win" \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" -DVELMORA_DIST_DIR="$ROOT/dist"
step "wine session" wine_session_start "$BUILD"
step "windows tests under wine" ctest --test-dir "$BUILD/win" --output-on-failure --timeout 300

echo
echo "=== summary"
printf '%s\n' "${SUMMARY[@]}"
if [[ $failed -ne 0 ]]; then echo "SOME STEPS FAILED"; exit 1; fi
echo "ALL PASSED"
