#!/usr/bin/env bash
# The unplug soak, run by hand: cycles of unplug, replug, link, unlink and sleep through the
# simulated mouse, then one monitor thread, flat handle and memory figures and the state of the
# last event. The test command runs a short form (ctest proof_unplug_soak_short).
#
#   scripts/prove-unplug-soak.sh [CYCLES]          natively (10000 cycles by default)
#   scripts/prove-unplug-soak.sh --wine [CYCLES]   the Windows build under Wine (500)
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
JOBS=${JOBS:-2}
source scripts/lib/proof.sh
scripts/setup.sh || { echo "setup failed"; exit 1; }

if [[ ${1:-} == --wine ]]; then
  source scripts/lib/wine-session.sh
  trap wine_session_stop EXIT
  proof_build_windows unplug_soak_proof || exit 1
  wine_session_start "$BUILD"
  wine "$BUILD/win/unplug_soak_proof.exe" "${2:-500}"
else
  proof_build_native unplug_soak_proof || exit 1
  "$BUILD/native/unplug_soak_proof" "${1:-10000}"
fi
