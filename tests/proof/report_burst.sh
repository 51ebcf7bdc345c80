#!/usr/bin/env bash
# A burst of status reports through the simulated mouse, written at once to sim-inbox.txt while
# the program runs, with a click made in the middle of it:
#   report_burst.sh SCENARIO DIST_DIR [BUILD_DIR] [REPORTS] [--strict]
# pointer   the pointer page is open; the click opens the profile picker
# none      no page is open; the click opens the profile picker
# navigate  no page is open; the click opens the pointer page (its CPU figure includes the page's
#           opening and is not judged)
# It prints the program's CPU time over the burst (net of its idle rate), the wineserver's, the
# busiest threads, and the click's delay, and checks that the burst cost at most 0.1 ms of the
# program's CPU per report (a burst over it is measured again, up to three in all, and the lowest
# figure counts: other programs only ever add to a thread's CPU time), that the click was answered
# before the burst's end, and that the screen and the tray tip show the last report.
# With --strict (the run by hand, scripts/measure-burst.sh) the click must also be answered within
# 100 ms; the test command's short form reports that figure without judging it, since a loaded
# machine delays any window, and holds the CPU to 0.2 ms a report: a burst has cost 0.045-0.095 ms
# a report, but with other builds and tests on the machine the lowest of the bursts has come to
# 0.103 ms on the pointer page and 0.127-0.135 ms with no page; drawing every report again
# (0.5-0.6 ms each) still fails it, and the run by hand holds 0.1 ms.
# BURST_DPI_INDICATOR=off runs it with the DPI indicator switched off (it is on by default).
source "$(dirname "$0")/../e2e/lib/harness.sh"
SCENARIO=$1
REPORTS=${4:-1000}
STRICT=${5:-}
e2e_begin "report-burst-$SCENARIO" "$2" "${3:-}"

CPU_BUDGET_US_PER_REPORT=$([[ -n "$STRICT" ]] && echo 100 || echo 200)
CLICK_BUDGET_MS=100

# The burst: the mouse pressed its DPI button every 50 reports and its rate button every 200,
# the battery drained a percent every 100, and the last report (level LAST_LEVEL + 1, rate
# LAST_RATE + 1, LAST_PERCENT %) differs from all before it. To see where the time goes,
# BURST_FILLER replaces every report but the last with one line of its own (the same status
# report again and again, a kind the program ignores…).
burst_file="$E2E_DIR/burst.txt"
write_burst() {
  for ((i = 0; i < REPORTS - 1; i++)); do
    if [[ -n "${BURST_FILLER:-}" ]]; then
      echo "$BURST_FILLER"
    else
      printf '54 E2 00 00 00 %02X %02X %02X\n' $((79 - i / 100)) $(((i / 50) % 5)) $(((i / 200) % 3))
    fi
  done > "$burst_file"
  printf '54 E2 00 00 00 %02X %02X %02X\n' "$LAST_PERCENT" "$LAST_LEVEL" "$LAST_RATE" >> "$burst_file"
}

e2e_config 1 0
[[ "${BURST_DPI_INDICATOR:-on}" == off ]] && printf 'dpiosd=0\r\n' >> "$E2E_DIR/config.ini"
e2e_sim devices=receiver linked=1 battery=80 stage=00
e2e_start
eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"   # X, Y: the dialog's top-left on the screen

# The profile picker is made once before the burst, so that a click on its button measures an
# answer, not a creation; a press on the window's own surface closes it again.
warm_profile_picker() { e2e_click $E2E_PROFILE; e2e_click 300 700; }
case "$SCENARIO" in
  pointer)
    e2e_click $E2E_NAV_POINTER
    e2e_check "the pointer page is open" e2e_wait_diag '^IndexDlg: page opened 1003$'
    warm_profile_picker
    ;;
  none)
    warm_profile_picker
    ;;
  navigate)
    ;;
  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
if [[ $SCENARIO == navigate ]]; then
  read -r cx cy <<<"$E2E_NAV_POINTER"
  watch=(400 300 60 40)       # the page area
  answer='^IndexDlg: page opened 1003$'
else
  read -r cx cy <<<"$E2E_PROFILE"
  watch=(40 590 80 40)        # inside the picker, above its button
  answer='^$'                 # the picker writes no line: the screen tells
fi
sleep 1

