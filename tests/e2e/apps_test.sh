#!/usr/bin/env bash
# A profile per application, end to end: with apps.ini naming notepad.exe (profile 2) and the
# desktop (profile 1), Wine's notepad comes to the front and, once it stayed there, the program
# switches to profile 2 and writes it to the mouse, within 100 ms of the wake-up at the end of the
# settling time. Then the front changes three times, each heard through the window-event hooks of
# another program: another program's window takes it (the desktop's profile), a click brings
# notepad back (profile 2), and the desktop comes to the front (profile 1 again).
# Under Wine 8.0 the foreground taker plays the other program and the user's click on the desktop:
# Wine tells other programs' hooks when a window takes the keyboard focus (EVENT_OBJECT_FOCUS) but
# never that the foreground moved (EVENT_SYSTEM_FOREGROUND); with the desktop in front nothing has
# the focus, so the taker raises the foreground event itself, as Windows would.
# Last, through the receiver: with notepad in front the user picks another profile by hand, the
# mouse sleeps and wakes, and the profile stays, with nothing written on waking.
#   apps_test.sh DIST_DIR [BUILD_DIR] [FOREGROUND_TAKER]
source "$(dirname "$0")/lib/harness.sh"
e2e_begin apps "$1" "${2:-}"
TAKER=$(realpath "${3:-$E2E_ROOT/build/win/foreground_taker.exe}")

NOTEPAD_PID=""
TAKER_PID=""
stop_pid() { if [[ -n "$1" ]] && kill -0 "$1" 2>/dev/null; then kill "$1"; wait "$1" 2>/dev/null; fi; }
stop_others() { stop_pid "$TAKER_PID"; TAKER_PID=""; stop_pid "$NOTEPAD_PID"; NOTEPAD_PID=""; }
trap 'stop_others; e2e_end' EXIT
current_profile() { sed -n 's/^currprofile=//p' "$E2E_DIR/config.ini" | tr -d '\r'; }
# The milliseconds the last switch to profile N took, from the wake-up at the settling time's end to
# its last report on the simulated mouse (whose log is written as each report arrives).
switch_ms() { e2e_last "IndexDlg: app profile $1:" | sed -n 's/.*sent in \([0-9]*\) ms,.*/\1/p'; }
# How late the system's timer woke the program after the settling time's end.
woken_ms() { e2e_last "IndexDlg: app profile $1:" | sed -n 's/.*woken \([0-9]*\) ms after.*/\1/p'; }

e2e_config 1 0
e2e_sim devices=cable
# Profile 2 differs from profile 1 (the shipped profiles are alike): each switch has something to send.
sed -i 's/^reportRateChoice=2/reportRateChoice=0/; s/^DPI1Value=400/DPI1Value=1200/' "$E2E_DIR"/Profile_*/Profile2.ini
printf '[Apps]\r\nnotepad.exe=2\r\nbad line\r\n[Setting]\r\ndesktop=1\r\n' > "$E2E_DIR/apps.ini"
e2e_start
e2e_check "the rules are read and the bad line is named" \
  e2e_wait_diag '^IndexDlg: app rules: apps.ini line 3: bad line: not a name=value line'
e2e_check "the foreground is watched" e2e_wait_diag '^IndexDlg: foreground watched'

# Counts taken before the front changes, so that what follows is new: mark WHO PROFILE.
mark() {
  SEEN=$(e2e_diag_count "^IndexDlg: foreground $1\$")
  SWITCHES=$(e2e_diag_count "^IndexDlg: app profile $2: [1-9][0-9]* settings sent")
  LOG_LINES=$(e2e_log_lines)
}
# After the change: WHO is seen in front, and once it stayed there the mouse takes PROFILE (its
# reports reach the mouse, it is the current profile, under 100 ms from the settling time's end).
follows() {  # follows WHO PROFILE
  e2e_check "$1 in front is seen" e2e_wait_diag_more "^IndexDlg: foreground $1\$" "$SEEN" 15
  e2e_check "  after it stayed there the mouse takes profile $2" \
    e2e_wait_diag_more "^IndexDlg: app profile $2: [1-9][0-9]* settings sent" "$SWITCHES" 10
  e2e_check "  profile $2 is the current profile" test "$(current_profile)" = $(( $2 - 1 ))
  e2e_check "  its reports reached the mouse" test "$(e2e_log_lines)" -gt "$LOG_LINES"
  local ms; ms=$(switch_ms "$2")
  e2e_check "  the switch took under 100 ms from the settling time's end to the last report (${ms:-?} ms; woken $(woken_ms "$2") ms late)" \
    test "${ms:-999}" -lt 100
}

