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

proof_run unplug_soak_proof 10000 500 "$@"
