#!/usr/bin/env bash
# Kills during saves, run by hand: a child process saves a profile, config.ini and the macro
# library in a loop and is killed at random moments; after each kill every file must be its old or
# its new version byte for byte. The test command runs a short form (ctest proof_kill_saves_short).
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

if [[ ${1:-} == --wine ]]; then
  source scripts/lib/wine-session.sh
  trap wine_session_stop EXIT
  proof_build_windows kill_saves_proof || exit 1
  wine_session_start "$BUILD"
  wine "$BUILD/win/kill_saves_proof.exe" "${2:-100}"
else
  proof_build_native kill_saves_proof || exit 1
  "$BUILD/native/kill_saves_proof" "${1:-1000}"
fi