# Wine's notepad starts and takes the front from this program.
mark notepad.exe 2
(cd "$E2E_DIR" && exec env WINEDEBUG=-all wine notepad </dev/null >/dev/null 2>&1) &
NOTEPAD_PID=$!
NWID=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name 'Notepad')
[[ -n "$NWID" ]] || { echo "FAIL  notepad did not appear"; exit 1; }
follows notepad.exe 2
e2e_screenshot notepad-in-front screen

# Another program's window takes the front: Wine's own focus event tells this program.
mark foreground_taker.exe 1
(cd "$E2E_DIR" && exec env WINEDEBUG=-all wine "$TAKER" window </dev/null >/dev/null 2>&1) &
TAKER_PID=$!
follows foreground_taker.exe 1
e2e_screenshot other-program-in-front screen
stop_pid "$TAKER_PID"; TAKER_PID=""

# A click brings notepad back.
mark notepad.exe 2
xdotool mousemove --window "$NWID" 60 60 click 1
follows notepad.exe 2

# The desktop comes to the front (the desktop window is the shell's, explorer.exe).
mark explorer.exe 1
e2e_check "the desktop is put in front" env WINEDEBUG=-all wine "$TAKER" desktop
follows explorer.exe 1

# The mouse on its receiver: notepad in front gives profile 2, the user then picks profile 1 by
# hand, and the mouse sleeps and wakes (a sleep report, then a link report). The profile stays and
# nothing is written on waking: only the receiver is asked for the link.
e2e_kill
e2e_config 1 0
e2e_sim devices=receiver linked=1
e2e_start
e2e_check "the mouse is online through the receiver" e2e_wait_diag '^IndexDlg: connection devstatus1$'
mark notepad.exe 2
xdotool mousemove --window "$NWID" 60 60 click 1
follows notepad.exe 2
picked=$(e2e_diag_count '^IndexDlg: profile 0$')
e2e_click $E2E_PROFILE
e2e_click 83 589   # "Profile1": the picker sits at 27, 576; its first button at 0, 0, 112 × 26
e2e_check "profile 1 is picked by hand" e2e_wait_diag_more '^IndexDlg: profile 0$' "$picked"
e2e_check "  and is the current profile" test "$(current_profile)" = 0
sleep 0.5

closed=$(e2e_diag_count '^IndexDlg: pages closed$')
e2e_inbox "54 E2 01 02 00 5F 00 00"
e2e_check "the mouse sleeps: pages close" e2e_wait_diag_more '^IndexDlg: pages closed$' "$closed"
before=$(e2e_log_lines); online=$(e2e_diag_count '^IndexDlg: background main$')
switches=$(e2e_diag_count '^IndexDlg: app profile ')
e2e_inbox "54 E2 01 01 00 5F 00 00"
e2e_check "it wakes: the receiver is asked for the link" \
  bash -c "for _ in \$(seq 100); do tail -n +$((before + 1)) '$E2E_DIR/sim-reports.log' | grep -q '^SET 51 0C 02' && exit 0; sleep 0.1; done; exit 1"
e2e_check "  and the mouse is online again" e2e_wait_diag_more '^IndexDlg: background main$' "$online"
sleep 1.5   # more than the settling time: a switch on waking would have come by now
e2e_check "the profile picked by hand stays" test "$(current_profile)" = 0
e2e_check "  no rule was applied on waking" test "$(e2e_diag_count '^IndexDlg: app profile ')" -eq "$switches"
e2e_check "  and nothing but the link question went to the mouse" \
  bash -c "! tail -n +$((before + 1)) '$E2E_DIR/sim-reports.log' | grep -v '^SET 51 0C 02' | grep -q ."
e2e_screenshot woken screen

stop_others
e2e_finish
