#!/usr/bin/env bash
# The language switch soak, run by hand under Wine: the running program switches its language
# SWITCHES times (100 by default) and its GDI objects and private memory must stay flat. The test
# command runs a short form (ctest proof_language_switch_short).
#
#   scripts/prove-language-switches.sh [SWITCHES]
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
JOBS=${JOBS:-2}
source scripts/lib/proof.sh
source scripts/lib/wine-session.sh
scripts/setup.sh || { echo "setup failed"; exit 1; }
trap wine_session_stop EXIT
proof_build_windows velmora_dist language_switch_soak_proof || exit 1
wine_session_start "$BUILD"
bash tests/proof/language_switch_soak.sh "$BUILD/win/language_switch_soak_proof.exe" "$ROOT/dist" "${1:-100}"
