#!/usr/bin/env bash
# A profile per application, end to end: with apps.ini naming notepad.exe (profile 2) and the
# desktop (profile 1), Wine's notepad comes to the front and, once it stayed there, the program
# switches to profile 2 and writes it to the mouse, within 100 ms of the wake-up at the end of
# the settling time.
# The way back to the desktop's profile is not driven here: under Xvfb without a window manager
# Wine 8.0 delivers no other program's window events to this one, and neither a click on the bare
# screen nor on a window moves the foreground; notepad takes the front from this program, which
# hears it by losing the activation. The unit tests of the main window hold the desktop's case.
#   apps_test.sh DIST_DIR [BUILD_DIR]
source "$(dirname "$0")/lib/harness.sh"
e2e_begin apps "$1" "${2:-}"

NOTEPAD_PID=""
stop_others() {
  if [[ -n "$NOTEPAD_PID" ]] && kill -0 "$NOTEPAD_PID" 2>/dev/null; then kill "$NOTEPAD_PID"; wait "$NOTEPAD_PID" 2>/dev/null; fi
  NOTEPAD_PID=""
}
trap 'stop_others; e2e_end' EXIT
current_profile() { sed -n 's/^currprofile=//p' "$E2E_DIR/config.ini" | tr -d '\r'; }
# The milliseconds the last switch to profile N took, from the wake-up at the settling time's end to
# its last report.
switch_ms() { e2e_last "IndexDlg: app profile $1:" | sed -n 's/.*sent in \([0-9]*\) ms,.*/\1/p'; }

e2e_config 1 0
e2e_sim devices=cable
printf '[Apps]\r\nnotepad.exe=2\r\nbad line\r\n[Setting]\r\ndesktop=1\r\n' > "$E2E_DIR/apps.ini"
e2e_start
e2e_check "the rules are read and the bad line is named" \
  e2e_wait_diag '^IndexDlg: app rules: apps.ini line 3: bad line: not a name=value line'
e2e_check "the foreground is watched" e2e_wait_diag '^IndexDlg: foreground watched'

before=$(e2e_log_lines)
(cd "$E2E_DIR" && exec env WINEDEBUG=-all wine notepad </dev/null >/dev/null 2>&1) &
NOTEPAD_PID=$!
NWID=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name 'Notepad')
[[ -n "$NWID" ]] || { echo "FAIL  notepad did not appear"; exit 1; }
e2e_check "notepad in front is seen" e2e_wait_diag '^IndexDlg: foreground notepad.exe' 10
e2e_check "after it stayed in front the mouse takes its profile" e2e_wait_diag '^IndexDlg: app profile 2: [1-9][0-9]* settings sent' 10
e2e_check "profile 2 is the current profile" test "$(current_profile)" = 1
e2e_check "its reports reached the mouse" test "$(e2e_log_lines)" -gt "$before"
e2e_check "the switch took under 100 ms from the settling time ($(switch_ms 2) ms)" test "$(switch_ms 2)" -lt 100
e2e_screenshot notepad-in-front screen

stop_others
e2e_finish
