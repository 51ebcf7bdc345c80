#!/usr/bin/env bash
# Kills during saves, run by hand: a child process saves a profile, config.ini and the macro
# library (its two files as one pair) in a loop and is killed at random moments; after each kill
# every file must be its old or its new version byte for byte, and the macro file and the macro
# name file both old or both new once the next start finished or undid the pair. The test command
# runs a short form (ctest proof_kill_saves_short).
#
#   scripts/prove-kills.sh [KILLS]           natively, SIGKILL (1000 kills by default)
#   scripts/prove-kills.sh --wine [KILLS]    the Windows build under Wine, TerminateProcess (100)
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
JOBS=${JOBS:-2}
source scripts/lib/proof.sh
scripts/setup.sh || { echo "setup failed"; exit 1; }

proof_run kill_saves_proof 1000 100 "$@"
