#!/usr/bin/env bash
# A burst of status reports through the simulated mouse, measured under Wine: REPORTS (1000)
# reports written at once to sim-inbox.txt while the program shows the pointer page, while it shows
# no page, and while a click opens the pointer page, with the DPI indicator on, and then on the
# pointer page and with no page with the indicator off. For each: the program's CPU time over the
# burst (net of its idle rate), the wineserver's, the busiest threads, the CPU per 100 ms, and the
# delay of a click made during the burst; then the checks (at most 0.1 ms of CPU per report, the
# click answered within 100 ms, the last report shown on the screen and in the tray tip). The test
# command runs a short form (ctest -R proof_report_burst).
#
#   scripts/measure-burst.sh [REPORTS] [DIST_DIR]    (DIST_DIR: another build's product folder,
#                                                     e.g. one built from main, to compare)
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
JOBS=${JOBS:-2}
REPORTS=${1:-1000}
DIST=${2:-$ROOT/dist}
source scripts/lib/proof.sh
source scripts/lib/wine-session.sh
scripts/setup.sh || { echo "setup failed"; exit 1; }
trap wine_session_stop EXIT
[[ $# -ge 2 ]] || proof_build_windows velmora_dist || exit 1
wine_session_start "$BUILD"
status=0
# Then the pointer page and no page again with the DPI indicator switched off: what it costs.
for run in pointer:on none:on navigate:on pointer:off none:off; do
  scenario=${run%:*} indicator=${run#*:}
  echo "=== $scenario, DPI indicator $indicator, $REPORTS reports, $DIST"
  BURST_DPI_INDICATOR=$indicator bash tests/proof/report_burst.sh "$scenario" "$DIST" "$BUILD" "$REPORTS" --strict || status=1
done
exit $status
