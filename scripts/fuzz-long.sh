#!/usr/bin/env bash
# Long fuzzing, run by hand: each fuzz target in turn for a number of executions or a time, one at a
# time (the machine is shared). The test command keeps its short bounded run; this one keeps its
# corpus, findings and logs in build/fuzz-long/ and ends with a line per target: executions, time,
# findings.
#
#   scripts/fuzz-long.sh --runs 10000000            # ten million executions per target
#   scripts/fuzz-long.sh --seconds 600 bmp_image_fuzz
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
JOBS=${JOBS:-2}
source scripts/lib/fuzz.sh

usage() { echo "usage: $0 (--runs N | --seconds S) [target...]" >&2; exit 2; }
[[ $# -ge 2 ]] || usage
case $1 in
  --runs) FUZZ_LIMIT=(-runs="$2") ;;
  --seconds) FUZZ_LIMIT=(-max_total_time="$2") ;;
  *) usage ;;
esac
shift 2
[[ $# -gt 0 ]] && FUZZ_TARGETS=("$@")

scripts/setup.sh || { echo "setup failed"; exit 1; }
fuzz_build "$BUILD/fuzz" || { echo "fuzz build failed"; exit 1; }
WORK=$BUILD/fuzz-long
mkdir -p "$WORK"
summary=()
failed=0
for target in "${FUZZ_TARGETS[@]}"; do
  echo "=== $target (${FUZZ_LIMIT[*]})"
  start=$SECONDS
  fuzz_run "$BUILD/fuzz" "$target" "$WORK" || failed=1
  runs=$(grep -oE '^Done [0-9]+ runs' "$WORK/$target.log" | grep -oE '[0-9]+' || echo "?")
  findings=$(find "$WORK/artifacts/$target" -type f | wc -l)
  summary+=("$target: $runs executions in $((SECONDS - start)) s, $findings findings")
done
echo
echo "=== long fuzzing"
printf '%s\n' "${summary[@]}"
exit $failed
