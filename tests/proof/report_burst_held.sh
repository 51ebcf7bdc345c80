#!/usr/bin/env bash
# A burst of status reports while the program's UI thread is held for a second, through the
# simulated mouse, which keeps what the HID class driver does: reports come over the wire one a
# millisecond, and a handle keeps only so many unread (32 unless the program asks for more):
#   report_burst_held.sh DIST_DIR BUILD_DIR UI_HOLDER_EXE [REPORTS]
# The UI thread is suspended (ui_holder.exe) for 1000 ms, the REPORTS (1000) reports are written at
# once to sim-inbox.txt, and when the thread runs again the screen and the tray tip must show the
# last report and the simulated mouse must have lost none.
source "$(dirname "$0")/../e2e/lib/harness.sh"
HOLDER=$(realpath "$3")
REPORTS=${4:-1000}
HOLD_MS=1000
e2e_begin "report-burst-held" "$1" "$2"

# Every report differs from the one before it; the last one (level 3, rate 2, 42 %) from all.
LAST_LEVEL=2 LAST_RATE=1 LAST_PERCENT=42
burst_file="$E2E_DIR/burst.txt"
for ((i = 0; i < REPORTS - 1; i++)); do
  printf '54 E2 00 00 00 %02X %02X %02X\n' $((79 - i / 100)) $(((i / 50) % 5)) $(((i / 200) % 3))
done > "$burst_file"
printf '54 E2 00 00 00 %02X %02X %02X\n' "$LAST_PERCENT" "$LAST_LEVEL" "$LAST_RATE" >> "$burst_file"

e2e_config 1 0
e2e_sim devices=receiver linked=1 battery=80 stage=00
e2e_start
e2e_click $E2E_NAV_POINTER
e2e_check "the pointer page is open" e2e_wait_diag '^IndexDlg: page opened 1003$'
sleep 1

wine "$HOLDER" "$HOLD_MS" > "$E2E_DIR/holder.txt" 2>&1 &
holder=$!
for _ in $(seq 100); do grep -q '^held' "$E2E_DIR/holder.txt" && break; sleep 0.05; done
cat "$burst_file" >> "$E2E_DIR/sim-inbox.txt"
wait "$holder"; holder_status=$?
e2e_check "the UI thread was held for $HOLD_MS ms while the burst came ($(tr -d '\r' < "$E2E_DIR/holder.txt" | paste -sd' '))" \
  test "$holder_status" = 0
e2e_check "the tray tip tells the last report" \
  e2e_wait_diag "^IndexDlg: tray tip .*${LAST_PERCENT}%.* DPI level $((LAST_LEVEL + 1))$" 15
sleep 1  # the simulated mouse writes its count of lost reports within half a second
e2e_screenshot after
e2e_check "the simulated mouse lost no report ($(cat "$E2E_DIR/sim-input-lost.txt" 2>/dev/null || echo 0) lost)" \
  test ! -e "$E2E_DIR/sim-input-lost.txt"
e2e_check "the pointer page marks the last level" \
  test "$(e2e_last 'PointDlg: level')" = "PointDlg: level $((LAST_LEVEL + 1))"
e2e_check "and the last rate" bash -c '[[ "$1" == "PointDlg: rate $2 "* ]]' _ "$(e2e_last 'PointDlg: rate')" $((LAST_RATE + 1))
e2e_check "the screen shows the last level's mark" \
  e2e_shot_shows after $((108 + 12)) $((54 + 135 + 20 * LAST_LEVEL)) "point/color$((LAST_LEVEL + 1))_1.bmp"
e2e_finish
