#!/usr/bin/env bash
# The program starts once: a second copy exits 0 and leaves the first alone; the hidden frame window
# never shows; the main dialog is one visible 1200 × 728 window titled "Velmora_driver"; its close
# button ends the program with exit code 0.
#   startup_test.sh DIST_DIR [BUILD_DIR]
# Uses the Wine session of the caller when there is one (ctest under scripts/test.sh), else starts
# its own. Ends only the processes it started.
set -uo pipefail
DIST=$(cd "$1" && pwd)
BUILD=$(realpath -m "${2:-$(dirname "$0")/../../build}")
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
PROGRAM=Velmora_driver_sim.exe
TITLE='^Velmora_driver$'

FIRST=""
cleanup() {
  if [[ -n "$FIRST" ]] && kill -0 "$FIRST" 2>/dev/null; then kill "$FIRST" 2>/dev/null; wait "$FIRST" 2>/dev/null; fi
  [[ -n "${OWN_SESSION:-}" ]] && wine_session_stop
}
trap cleanup EXIT
if [[ -z "${WINEPREFIX:-}" || -z "${DISPLAY:-}" ]]; then
  source "$ROOT/scripts/lib/wine-session.sh"
  OWN_SESSION=1
  wine_session_start "$BUILD"
fi

failures=0
check() {  # check DESCRIPTION CONDITION...
  local what=$1; shift
  if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; failures=$((failures + 1)); fi
}
visible_windows() { xdotool search --onlyvisible --name "$TITLE" 2>/dev/null | sort -u; }
count_visible() { visible_windows | grep -c . ; }

cd "$DIST" || exit 1
[[ -f "$PROGRAM" ]] || { echo "FAIL  $DIST/$PROGRAM is missing"; exit 1; }

wine "$PROGRAM" </dev/null >/dev/null 2>&1 &
FIRST=$!
WID=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name "$TITLE")
check "the main dialog appears" test -n "$WID"
[[ -n "$WID" ]] || exit 1

# Watch for a while: the frame window must not show up at any moment of the start.
max_seen=0
for _ in $(seq 20); do
  n=$(count_visible); (( n > max_seen )) && max_seen=$n
  sleep 0.1
done
check "exactly one visible window of the program (saw at most $max_seen)" test "$max_seen" -eq 1
geometry=$(xdotool getwindowgeometry "$WID" | awk '/Geometry/ {print $2}')
check "the main dialog is 1200x728 (is $geometry)" test "$geometry" = "1200x728"
hidden=$(comm -23 <(xdotool search --name "$TITLE" | sort -u) <(visible_windows))
check "the frame window exists and stays hidden" test -n "$hidden"

# A second copy leaves at once with exit code 0, creating no window.
start=$SECONDS
timeout 60 wine "$PROGRAM" </dev/null >/dev/null 2>&1
second=$?
check "the second copy exits with 0 (exit $second, $((SECONDS - start)) s)" test "$second" -eq 0
check "the first copy still runs" kill -0 "$FIRST"
check "still exactly one visible window" test "$(count_visible)" -eq 1

# The close button (1154, 16, 21 × 21) ends the program.
xdotool mousemove --window "$WID" 1164 26 click 1
for _ in $(seq 150); do kill -0 "$FIRST" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$FIRST" 2>/dev/null; then
  check "the close button ends the program" false
else
  wait "$FIRST"; code=$?
  FIRST=""
  check "the close button ends the program with exit code 0 (exit $code)" test "$code" -eq 0
fi

(( failures == 0 )) && echo "startup: all checks passed"
exit $(( failures > 0 ))
