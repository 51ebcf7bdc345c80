# Sourced by scripts/test.sh and scripts/fuzz-long.sh: the fuzz flavour (clang, libFuzzer, ASan +
# UBSan) and bounded runs of its targets. Each run starts from the seeds in tests/fuzz/corpus/<kind>/
# (and, for the INI reader, the shipped data) plus whatever earlier runs kept in the build folder's
# corpus.

# The test command's short run: about 50 s for the four targets together.
FUZZ_SECONDS=${VELMORA_FUZZ_SECONDS:-12}
FUZZ_TARGETS=(ini_reader_fuzz macro_file_fuzz bmp_image_fuzz status_stream_fuzz)
# How long each run goes on, as libFuzzer options; scripts/fuzz-long.sh sets its own.
FUZZ_LIMIT=(-max_total_time="$FUZZ_SECONDS")

fuzz_build() {  # fuzz_build BUILD-DIR
  cmake -S "$ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELMORA_FUZZ=ON -DVELMORA_SANITIZE=ON >/dev/null &&
    cmake --build "$1" -j "$JOBS" --target "${FUZZ_TARGETS[@]}"
}

fuzz_run() {  # fuzz_run BUILD-DIR TARGET [WORK-DIR: corpus, findings and log; BUILD-DIR by default]
  local dir=$1 target=$2 kind=${2%_fuzz} work=${3:-$1}
  local corpus="$work/corpus/$target" artifacts="$work/artifacts/$target" log="$work/$target.log"
  mkdir -p "$corpus" "$artifacts"
  cp "$ROOT/tests/fuzz/corpus/${kind%_*}"/* "$corpus"/
  [[ $kind == ini_reader ]] && find "$ROOT/data" -name '*.ini' -exec cp {} "$corpus"/ \;
  local status=0
  "$dir/$target" "${FUZZ_LIMIT[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$ROOT/tests/fuzz/$kind.dict" -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
  grep -E '^Done [0-9]+ runs|stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$log"
  if [[ $status -ne 0 ]]; then
    tail -n 40 "$log"
    echo "findings kept in $artifacts"
  fi
  return $status
}
