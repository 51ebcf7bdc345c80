#!/usr/bin/env bash
# Measures the program under Wine: idle CPU over a minute with no device and with a linked mouse
# (the program process and the wineserver, as a share of one core), and the time from start to the
# shown main dialog against a minimal Win32 dialog program started the same way.
#   scripts/measure.sh [IDLE_SECONDS] [STARTS]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
IDLE=${1:-60}
STARTS=${2:-5}
cmake --build "$BUILD/win" -j 2 >/dev/null
source scripts/lib/wine-session.sh
WORK=$(mktemp -d)
PID=""
finish() { [[ -n "$PID" ]] && kill "$PID" 2>/dev/null; wine_session_stop; rm -rf "$WORK"; }
trap finish EXIT
wine_session_start "$BUILD"
cp -r dist/. "$WORK/"
cp "$BUILD/win/minimal_dialog.exe" "$WORK/"
cd "$WORK"
HZ=$(getconf CLK_TCK)

ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# The wineserver of our prefix works in a folder named server-<device>-<inode> of the prefix.
server_pid() {
  local name; name=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
  local pid
  for pid in $(pgrep -f wineserver); do
    [[ "$(readlink "/proc/$pid/cwd")" == */"$name" ]] && { echo "$pid"; return; }
  done
}
# The Windows process: wine execs into the preloader under the same pid.
start_program() {  # start_program EXE TITLE; sets PID and SHOWN_AFTER (seconds to the shown window)
  local t0; t0=$(date +%s.%N)
  wine "$1" </dev/null >/dev/null 2>&1 &
  PID=$!
  timeout 60 xdotool search --sync --onlyvisible --limit 1 --name "$2" >/dev/null
  SHOWN_AFTER=$(echo "$(date +%s.%N) - $t0" | bc)
}
stop_program() { kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; PID=""; sleep 1; }

idle() {  # LABEL=… idle EXE sim-settings...
  local exe=$1; shift
  printf '[Sim]\n%s\n' "$@" > sim-mouse.ini
  start_program "$exe" '^Velmora_driver$'
  sleep 3
  local server; server=$(server_pid)
  local p0 s0 p1 s1
  p0=$(ticks "$PID"); s0=$(ticks "$server")
  sleep "$IDLE"
  p1=$(ticks "$PID"); s1=$(ticks "$server")
  stop_program
  echo "idle $LABEL: program $(echo "scale=3; 100 * ($p1 - $p0) / $HZ / $IDLE" | bc)% of one core, wineserver $(echo "scale=3; 100 * ($s1 - $s0) / $HZ / $IDLE" | bc)% over ${IDLE} s"
}

LABEL="no device, Velmora_driver.exe" idle Velmora_driver.exe
LABEL="no device, sim" idle Velmora_driver_sim.exe devices=none
LABEL="linked mouse (receiver), sim" idle Velmora_driver_sim.exe devices=receiver linked=1
LABEL="mouse on the cable, sim" idle Velmora_driver_sim.exe devices=cable

program=(); minimal=()
for _ in $(seq "$STARTS"); do
  start_program Velmora_driver_sim.exe '^Velmora_driver$'; program+=("$SHOWN_AFTER"); stop_program
  start_program minimal_dialog.exe '^MinimalDialog$'; minimal+=("$SHOWN_AFTER"); stop_program
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
mp=$(median "${program[@]}"); mm=$(median "${minimal[@]}")
echo "start-up to the shown dialog (median of $STARTS): program ${mp} s, minimal dialog ${mm} s, ratio $(echo "scale=2; $mp / $mm" | bc)"
