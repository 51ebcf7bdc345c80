#!/usr/bin/env bash
# The tray icon end to end, one scenario per run, judged by what the program hands to the
# notification area (its "IndexDlg: tray …" lines):
#   tray_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# receiver      the mouse through its receiver: the battery in the tip, one notice for a low
#               battery (a screenshot of it as Wine draws it), the profile in the tip
# notice-off    the same low battery with config.ini's batterynotice=0: the tip, and no notice
source "$(dirname "$0")/lib/harness.sh"
SCENARIO=$1
e2e_begin "tray-$SCENARIO" "$2" "${3:-}"

# The tip's parts, whatever the separator looks like on the debugger channel.
tip_is() {  # tip_is PART... : the last tip is exactly these parts, in order
  local pattern="^IndexDlg: tray tip $1" part
  shift
  for part in "$@"; do pattern+=" [^ ]+ $part"; done
  e2e_last 'IndexDlg: tray tip' | grep -q -E "$pattern\$"
}
wait_tip() {  # wait_tip PART... : waits up to 10 s for the tip to be exactly these parts
  for _ in $(seq 100); do tip_is "$@" && return 0; sleep 0.1; done
  return 1
}
notices() { e2e_diagnostics | grep -c '^IndexDlg: tray notice'; }

# Wine's tray sits at the top left of a bare screen and opens its balloons (white) right under
# it, where the screen is otherwise black; it waits a moment before it shows one.
balloon_shown() {  # balloon_shown SECONDS
  local tray; tray=$(e2e_tray_window)
  [[ -n "$tray" ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$tray")"
  local below=$(( Y + HEIGHT + 12 ))
  for _ in $(seq $(( $1 * 5 ))); do
    local lit; lit=$(import -window root -crop "160x30+$X+$below" -format '%[fx:mean>0.5]' info: 2>/dev/null)
    [[ $lit == 1 ]] && return 0
    sleep 0.2
  done
  return 1
}
no_balloon() { [[ -n $(e2e_tray_window) ]] && ! balloon_shown "$1"; }

case "$SCENARIO" in
  receiver)
    e2e_config 1 0
    e2e_sim devices=receiver linked=1 battery=80 stage=02   # the mouse uses its DPI level 3
    e2e_start
    e2e_check "the tip tells the receiver's 80 %" wait_tip Velmora_driver Wireless 80% Profile1
    e2e_check "no notice at 80 %" test "$(notices)" -eq 0

    e2e_sim devices=receiver linked=1 battery=10 stage=02
    # No DPI table was sent since the mouse was linked: the tip names the level, not a value the
    # mouse was never given.
    e2e_check "the mouse's report of 10 % reaches the tip, with the level it uses" \
      wait_tip Velmora_driver Wireless 10% Profile1 'DPI level 3'
    e2e_check "a low-battery notice is raised" e2e_wait_diag '^IndexDlg: tray notice Mouse battery low \| Battery at 10%\. Please charge your mouse\.$'
    e2e_check "Wine draws the notice under its tray" balloon_shown 8
    e2e_screenshot notice screen  # the notice is a window of its own beside Wine's tray
    e2e_sim devices=receiver linked=1 battery=9 stage=02
    e2e_check "a further fall reaches the tip" wait_tip Velmora_driver Wireless 9% Profile1 'DPI level 3'
    e2e_check "exactly one notice" test "$(notices)" -eq 1

    e2e_click $E2E_PROFILE
    e2e_click 83 645   # "Profile3": the picker sits at 27, 576; its third button at 0, 56, 112 × 26
    e2e_check "the third profile is chosen" e2e_wait_diag '^IndexDlg: profile 2$'
    e2e_check "the tip tells the new profile, and still the level the mouse uses" \
      wait_tip Velmora_driver Wireless 9% Profile3 'DPI level 3'
    e2e_check "still one notice" test "$(notices)" -eq 1
    # The tip as Wine shows it when the pointer rests on the icon.
    tray=$(e2e_tray_window)
    [[ -n $tray ]] && xdotool mousemove --window "$tray" 10 10 sleep 0.3 mousemove --window "$tray" 11 10 sleep 2
    e2e_screenshot tip screen
    ;;

  notice-off)
    e2e_config 1 0
    printf 'batterynotice=0\r\n' >> "$E2E_DIR/config.ini"
    e2e_sim devices=receiver linked=1 battery=80
    e2e_start
    e2e_check "the tip tells 80 %" wait_tip Velmora_driver Wireless 80% Profile1
    e2e_sim devices=receiver linked=1 battery=10
    e2e_check "the tip tells 10 %" wait_tip Velmora_driver Wireless 10% Profile1 'DPI level 1'
    e2e_check "no notice while it is switched off" test "$(notices)" -eq 0
    e2e_check "and Wine draws none" no_balloon 4
    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
