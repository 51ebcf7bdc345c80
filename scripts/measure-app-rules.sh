#!/usr/bin/env bash
# The idle cost of application rules, measured beside the program without them in one run: two
# copies of the program (Velmora_driver_sim.exe with the mouse on the cable, unless another is
# named) idle side by side for the same seconds, each in a Wine session of its own (its own prefix,
# display and wineserver: one session lets one copy run), one with apps.ini and one without; the
# rounds swap which session has the rules. Counted, as a share of one core: the program's CPU (the
# scheduler's nanoseconds of its threads, and the 10 ms ticks as a cross-check) and its
# wineserver's; and how often the program's threads were switched out a second (a timer or a
# stream of events shows there first).
#   scripts/measure-app-rules.sh [SECONDS] [ROUNDS] [EXE]   (120 s, 4 rounds, Velmora_driver_sim.exe)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${VELMORA_BUILD_ROOT:-$PWD/build}
IDLE=${1:-120}
ROUNDS=${2:-4}
EXE=${3:-Velmora_driver_sim.exe}
cmake --build "$BUILD/win" -j 2 >/dev/null
source scripts/lib/process-cpu.sh
WORK=$(mktemp -d)
HZ=$(getconf CLK_TCK)
finish() { touch "$WORK/stop-a" "$WORK/stop-b"; wait; rm -rf "$WORK"; }
trap finish EXIT

# One session and one copy of the program in the background. Its folder WORK/NAME gets "pids"
# (program, wineserver) once the window is up; the session ends when WORK/stop-NAME appears.
session() {  # session NAME WITH_RULES(0|1)
  local dir=$WORK/$1
  rm -rf "$dir" "$WORK/stop-$1"; mkdir -p "$dir"; cp -r dist/. "$dir/"
  printf '[Sim]\ndevices=cable\n' > "$dir/sim-mouse.ini"
  if (( $2 )); then printf '[Apps]\r\nnotepad.exe=2\r\ngame.exe=3\r\n[Setting]\r\ndesktop=1\r\n' > "$dir/apps.ini"; fi
  (
    unset DISPLAY
    export WINEPREFIX=$BUILD/wineprefix-idle-$1
    source scripts/lib/wine-session.sh
    trap wine_session_stop EXIT
    wine_session_start "$BUILD"
    cd "$dir"
    WINEDEBUG=-all,warn+seh wine "$EXE" </dev/null >/dev/null 2>diagnostics.txt &
    local pid=$!
    timeout 120 xdotool search --sync --onlyvisible --limit 1 --name '^Velmora_driver$' >/dev/null
    echo "$pid $(server_pid)" > pids
    until [[ -f $WORK/stop-$1 ]]; do sleep 1; done
    kill "$pid"; wait "$pid" || true
  ) &
}

sample() { echo "$(cpu_ns "$1") $(ticks "$1") $(switches "$1")"; }
percent() { awk -v ns="$1" -v s="$IDLE" 'BEGIN { printf "%.4f", 100 * ns / 1e9 / s }'; }
per_second() { awk -v n="$1" -v s="$IDLE" 'BEGIN { printf "%.2f", n / s }'; }
percent_ticks() { awk -v t="$1" -v hz="$HZ" -v s="$IDLE" 'BEGIN { printf "%.3f", 100 * t / hz / s }'; }

total_with=0 total_without=0 server_with=0 server_without=0 switches_with=0 switches_without=0
for round in $(seq "$ROUNDS"); do
  rules_in=a; (( round % 2 )) || rules_in=b
  session a "$([[ $rules_in == a ]] && echo 1 || echo 0)"
  session b "$([[ $rules_in == b ]] && echo 1 || echo 0)"
  for _ in $(seq 600); do [[ -s $WORK/a/pids && -s $WORK/b/pids ]] && break; sleep 0.5; done
  sleep 10  # start-up finished: pages made, first reads of the mouse done
  read -r pa sa < "$WORK/a/pids"; read -r pb sb < "$WORK/b/pids"
  read -r a0 at0 ac0 < <(sample "$pa"); read -r b0 bt0 bc0 < <(sample "$pb")
  read -r sa0 _ < <(sample "$sa"); read -r sb0 _ < <(sample "$sb")
  sleep "$IDLE"
  read -r a1 at1 ac1 < <(sample "$pa"); read -r b1 bt1 bc1 < <(sample "$pb")
  read -r sa1 _ < <(sample "$sa"); read -r sb1 _ < <(sample "$sb")
  # A program that ended would read as costing nothing.
  kill -0 "$pa" && kill -0 "$pb" || { echo "a program ended during round $round"; exit 1; }
  rules_line=$(grep -a -o 'app rules: [0-9]* programs, desktop [0-9]*' "$WORK/$rules_in/diagnostics.txt" | tail -1)
  touch "$WORK/stop-a" "$WORK/stop-b"; wait
  if [[ $rules_in == a ]]; then
    w=$((a1 - a0)) wt=$((at1 - at0)) wc=$((ac1 - ac0)) ws=$((sa1 - sa0))
    o=$((b1 - b0)) ot=$((bt1 - bt0)) oc=$((bc1 - bc0)) os=$((sb1 - sb0))
  else
    w=$((b1 - b0)) wt=$((bt1 - bt0)) wc=$((bc1 - bc0)) ws=$((sb1 - sb0))
    o=$((a1 - a0)) ot=$((at1 - at0)) oc=$((ac1 - ac0)) os=$((sa1 - sa0))
  fi
  total_with=$((total_with + w)) total_without=$((total_without + o))
  switches_with=$((switches_with + wc)) switches_without=$((switches_without + oc))
  server_with=$((server_with + ws)) server_without=$((server_without + os))
  echo "round $round ($EXE, $IDLE s, rules in session $rules_in: ${rules_line:-rules NOT seen}):"
  echo "  with rules:    program $(percent $w)% ($(percent_ticks $wt)% by ticks), $(per_second $wc) switches/s, wineserver $(percent $ws)%"
  echo "  without rules: program $(percent $o)% ($(percent_ticks $ot)% by ticks), $(per_second $oc) switches/s, wineserver $(percent $os)%"
done
IDLE=$((IDLE * ROUNDS))
echo "all rounds ($IDLE s each side): program with rules $(percent $total_with)%, without $(percent $total_without)%," \
  "difference $(percent $((total_with - total_without)))% of one core;" \
  "switches $(per_second $switches_with) / $(per_second $switches_without) a second;" \
  "wineserver $(percent $server_with)% / $(percent $server_without)%"