server=$(pgrep -f wineserver | while read -r pid; do
  [[ "$(readlink "/proc/$pid/cwd")" == */"$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))" ]] && echo "$pid"
done | head -1)
value() { echo "$probe_out" | sed -n "s/^$1=//p"; }
# One burst, measured: sets probe_out, probe_status and net_us.
measure_burst() {
  write_burst
  probe_out=$(/usr/bin/python3 "$E2E_ROOT/scripts/lib/burst_probe.py" --pid "$E2E_PID" --server "$server" \
    --diag "$E2E_DIR/diagnostics.txt" --inbox "$E2E_DIR/sim-inbox.txt" --burst "$burst_file" \
    --click $((X + cx)) $((Y + cy)) --click-after 700 \
    --watch $((X + watch[0])) $((Y + watch[1])) "${watch[2]}" "${watch[3]}" \
    --final "^IndexDlg: tray tip .*${LAST_PERCENT}%.* ${tip_dpi}$" --answer "$answer")
  probe_status=$?
  echo "$probe_out" | sed 's/^/      /'
  local us; us=$(echo "$(value program_net_cpu_ms) * 1000" | bc | cut -d. -f1)
  if [[ -n "$us" ]] && (( us < net_us )); then net_us=$us; fi
}
net_us=999999999  # the lowest of the bursts measured
within_budget() { (( net_us <= REPORTS * CPU_BUDGET_US_PER_REPORT )); }

# The tip tells the DPI the mouse holds at its level; this run never sends the mouse a DPI table,
# so the tip names the level.
tip_dpi_of_last() { tip_dpi="DPI level $((LAST_LEVEL + 1))"; }
# Other programs on the machine only ever add to a thread's CPU time: a burst over the budget
# is measured again, up to three bursts in all (each with another last report, the picker closed
# again), and the lowest counts.
lasts=("3 2 42" "1 1 30" "2 0 36")  # level rate percent; every percent shows power4.bmp
for ((attempt = 0; attempt < ${#lasts[@]}; attempt++)); do
  if ((attempt > 0)); then
    [[ $SCENARIO != navigate ]] && ! within_budget || break
    echo "      over the budget: once more"
    e2e_click 300 700
    sleep 1
  fi
  read -r LAST_LEVEL LAST_RATE LAST_PERCENT <<<"${lasts[attempt]}"
  LAST_BATTERY_IMAGE=power4.bmp
  tip_dpi_of_last
  measure_burst
done
e2e_screenshot after

e2e_check "the burst was applied and the click answered" test "$probe_status" = 0
# The click of `navigate` opens a page, which costs what it costs: its figure is not the burst's.
if [[ $SCENARIO != navigate ]]; then
  e2e_check "$REPORTS reports cost $(echo "scale=1; $net_us / 1000" | bc) ms of CPU, at most $((REPORTS * CPU_BUDGET_US_PER_REPORT / 1000)) ms" \
    within_budget
fi
e2e_check "the click was answered during the burst" test "$(value click_during_burst)" = yes
click_ms=$(value click_answer_screen_ms)
if [[ -n "$STRICT" ]]; then
  e2e_check "the click was answered within $CLICK_BUDGET_MS ms ($click_ms ms)" \
    awk -v v="$click_ms" -v b="$CLICK_BUDGET_MS" 'BEGIN { exit !(v != "never" && v + 0 <= b) }'
fi
e2e_check "the tray tip tells the last report" \
  bash -c '[[ "$1" =~ $2 ]]' _ "$(e2e_last 'IndexDlg: tray tip')" "${LAST_PERCENT}%.* ${tip_dpi}$"
e2e_check "the pointer page marks the last level" \
  test "$(e2e_last 'PointDlg: level')" = "PointDlg: level $((LAST_LEVEL + 1))"
e2e_check "and the last rate" bash -c '[[ "$1" == "PointDlg: rate $2 "* ]]' _ "$(e2e_last 'PointDlg: rate')" $((LAST_RATE + 1))
# Every burst ends on a level other than the one before it: the DPI indicator shows it.
if [[ "${BURST_DPI_INDICATOR:-on}" == off ]]; then
  e2e_check "the DPI indicator stayed hidden" test -z "$(e2e_last 'IndexDlg: dpi indicator DPI')"
else
  e2e_check "the DPI indicator shows the last level" \
    test "$(e2e_last 'IndexDlg: dpi indicator DPI')" = "IndexDlg: dpi indicator $tip_dpi"
fi
e2e_check "the battery indicator shows the last level" e2e_shot_shows after 27 16 "index/$LAST_BATTERY_IMAGE"
if [[ $SCENARIO != none ]]; then  # the pointer page is on the screen
  e2e_check "the screen shows the last level's mark" \
    e2e_shot_shows after $((108 + 12)) $((54 + 135 + 20 * LAST_LEVEL)) "point/color$((LAST_LEVEL + 1))_1.bmp"
fi
e2e_finish
