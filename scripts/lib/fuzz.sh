# Sourced by scripts/test.sh: the fuzz flavour (clang, libFuzzer, ASan + UBSan) and bounded runs
# of its targets. Each run starts from the seeds in tests/fuzz/corpus/<kind>/ (and, for the INI
# reader, the shipped data) plus whatever earlier runs kept in the build folder's corpus.

FUZZ_SECONDS=${VELMORA_FUZZ_SECONDS:-25}
FUZZ_TARGETS=(ini_reader_fuzz macro_file_fuzz)

fuzz_build() {  # fuzz_build BUILD-DIR
  cmake -S "$ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON >/dev/null &&
    cmake --build "$1" -j "$JOBS" --target "${FUZZ_TARGETS[@]}"
}

fuzz_run() {  # fuzz_run BUILD-DIR TARGET
  local dir=$1 target=$2 kind=${2%_fuzz}
  local corpus="$dir/corpus/$target" artifacts="$dir/artifacts/$target" log="$dir/$target.log"
  mkdir -p "$corpus" "$artifacts"
  cp "$ROOT/tests/fuzz/corpus/${kind%_*}"/* "$corpus"/
  [[ $kind == ini_reader ]] && find "$ROOT/data" -name '*.ini' -exec cp {} "$corpus"/ \;
  local status=0
  "$dir/$target" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$ROOT/tests/fuzz/$kind.dict" -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
  grep -E '^Done [0-9]+ runs|stat::(average_exec_per_sec|new_units_added|peak_rss_mb)' "$log"
  if [[ $status -ne 0 ]]; then
    tail -n 40 "$log"
    echo "findings kept in $artifacts"
  fi
  return $status
}
