#!/usr/bin/env bash
# A profile per application, end to end: with apps.ini naming notepad.exe (profile 2) and the
# desktop (profile 1), Wine's notepad comes to the front and, once it stayed there, the program
# switches to profile 2 and writes it to the mouse; a click on the bare screen makes the desktop
# the foreground and profile 1 comes back. A switch is done within 100 ms of the settling time.
#   apps_test.sh DIST_DIR [BUILD_DIR]
source "$(dirname "$0")/lib/harness.sh"
e2e_begin apps "$1" "${2:-}"

NOTEPAD_PID=""
stop_notepad() {
  if [[ -n "$NOTEPAD_PID" ]] && kill -0 "$NOTEPAD_PID" 2>/dev/null; then kill "$NOTEPAD_PID"; wait "$NOTEPAD_PID" 2>/dev/null; fi
  NOTEPAD_PID=""
}
trap 'stop_notepad; e2e_end' EXIT
current_profile() { sed -n 's/^currprofile=//p' "$E2E_DIR/config.ini" | tr -d '\r'; }
# The milliseconds the last switch to profile N took after its settling time ended.
switch_ms() { e2e_last "IndexDlg: app profile $1:" | sed -n 's/.*sent, \([0-9]*\) ms after.*/\1/p'; }

e2e_config 1 0
e2e_sim devices=cable
printf '[Apps]\r\nnotepad.exe=2\r\nbad line\r\n[Setting]\r\ndesktop=1\r\n' > "$E2E_DIR/apps.ini"
e2e_start
e2e_check "the rules are read and the bad line is named" \
  e2e_wait_diag '^IndexDlg: app rules: apps.ini line 3: bad line: not a name=value line'
e2e_check "the foreground is watched" e2e_wait_diag '^IndexDlg: foreground watched'

(cd "$E2E_DIR" && exec env WINEDEBUG=-all wine notepad </dev/null >/dev/null 2>&1) &
NOTEPAD_PID=$!
NWID=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name 'Notepad')
[[ -n "$NWID" ]] || { echo "FAIL  notepad did not appear"; exit 1; }
before=$(e2e_log_lines)
# Without a window manager a click brings a window to the front.
xdotool mousemove --window "$NWID" 60 60 click 1
e2e_check "notepad in front is seen" e2e_wait_diag '^IndexDlg: foreground notepad.exe' 10
e2e_check "after it stayed in front the mouse takes its profile" e2e_wait_diag '^IndexDlg: app profile 2: [1-9][0-9]* settings sent' 10
e2e_check "profile 2 is the current profile" test "$(current_profile)" = 1
e2e_check "its reports reached the mouse" test "$(e2e_log_lines)" -gt "$before"
e2e_check "the switch took under 100 ms after the settling time ($(switch_ms 2) ms)" test "$(switch_ms 2)" -lt 100
e2e_screenshot notepad-in-front screen

# The bare screen, below the main dialog and away from notepad: the desktop comes to the front.
before=$(e2e_log_lines)
xdotool mousemove 4 1020 click 1
e2e_check "the desktop in front takes the desktop's profile" e2e_wait_diag '^IndexDlg: app profile 1: [1-9][0-9]* settings sent' 10
e2e_check "profile 1 is the current profile" test "$(current_profile)" = 0
e2e_check "its reports reached the mouse" test "$(e2e_log_lines)" -gt "$before"
e2e_check "the switch took under 100 ms after the settling time ($(switch_ms 1) ms)" test "$(switch_ms 1)" -lt 100
echo "      $(e2e_last 'IndexDlg: app profile 1:')"

stop_notepad
e2e_finish
