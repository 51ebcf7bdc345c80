#!/usr/bin/env bash
# The main window end to end, one scenario per run:
#   main_window_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# no-device-zh, no-device-en  nothing plugged in: no-device look, inert buttons, minimise works
# cable                       the mouse on its cable: reads, status, indicators, tray, close
# receiver                    the receiver, the mouse linking, going to sleep, the receiver leaving,
#                             the mouse plugged in on its cable
# pickers                     switching the profile and the language
# busy                        another user's copy holds the mouse (claim_holder.exe from the build
#                             folder's win/): the busy text and nothing sent, then the mouse once let go
source "$(dirname "$0")/lib/harness.sh"
SCENARIO=$1
e2e_begin "main-window-$SCENARIO" "$2" "${3:-}"

no_page_opens() {  # clicks every guarded button; true when no page opened and nothing was sent
  local before; before=$(e2e_log_lines)
  local opened; opened=$(e2e_diagnostics | grep -c 'IndexDlg: page opened')
  local at
  for at in "$E2E_NAV_KEY" "$E2E_NAV_POINTER" "$E2E_NAV_MACRO" "$E2E_NAV_SYSSET" "$E2E_PROFILE" "$E2E_LANGUAGE" "$E2E_RESTORE"; do
    e2e_click $at
  done
  [[ $(e2e_diagnostics | grep -c 'IndexDlg: page opened') -eq $opened && $(e2e_log_lines) -eq $before ]]
}

