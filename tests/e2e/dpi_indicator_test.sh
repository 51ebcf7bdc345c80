#!/usr/bin/env bash
# The DPI indicator end to end, one language per run, with the main window minimised: a report of
# a new DPI level through sim-inbox.txt brings a visible window titled with what it shows within a
# second, gone within three; the first report after the connection shows nothing.
#   dpi_indicator_test.sh LANGUAGE DIST_DIR [BUILD_DIR]      LANGUAGE: zh | en
source "$(dirname "$0")/lib/harness.sh"
LANG_NAME=$1
e2e_begin "dpi-indicator-$LANG_NAME" "$2" "${3:-}"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
visible_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
INDICATOR=""
shows_within() {  # shows_within TITLE MILLISECONDS: the window appears, visible, before the time is up
  local until=$(( $(now_ms) + $2 ))
  while (( $(now_ms) < until )); do
    INDICATOR=$(visible_titled "$1"); [[ -n "$INDICATOR" ]] && return 0
    sleep 0.05
  done
  return 1
}
gone_within() {  # gone_within TITLE MILLISECONDS-SINCE-START START-MS
  local until=$(( $3 + $2 ))
  while (( $(now_ms) < until )); do
    [[ -z $(visible_titled "$1") ]] && return 0
    sleep 0.05
  done
  return 1
}
# Without a window manager Wine leaves a minimised window on the screen as a small icon.
main_window_iconic() {
  local w X Y WIDTH HEIGHT SCREEN WINDOW
  for w in $(xdotool search --onlyvisible --name "$E2E_TITLE" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    (( WIDTH < 400 )) || return 1
  done
}
# The window sits at the bottom centre of the screen (Xvfb's work area is the whole screen).
at_bottom_centre() {
  local X Y WIDTH HEIGHT SCREEN WINDOW SW SH
  eval "$(xdotool getwindowgeometry --shell "$INDICATOR")"
  read -r SW SH < <(xdotool getdisplaygeometry)
  (( X + WIDTH / 2 - SW / 2 <= 1 && SW / 2 - X - WIDTH / 2 <= 1 && Y + HEIGHT <= SH && Y + HEIGHT > SH - 100 ))
}
# Pixels of the indicator are the skin's: its plate colour shows in the screenshot at its middle row.
shot_shows_plate() {  # shot_shows_plate SHOT
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$INDICATOR")"
  [[ $(e2e_shot_pixel "$1" $(( X + 8 )) $(( Y + HEIGHT / 2 ))) != "srgb(0,0,0)" ]]
}

case "$LANG_NAME" in
  zh) e2e_config 0 0; LEVEL_TITLE='DPI 档位 3' ;;
  en) e2e_config 1 0; LEVEL_TITLE='DPI level 3' ;;
  *) echo "unknown language $LANG_NAME"; exit 2 ;;
esac
e2e_sim devices=cable
e2e_start

e2e_click $E2E_MINIMIZE
e2e_check "the main window is minimised" e2e_wait_diag '^IndexDlg: minimised$'
e2e_check "only its icon is on the screen" main_window_iconic

# The first report after the connection only tells the level in use.
e2e_inbox 54 E2 00 00 01 50 00 00
e2e_check "the first report is taken" e2e_wait_diag '^IndexDlg: tray tip .*DPI' 5
sleep 1.2
e2e_check "the first report shows nothing" test "$(e2e_diag_count '^IndexDlg: dpi indicator ')" -eq 0
e2e_check "no indicator window is visible" test -z "$(visible_titled "$LEVEL_TITLE")"

# The mouse's button, before any DPI table went through: the level stands for the value.
start=$(now_ms)
e2e_inbox 54 E2 00 00 01 50 02 00
e2e_check "the level shows within a second, titled '$LEVEL_TITLE'" shows_within "$LEVEL_TITLE" 1000
e2e_check "at the bottom centre of the screen" at_bottom_centre
e2e_screenshot level screen
e2e_check "the screenshot shows its plate" shot_shows_plate level
e2e_check "and it is gone within three seconds" gone_within "$LEVEL_TITLE" 3000 "$start"

# The program writes the profile (its DPI table: 400 800 1600 3200 4800); the mouse's button then
# shows the value it holds at the new level.
e2e_tray_click 1 2   # a double click on the tray icon brings the window back
e2e_check "the main window is back" e2e_wait_diag '^IndexDlg: restored$' 5
e2e_click 207 702    # "Write to mouse"
e2e_check "the profile is written" e2e_wait_diag '^IndexDlg: profile written' 10
e2e_click $E2E_MINIMIZE
start=$(now_ms)
e2e_inbox 54 E2 00 00 01 50 03 00
e2e_check "3200 DPI shows within a second" shows_within '3200 DPI' 1000
e2e_screenshot value screen
e2e_check "the screenshot shows its plate" shot_shows_plate value
e2e_check "and it is gone within three seconds" gone_within '3200 DPI' 3000 "$start"
e2e_check "each change showed once" test "$(e2e_diag_count '^IndexDlg: dpi indicator ')" -eq 2
e2e_finish
