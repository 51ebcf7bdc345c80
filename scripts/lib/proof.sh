# Sourced by the proof scripts (scripts/prove-*.sh) and scripts/test.sh: building a proof program
# natively or for Windows, and the ThreadSanitizer build of the threaded code.

proof_build_native() {  # proof_build_native TARGET...
  cmake -S "$ROOT" -B "$BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build "$BUILD/native" -j "$JOBS" --target "$@"
}

proof_build_windows() {  # proof_build_windows TARGET...
  cmake -S "$ROOT" -B "$BUILD/win" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" -DVELMORA_DIST_DIR="$ROOT/dist" >/dev/null &&
    cmake --build "$BUILD/win" -j "$JOBS" --target "$@"
}

# A proof program natively, or under Wine with --wine: proof_run TARGET NATIVE-COUNT WINE-COUNT
# [--wine] [COUNT]. The count is the program's one argument (kills, cycles).
proof_run() {
  local target=$1 native_count=$2 wine_count=$3; shift 3
  if [[ ${1:-} == --wine ]]; then
    source "$ROOT/scripts/lib/wine-session.sh"
    trap wine_session_stop EXIT
    proof_build_windows "$target" || return 1
    wine_session_start "$BUILD"
    wine "$BUILD/win/$target.exe" "${2:-$wine_count}"
  else
    proof_build_native "$target" || return 1
    "$BUILD/native/$target" "${1:-$native_count}"
  fi
}

# The unit suites (the status monitor, the device link and every suite on the simulated mouse
# among them) and the unplug soak, built with ThreadSanitizer.
tsan_build() {  # tsan_build BUILD-DIR
  cmake -S "$ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TSAN=ON >/dev/null &&
    cmake --build "$1" -j "$JOBS" --target unit_tests unplug_soak_proof
}

tsan_run() {  # tsan_run BUILD-DIR [SOAK-CYCLES]: fails on the first data race or lock-order report
  local dir=$1 cycles=${2:-300} log="$1/tsan.log"
  local status=0
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$dir/unit_tests" >"$log" 2>&1 || status=1
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" "$dir/unplug_soak_proof" "$cycles" >>"$log" 2>&1 || status=1
  grep -E '^\[  (PASSED|FAILED) |^unplug soak' "$log"
  echo "ThreadSanitizer reports: $(grep -c 'WARNING: ThreadSanitizer' "$log")"
  [[ $status -eq 0 ]] || tail -n 60 "$log"
  return $status
}
