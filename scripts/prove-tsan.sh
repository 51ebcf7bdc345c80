#!/usr/bin/env bash
# ThreadSanitizer, run by hand: the unit suites and the unplug soak built natively with TSan
# (build/tsan). The test command runs the same with a short soak.
#
#   scripts/prove-tsan.sh [SOAK-CYCLES]     (2000 by default)
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
JOBS=${JOBS:-2}
source scripts/lib/proof.sh
scripts/setup.sh || { echo "setup failed"; exit 1; }
tsan_build "$BUILD/tsan" || exit 1
tsan_run "$BUILD/tsan" "${1:-2000}"
