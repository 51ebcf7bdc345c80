#!/usr/bin/env bash
# Measures the program under Wine: idle CPU over a minute with no device and with a linked mouse
# (the program process and the wineserver, as a share of one core); the time from start to the
# shown main dialog and to its first complete paint, and its resident memory, against a minimal
# Win32 dialog program started the same way (alternating starts, medians, a 5 ms poll of the X
# server); and the time from a click on the close button to the window off the screen and to the
# process gone.
# The idle cost of application rules: scripts/measure-app-rules.sh. Last, the memory after every
# settings page was opened once, against the minimal dialog, and the time to show a page whose
# background was let go while it was hidden.
#   scripts/measure.sh [IDLE_SECONDS] [STARTS] [PAGE_STARTS]   (0 skips the idle figures, the
#                                                    start-up and closing figures, the page figures)
#   VELMORA_SCALE=200 scripts/measure.sh 0 11 3    the start-up and page figures at a display scale
#                                                    of 200% (a session of its own, on a screen the
#                                                    window fits; idle and closing only at 100%)
#   VELMORA_BEFORE_DIST=DIR scripts/measure.sh …    also measures the programs of another product
#                                                    folder (an earlier build's dist/), each start
#                                                    and page round taking turns with this one's, so
#                                                    both meet the same load of the machine
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
IDLE=${1:-60}
STARTS=${2:-7}
PAGE_STARTS=${3:-3}
SCALE=${VELMORA_SCALE:-100}
BEFORE=${VELMORA_BEFORE_DIST:+$(realpath "$VELMORA_BEFORE_DIST")}
if [[ "$SCALE" != 100 ]]; then
  (( IDLE == 0 )) || { echo "measure: at another scale only the start-up and page figures (0 N N)" >&2; exit 2; }
  unset DISPLAY
  export VELMORA_SCREEN=${VELMORA_SCREEN:-$(( (1200 * SCALE + 50) / 100 + 120 ))x$(( (728 * SCALE + 50) / 100 + 120 ))}
fi
cmake --build "$BUILD/win" -j 2 >/dev/null
source scripts/lib/wine-session.sh
source scripts/lib/process-cpu.sh
WORK=$(mktemp -d)
PID=""
finish() { [[ -n "$PID" ]] && kill "$PID" 2>/dev/null; wine_session_stop; rm -rf "$WORK"; }
trap finish EXIT
wine_session_start "$BUILD"
cp -r dist/. "$WORK/"
cp "$BUILD/win/minimal_dialog.exe" "$WORK/"
# The programs measured, each in the product folder it came with: this build's, and the one before.
LABELS=(program)
PROGRAMS=(Velmora_driver_sim.exe)
if [[ -n "$BEFORE" ]]; then
  mkdir "$WORK/before"
  cp -r "$BEFORE/." "$WORK/before/"
  LABELS=(before now)
  PROGRAMS=(before/Velmora_driver_sim.exe Velmora_driver_sim.exe)
fi
WIDTH=$(( (1200 * SCALE + 50) / 100 ))
HEIGHT=$(( (728 * SCALE + 50) / 100 ))
cd "$WORK"
HZ=$(getconf CLK_TCK)

# The Windows process: wine execs into the preloader under the same pid.
start_program() {  # start_program EXE TITLE; sets PID and SHOWN_AFTER (seconds to the shown window)
  local t0; t0=$(date +%s.%N)
  wine "$1" </dev/null >/dev/null 2>&1 &
  PID=$!
  # A window that goes while xdotool walks the tree fails the search (BadWindow): search again.
  local _
  for _ in 1 2 3; do timeout 60 xdotool search --sync --onlyvisible --limit 1 --name "$2" >/dev/null 2>&1 && break; done
  SHOWN_AFTER=$(echo "$(date +%s.%N) - $t0" | bc)
}
stop_program() { kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; PID=""; sleep 1; }

idle() {  # LABEL=… idle EXE sim-settings...
  local exe=$1; shift
  printf '[Sim]\n%s\n' "$@" > sim-mouse.ini
  : > sim-inbox.txt
  start_program "$exe" '^Velmora_driver$'
  sleep 3
  if [[ -n "${INBOX:-}" ]]; then  # reports the mouse sends, one a second; what they bring comes and goes
    local line
    while read -r line; do echo "$line" >> sim-inbox.txt; sleep 1; done <<< "$INBOX"
    sleep 3
  fi
  local server; server=$(server_pid)
  local p0 s0 p1 s1
  p0=$(ticks "$PID"); s0=$(ticks "$server")
  sleep "$IDLE"
  p1=$(ticks "$PID"); s1=$(ticks "$server")
  stop_program
  echo "idle $LABEL: program $(echo "scale=3; 100 * ($p1 - $p0) / $HZ / $IDLE" | bc)% of one core, wineserver $(echo "scale=3; 100 * ($s1 - $s0) / $HZ / $IDLE" | bc)% over ${IDLE} s"
}

if (( IDLE > 0 )); then
  LABEL="no device, Velmora_driver.exe" idle Velmora_driver.exe
  LABEL="no device, sim" idle Velmora_driver_sim.exe devices=none
  LABEL="linked mouse (receiver), sim" idle Velmora_driver_sim.exe devices=receiver linked=1
  LABEL="mouse on the cable, sim" idle Velmora_driver_sim.exe devices=cable
  # The level first told, then changed by the mouse's button: the DPI indicator shows and fades.
  LABEL="mouse on the cable, after the DPI indicator showed, sim" INBOX=$'54 E2 00 00 01 50 00 00\n54 E2 00 00 01 50 02 00' \
    idle Velmora_driver_sim.exe devices=cable
