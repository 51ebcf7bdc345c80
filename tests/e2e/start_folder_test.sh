#!/usr/bin/env bash
# Started from a shortcut whose "Start in" is another folder, the program looks exactly as when
# started in its own folder: skin, words and the mouse's state all come from beside the program,
# and nothing is read from or written to the folder it was started in.
#   start_folder_test.sh DIST_DIR [BUILD_DIR]
source "$(dirname "$0")/lib/harness.sh"
e2e_begin start-folder "$1" "${2:-}"

ELSEWHERE=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e-elsewhere.XXXXXX")
trap 'e2e_end; rm -rf "$ELSEWHERE"' EXIT
e2e_config 1 0
e2e_sim devices=cable firmware=V7.7.7

# Pixels of the two screenshots that differ by more than 2 % of a channel's range.
differing_pixels() {
  compare -metric AE -fuzz 2% "$E2E_SHOTS/$E2E_NAME-own-folder.png" "$E2E_SHOTS/$E2E_NAME-elsewhere.png" null: 2>&1
}

# The pointer parked off the window before each start: the close button clicked at the end of the
# first run would otherwise show its hover face in the second.
park_pointer() { xdotool mousemove 1270 1010; }

park_pointer
e2e_start
e2e_check "started in its own folder: the mouse is online" e2e_wait_diag '^IndexDlg: status .*V7\.7\.7'
e2e_screenshot own-folder
e2e_click $E2E_CLOSE
e2e_check "the close button ends it" e2e_wait_exit 15

: > "$E2E_DIR/sim-reports.log"
park_pointer
e2e_start "$ELSEWHERE"
e2e_check "started elsewhere: the mouse is online, as the steering file beside the program says" \
  e2e_wait_diag '^IndexDlg: status .*V7\.7\.7'
e2e_screenshot elsewhere
e2e_check "the reports go to the log beside the program" e2e_wait_log '^GET ' 5
e2e_check "the window looks the same ($(differing_pixels) pixels differ)" test "$(differing_pixels)" = 0
e2e_click $E2E_CLOSE
e2e_check "the close button ends it" e2e_wait_exit 15
e2e_check "nothing was written where it was started ($(ls -A "$ELSEWHERE" | tr '\n' ' '))" \
  test -z "$(ls -A "$ELSEWHERE")"
e2e_finish