case "$SCENARIO" in
  no-device-zh | no-device-en)
    lang=${SCENARIO#no-device-}
    e2e_config "$([[ $lang == en ]] && echo 1 || echo 0)" 0
    e2e_sim devices=none
    e2e_start
    e2e_check "no-device background" e2e_wait_diag '^IndexDlg: background no-device$'
    if [[ $lang == en ]]; then
      word3=$(e2e_word en IDS_Index_word3)
      e2e_check "status text is word 3 ('$word3')" test "$(e2e_last 'IndexDlg: status')" = "IndexDlg: status $word3"
    else
      e2e_check "a status text is shown" test -n "$(e2e_last 'IndexDlg: status')"
    fi
    e2e_screenshot window
    e2e_check "navigation, profile, language and restore clicks do nothing" no_page_opens
    e2e_check "nothing is sent to a missing mouse" test "$(e2e_log_lines)" -eq 0
    e2e_click $E2E_MINIMIZE
    e2e_check "minimise works" e2e_wait_diag '^IndexDlg: minimised$'
    e2e_tray_click 1 2
    e2e_check "a double click on the tray icon brings the window back" e2e_wait_diag '^IndexDlg: restored$'
    e2e_tray_menu $E2E_TRAY_EXIT tray-menu
    e2e_check "the tray menu's Exit ends the program" e2e_wait_exit 15
    e2e_check "with exit code 0" test "${E2E_EXIT:-1}" -eq 0
    ;;

  busy)
    HOLDER=$(realpath "${3:-$E2E_ROOT/build}/win/claim_holder.exe")
    e2e_config 1 0
    e2e_sim devices=cable firmware=V3.1.4
    wine "$HOLDER" 6000 > "$E2E_DIR/holder.txt" 2>&1 &
    holder=$!
    for _ in $(seq 200); do grep -q '^held' "$E2E_DIR/holder.txt" && break; sleep 0.05; done
    e2e_check "another copy holds the claim" grep -q '^held' "$E2E_DIR/holder.txt"
    e2e_start
    word4=$(e2e_word en IDS_Index_word4)
    e2e_check "the status says the mouse is busy ('$word4')" e2e_wait_diag "^IndexDlg: status $word4\$"
    e2e_screenshot busy
    e2e_check "nothing is sent to a mouse another copy holds" test "$(e2e_log_lines)" -eq 0
    wait "$holder"
    e2e_check "once it is let go the mouse is read" e2e_wait_log '^GET 51 06' 10
    e2e_check "and the status shows its firmware" e2e_wait_diag '^IndexDlg: status .*V3.1.4' 5
    e2e_screenshot taken
    ;;

  cable)
    e2e_config 0 0
    e2e_sim devices=cable firmware=V3.1.4 charge=1
    e2e_start
    e2e_check "firmware then battery are read" e2e_wait_log '^GET 51 06'
    e2e_check "the first four reports are the two reads" \
      test "$(e2e_log | head -4 | cut -d' ' -f1-3 | tr '\n' '|')" = "SET 51 04|GET 51 04|SET 51 06|GET 51 06|"
    e2e_check "status shows the firmware" bash -c "grep -a -q 'IndexDlg: status .*V3.1.4' '$E2E_DIR/diagnostics.txt'"
    e2e_check "charge icon" test "$(e2e_last 'IndexDlg: battery')" = "IndexDlg: battery charge_status0.bmp"
    e2e_check "cable indicator devstatus0" test "$(e2e_last 'IndexDlg: connection')" = "IndexDlg: connection devstatus0"
    e2e_opened_through_hid ff10
    e2e_check "main background" e2e_wait_diag '^IndexDlg: background main$'
    e2e_check "the tray icon is added" e2e_wait_diag '^IndexDlg: tray icon added$'
    e2e_check "the tray holds an icon" bash -c "xdotool search --onlyvisible --name '^Wine System Tray$' >/dev/null"
    e2e_screenshot connected
    # The status strip has no hover look: under the pointer its light text stays as it was.
    xdotool mousemove --window "$E2E_WID" 675 701; sleep 0.3
    e2e_screenshot status-under-pointer
    light=$(e2e_light_pixels connected 500 691 350 20); hovered=$(e2e_light_pixels status-under-pointer 500 691 350 20)
    e2e_check "the status text is light ($light pixels)" test "${light:-0}" -gt 100
    e2e_check "and stays light under the pointer ($hovered pixels)" test "${hovered:-0}" -ge $(( ${light:-0} * 9 / 10 ))
    e2e_click $E2E_NAV_POINTER
    e2e_check "the pointer button opens its page" e2e_wait_diag '^IndexDlg: page opened 1003$'
    e2e_check "and asks the mouse for its DPI stage" e2e_wait_log '^GET 51 07'
    e2e_check "page background" e2e_wait_diag '^IndexDlg: background page$'
    xdotool windowfocus --sync "$E2E_WID"; sleep 0.3
    xdotool key --window "$E2E_WID" alt+F4; sleep 1.5
    e2e_check "Alt+F4 leaves the window open" e2e_running
    eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
    e2e_click $E2E_CLOSE
    e2e_check "the window leaves the screen at once (0.5 s)" e2e_wait_off_screen 500 $((X + 600)) $((Y + 364))
    e2e_check "the close button ends the program within 2 s" e2e_wait_exit 2
    e2e_check "with exit code 0" test "${E2E_EXIT:-1}" -eq 0
    # Wine hides its tray window when the last icon goes and destroys it only when no program is
    # left (the emulated mouse's device program still runs): the window must leave the screen.
    e2e_check "the tray icon goes with it" bash -c \
      "for _ in \$(seq 50); do xdotool search --onlyvisible --name '^Wine System Tray\$' >/dev/null || exit 0; sleep 0.1; done; exit 1"
    ;;

  receiver)
    e2e_config 1 0
    e2e_sim devices=receiver linked=0 battery=95 firmware=V2.5.1
    e2e_start
    word2=$(e2e_word en IDS_Index_word2); word3=$(e2e_word en IDS_Index_word3)
    e2e_check "the receiver is asked for its link" e2e_wait_log '^SET 51 0C 02'
    e2e_opened_through_hid ff11
    e2e_check "not linked: the no-device look" e2e_wait_diag '^IndexDlg: background no-device$'
    e2e_check "not linked: pages unreachable" no_page_opens

    mark=$(e2e_diag_mark)
    e2e_sim devices=receiver linked=1 battery=95 firmware=V2.5.1
    e2e_check "the link report brings the mouse online with its firmware" \
      e2e_wait_diag_after "$mark" "^IndexDlg: status ${word2}V2.5.1  ${word3}\$"
    e2e_check "battery level 7 through the receiver" e2e_wait_diag_after "$mark" '^IndexDlg: battery power7.bmp$'
    # What the indicator shows now: the receiver's look, set when the receiver was found.
    e2e_check "receiver indicator devstatus1" test "$(e2e_last 'IndexDlg: connection')" = "IndexDlg: connection devstatus1"
    e2e_check "main background" e2e_wait_diag_after "$mark" '^IndexDlg: background main$'
    e2e_screenshot online
    mark=$(e2e_diag_mark)
    e2e_click $E2E_NAV_KEY
    e2e_check "online: a page opens" e2e_wait_diag_after "$mark" '^IndexDlg: page opened 1002$'

    status_before=$(e2e_last 'IndexDlg: status')
    mark=$(e2e_diag_mark)
    e2e_inbox "54 E2 01 02 00 5F 00 00"
    e2e_check "asleep: pages close" e2e_wait_diag_after "$mark" '^IndexDlg: pages closed$'
    e2e_check "asleep: the status text stays" test "$(e2e_last 'IndexDlg: status')" = "$status_before"
    # The no-device look comes (however loaded the machine) and stays.
    no_device_look_stays() {
      local look="IndexDlg: background no-device"
      for _ in $(seq 100); do [[ "$(e2e_last_after "$mark" 'IndexDlg: background')" == "$look" ]] && break; sleep 0.1; done
      sleep 0.5
      [[ "$(e2e_last_after "$mark" 'IndexDlg: background')" == "$look" ]]
    }
    e2e_check "asleep: the no-device look" no_device_look_stays

    mark=$(e2e_diag_mark)
    e2e_sim devices=none
    e2e_check "unplugged: offline status (word 3)" e2e_wait_diag_after "$mark" "^IndexDlg: status ${word3}\$"
    e2e_check "unplugged: pages unreachable" no_page_opens
    e2e_screenshot unplugged

    before=$(e2e_log_lines); mark=$(e2e_diag_mark)
    e2e_sim devices=cable firmware=V2.5.1
    e2e_check "plugged in on the cable: firmware and battery are read again" e2e_wait_log_after "$before" '^GET 51 06'
    e2e_check "the mouse shows online again" e2e_wait_diag_after "$mark" "^IndexDlg: status ${word2}V2.5.1  ${word3}\$"
    e2e_check "cable indicator devstatus0" e2e_wait_diag_after "$mark" '^IndexDlg: connection devstatus0$'
    mark=$(e2e_diag_mark)
    e2e_click $E2E_NAV_POINTER
    e2e_check "a page opens again" e2e_wait_diag_after "$mark" '^IndexDlg: page opened 1003$'
    e2e_screenshot replugged
    ;;

  pickers)
    e2e_config 0 0
    e2e_sim devices=cable firmware=V1.0.0
    e2e_start
    e2e_wait_log '^GET 51 06' >/dev/null
    sent=$(e2e_log_lines)
    e2e_click $E2E_PROFILE
    e2e_screenshot profile-picker
    e2e_click 83 645   # "Profile3": the picker sits at 27, 576; its third button at 0, 56, 112 × 26
    e2e_check "the third profile is chosen" e2e_wait_diag '^IndexDlg: profile 2$'
    e2e_check "and remembered in config.ini" grep -q '^currprofile=2' "$E2E_DIR/config.ini"
    e2e_click $E2E_LANGUAGE
    e2e_screenshot language-picker
    e2e_click 942 82   # "English": the picker opens 2 pixels under the language button
    word2=$(e2e_word en IDS_Index_word2); word3=$(e2e_word en IDS_Index_word3)
    e2e_check "English is chosen" e2e_wait_diag '^IndexDlg: language 1$'
    e2e_check "the status text is rewritten in English" e2e_wait_diag "^IndexDlg: status ${word2}V1.0.0  ${word3}\$"
    e2e_check "and the language remembered in config.ini" grep -q '^language=1' "$E2E_DIR/config.ini"
    e2e_check "nothing is sent to the mouse by either switch" test "$(e2e_log_lines)" -eq "$sent"
    e2e_screenshot english
    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