fi
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
printf '[Sim]\ndevices=cable\n' > sim-mouse.ini
[[ -n "$BEFORE" ]] && cp sim-mouse.ini before/
# The programs compared swap places every round, so neither always comes first.
turns() { if (( $1 % 2 )); then printf '%s\n' "${!PROGRAMS[@]}" | sort -rn; else printf '%s\n' "${!PROGRAMS[@]}"; fi; }

if (( STARTS > 0 )); then
# Start-up: shown, first complete paint, resident memory; the programs take turns.
timed_start() {  # timed_start EXE TITLE; prints "shown painted MB"
  local out; out=$(/usr/bin/python3 "$ROOT/scripts/lib/window_timer.py" "$2" "$WIDTH" "$HEIGHT" -- wine "$1")
  PID=${out##* }
  stop_program
  echo "${out% *}"
}
declare -A s_shown s_paint s_mem
for round in $(seq "$STARTS"); do
  for i in $(turns "$round"); do
    read -r a b c < <(timed_start "${PROGRAMS[$i]}" Velmora_driver)
    s_shown[${LABELS[$i]}]+=" $a"; s_paint[${LABELS[$i]}]+=" $b"; s_mem[${LABELS[$i]}]+=" $c"
  done
  read -r a b c < <(timed_start minimal_dialog.exe MinimalDialog)
  s_shown[minimal]+=" $a"; s_paint[minimal]+=" $b"; s_mem[minimal]+=" $c"
done
ms=$(median ${s_shown[minimal]}); mp=$(median ${s_paint[minimal]}); mm=$(median ${s_mem[minimal]})
echo "start-up at a display scale of $SCALE%, median of $STARTS alternating starts (program / minimal dialog):"
for label in "${LABELS[@]}"; do
  ps=$(median ${s_shown[$label]}); pp=$(median ${s_paint[$label]}); pm=$(median ${s_mem[$label]})
  [[ ${#LABELS[@]} -gt 1 ]] && echo " $label:"
  echo "  shown:                $ps s / $ms s, ratio $(echo "scale=2; $ps / $ms" | bc)   (each:${s_shown[$label]})"
  echo "  first complete paint: $pp s / $mp s, ratio $(echo "scale=2; $pp / $mp" | bc)   (each:${s_paint[$label]})"
  echo "  resident memory:      $pm MB / $mm MB, difference $(echo "scale=1; $pm - $mm" | bc) MB"
done

if [[ "$SCALE" == 100 ]]; then
# Closing: a click on the close button, then a 10 ms look at the screen and the process.
close_once() {
  wine Velmora_driver_sim.exe </dev/null >/dev/null 2>&1 &
  PID=$!
  local wid; wid=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Velmora_driver$')
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local t0 off="" gone
  t0=$(date +%s%N)
  xdotool mousemove $((X + 1164)) $((Y + 26)) click 1
  while kill -0 "$PID" 2>/dev/null; do
    if [[ -z $off && $(import -window root -crop "1x1+$((X + 600))+$((Y + 364))" txt:- 2>/dev/null | tail -1 | awk '{print $3}') == "#000000000000" ]]; then
      off=$(( ($(date +%s%N) - t0) / 1000000 ))
    fi
    sleep 0.01
  done
  gone=$(( ($(date +%s%N) - t0) / 1000000 ))
  wait "$PID" 2>/dev/null; PID=""
  echo "  off the screen after ${off:-?} ms, process gone after $gone ms"
  sleep 1
}
echo "closing with the close button, mouse on the cable (a look at the screen takes about 60 ms):"
for _ in 1 2 3; do close_once; done
fi
fi

# Every page opened once, then the pointer page shown again and again after the key page: the
# pages' backgrounds are read again each time (page_timer.py).
if (( PAGE_STARTS > 0 )); then
  declare -A started pages shown
  declare -a minimal
  for round in $(seq "$PAGE_STARTS"); do
    out=$(/usr/bin/python3 "$ROOT/scripts/lib/window_timer.py" MinimalDialog "$WIDTH" "$HEIGHT" -- wine minimal_dialog.exe)
    PID=${out##* }; minimal+=("$(echo "$out" | awk '{print $3}')"); stop_program
    for i in $(turns "$round"); do
      out=$(/usr/bin/python3 "$ROOT/scripts/lib/page_timer.py" "$SCALE" 7 -- wine "${PROGRAMS[$i]}")
      read -r a b c PID <<< "$out"; stop_program
      started[${LABELS[$i]}]+=" $a"; pages[${LABELS[$i]}]+=" $b"; shown[${LABELS[$i]}]+=" $c"
    done
  done
  mm=$(median "${minimal[@]}")
  echo "pages at a display scale of $SCALE%, median of $PAGE_STARTS starts (resident memory, MB):"
  echo "  minimal dialog:                $mm   (each: ${minimal[*]})"
  for label in "${LABELS[@]}"; do
    ms=$(median ${started[$label]}); mp=$(median ${pages[$label]}); t=$(median ${shown[$label]})
    [[ ${#LABELS[@]} -gt 1 ]] && echo " $label:"
    echo "  program at start:              $ms   (+$(echo "$ms - $mm" | bc) over the minimal dialog; each:${started[$label]})"
    echo "  after every page opened once:  $mp   (+$(echo "$mp - $mm" | bc); each:${pages[$label]})"
    echo "  a page shown again, its background read again: first complete paint after $t s (median of 7 a start; each:${shown[$label]})"
  done
fi
