#!/usr/bin/env bash
# The pointer page end to end, one scenario per run:
#   pointer_page_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# cable-zh     the mouse on its cable, Chinese: opening, a rate, the DPI reset, a slider drag, a
#              level chosen on the mouse itself
# receiver-en  the mouse through its receiver, English: opening and a rate in the receiver's place
# burst-en     300 status reports at once: the page and the tray end on the last one, nothing is
#              sent back, and the page still answers
source "$(dirname "$0")/lib/harness.sh"
SCENARIO=$1
e2e_begin "pointer-page-$SCENARIO" "$2" "${3:-}"

# Places on the main dialog (client pixels): the page sits at 108, 54.
P_RATE3="366 379"
P_RESET_DPI="586 166"
P_COUNT="532 165"
P_COUNT_CHOICE3="532 207"  # the popup sits at 394, 118 of the page, one row of 14 per count
P_SLIDER_Y=282
P_SLIDER_LEFT=228    # the thumb's leftmost centre (x 7 of the slider)
P_SLIDER_RIGHT=526   # its rightmost centre (x 305)

# A profile with values of its own, so that every change shows in the file.
write_profile() {  # write_profile FOLDER
  mkdir -p "$E2E_DIR/$1"
  printf '%s\r\n' '[reportRate]' 'reportRate1=125' 'reportRate2=500' 'reportRate3=1000' 'reportRateChoice=0' \
    '[DPI]' 'DPI1Value=1000' 'DPI2Value=2000' 'DPI3Value=3000' 'DPI4Value=4000' 'DPI5Value=5000' 'DPINum=4' \
    > "$E2E_DIR/$1/Profile1.ini"
}
profile_value() {  # profile_value FOLDER KEY
  sed -n "s/^$2=//p" "$E2E_DIR/$1/Profile1.ini" | tr -d '\r' | head -1
}
log_since() { e2e_log | tail -n +$(( $1 + 1 )); }  # report lines after the first N
# The DPI of level 1..5 in a "SET 51 40 …" line.
table_dpi() {  # table_dpi LINE LEVEL
  local bytes=($1)
  local at=$(( 1 + 5 + 2 * ($2 - 1) ))  # after "SET": bytes 5, 6 hold level 1
  echo $(( 16#${bytes[at + 1]} * 256 + 16#${bytes[at]} ))
}

open_page() {
  local before; before=$(e2e_log_lines)
  e2e_click $E2E_NAV_POINTER
  e2e_check "the pointer button opens the page" e2e_wait_diag '^IndexDlg: page opened 1003$'
  e2e_check "and reads the DPI stage and rate" e2e_wait_log '^GET 51 07'
  e2e_check "the read is all the page sends on opening" \
    test "$(log_since "$before" | cut -d' ' -f1-3 | tr '\n' '|')" = "SET 51 07|GET 51 07|"
}

case "$SCENARIO" in
  cable-zh)
    e2e_config 0 0
    write_profile Profile_zh
    e2e_sim devices=cable stage=12   # level 3, rate index 1
    e2e_start
    open_page
    e2e_check "the mouse's level 3 is highlighted" e2e_wait_diag '^PointDlg: level 3$'
    e2e_check "the mouse's rate 2 is highlighted" e2e_wait_diag '^PointDlg: rate 2 500HZ$'
    e2e_screenshot page

    before=$(e2e_log_lines)
    e2e_click $P_RATE3
    e2e_check "the third rate button sends index 2" e2e_wait_log_after "$before" '^SET 51 41 02 00'
    e2e_check "the profile keeps its old rate choice" test "$(profile_value Profile_zh reportRateChoice)" = 0

    before=$(e2e_log_lines)
    e2e_click $P_RESET_DPI
    e2e_check "the DPI reset sends the default table" e2e_wait_log_after "$before" '^SET 51 40 01 01 01 90 01'
    sleep 0.5
    e2e_check "exactly once, and nothing else" \
      test "$(log_since "$before")" = "SET 51 40 01 01 01 90 01 20 03 40 06 80 0C C0 12 05 00 00 00 00 00"
    e2e_check "the profile holds the defaults" \
      test "$(for k in 1 2 3 4 5; do profile_value Profile_zh DPI${k}Value; done | tr '\n' ' ')$(profile_value Profile_zh DPINum)" = "400 800 1600 3200 4800 5"
    e2e_check "the save carries the rate chosen before" test "$(profile_value Profile_zh reportRateChoice)" = 2
    e2e_screenshot reset

    # Level 2 is current after the reset; drag its thumb from the left end to the right.
    before=$(e2e_log_lines)
    e2e_drag "$P_SLIDER_LEFT" "$P_SLIDER_Y" "$P_SLIDER_RIGHT" "$P_SLIDER_Y" 12
    mapfile -t tables < <(log_since "$before" | grep '^SET 51 40 01 01 01')
    values=(); for line in "${tables[@]}"; do values+=("$(table_dpi "$line" 2)"); done
    e2e_check "the drag sends level 2's tables (${#tables[@]})" test "${#tables[@]}" -ge 12
    e2e_check "starting at the left end, 100 DPI (${values[0]:-none})" test "${values[0]:-0}" -eq 100
    e2e_check "ending at the right end, 26000 DPI (${values[-1]:-none})" test "${values[-1]:-0}" -eq 26000
    rising=1; for ((i = 1; i < ${#values[@]}; i++)); do (( values[i] >= values[i-1] )) || rising=0; done
    e2e_check "the values follow the pointer (${values[*]})" test "$rising" -eq 1
    e2e_check "no other report during the drag" test "$(log_since "$before" | grep -vc '^SET 51 40 01 01 01')" -eq 0
    e2e_check "the profile follows the slider" test "$(profile_value Profile_zh DPI2Value)" = 26000
    e2e_screenshot dragged

    # The mouse's own button moves it to level 5 at the first rate.
    before=$(e2e_log_lines); mark=$(e2e_diag_mark)
    e2e_inbox "54 E2 00 00 01 50 04 00"
    e2e_check "a status report moves the highlight to level 5" e2e_wait_diag_after "$mark" '^PointDlg: level 5$'
    e2e_check "and to the first rate" e2e_wait_diag_after "$mark" '^PointDlg: rate 1 125HZ$'
    e2e_check "nothing is sent for it" test "$(log_since "$before" | grep -c .)" -eq 0
    e2e_check "the profile keeps its rate choice" test "$(profile_value Profile_zh reportRateChoice)" = 2
    e2e_screenshot stage

    # Three levels in use, chosen in the count popup, with level 5 current: level 3 takes over.
    e2e_click $P_COUNT
    e2e_screenshot count-popup
    before=$(e2e_log_lines)
    e2e_click $P_COUNT_CHOICE3
    e2e_check "choosing 3 levels sends the table with count 3 and level 3 current" \
      e2e_wait_log_after "$before" '^SET 51 40 02 02 02 .* 03 00 00 00 00 00$'
    e2e_check "the profile holds 3 levels" test "$(profile_value Profile_zh DPINum)" = 3
    e2e_check "level 3 is highlighted" test "$(e2e_last 'PointDlg: level')" = "PointDlg: level 3"
    e2e_screenshot three-levels
    ;;

  receiver-en)
    e2e_config 1 0
    write_profile Profile_en
    e2e_sim devices=receiver linked=1 battery=80 stage=21   # level 2, rate index 2
    e2e_start
    e2e_check "the mouse is online" e2e_wait_diag '^IndexDlg: background main$'
    open_page
    e2e_check "the mouse's level 2 is highlighted" e2e_wait_diag '^PointDlg: level 2$'
    e2e_check "the mouse's rate 3 is highlighted" e2e_wait_diag '^PointDlg: rate 3 1000HZ$'
    e2e_screenshot page
    before=$(e2e_log_lines)
    e2e_click $P_RATE3
    e2e_check "the rate goes in the receiver's place" e2e_wait_log_after "$before" '^SET 51 41 00 02'
    ;;

  burst-en)
    e2e_config 1 0
    write_profile Profile_en
    e2e_sim devices=cable stage=00
    e2e_start
    open_page
    # 300 status reports at once, levels and rates going round; the last: level 3, rate index 1.
    mark=$(e2e_diag_mark); before=$(e2e_log_lines)
    { for i in $(seq 0 298); do printf '54 E2 00 00 01 50 %02X %02X\n' $(( i % 5 )) $(( i % 3 )); done
      echo "54 E2 00 00 01 50 02 01"; } >> "$E2E_DIR/sim-inbox.txt"
    last_level_is() {  # last_level_is N: the page's highlight after the burst, once it settled
      for _ in $(seq 150); do [[ "$(e2e_last_after "$mark" 'PointDlg: level')" == "PointDlg: level $1" ]] && break; sleep 0.1; done
      sleep 0.5
      [[ "$(e2e_last_after "$mark" 'PointDlg: level')" == "PointDlg: level $1" ]]
    }
    e2e_check "after the burst the page shows the last report's level 3" last_level_is 3
    e2e_check "  and its rate 2" test "$(e2e_last_after "$mark" 'PointDlg: rate')" = "PointDlg: rate 2 500HZ"
    tip_tells_level3() { e2e_last_after "$mark" 'IndexDlg: tray tip' | grep -q 'DPI level 3'; }
    e2e_check "  and the tray tip its level" tip_tells_level3
    e2e_check "reports from the mouse send nothing back" test -z "$(e2e_log_after "$before")"
    e2e_click $P_RATE3
    e2e_check "the page still answers: a rate click goes out" e2e_wait_log_after "$before" '^SET 51 41 02'
    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
