#!/usr/bin/env bash
# The Windows mouse settings page and the restore-defaults dialog end to end, one scenario per run:
#   system_page_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# page-zh      the mouse on its cable, Chinese: one-screen scrolling shown and kept, lift-off and a
#              sensor sent and stored, both help pictures, the default pointer speed and wheel lines in
#              Wine's registry; the restore-defaults dialog opened and cancelled
# restore-en   the mouse through its receiver, English: the page and its help picture; cancel leaves
#              every file as it was, confirm restores the profile and sends one factory reset
# unlinked     the receiver without its mouse: neither the page nor the dialog opens
source "$(dirname "$0")/lib/harness.sh"
SCENARIO=$1
e2e_begin "system-page-$SCENARIO" "$2" "${3:-}"

# Places on the main dialog (client pixels): the page sits at 108, 54, the dialog at 850, 450.
P_LIFT2="196 188"
P_SENSOR2="198 269"
P_SCROLL="125 480"
P_APPLY="324 327"
P_DEFAULT="342 327"
P_HELP1="363 159"
P_HELP2="363 240"
P_PAGE_EMPTY="700 600"
P_CONFIRM="975 590"
P_CANCEL="1053 590"

MOUSE_KEY='HKCU\Control Panel\Mouse'
DESKTOP_KEY='HKCU\Control Panel\Desktop'
reg_value() {  # reg_value KEY NAME: the value's data, or nothing
  wine reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' | awk -v n="$2" '$1 == n { print $NF }'
}
reg_set() { wine reg add "$1" /v "$2" /t REG_SZ /d "$3" /f </dev/null >/dev/null 2>&1; }

# Windows' settings belong to the shared Wine prefix: put back what was there.
SAVED_SPEED=$(reg_value "$MOUSE_KEY" MouseSensitivity)
SAVED_LINES=$(reg_value "$DESKTOP_KEY" WheelScrollLines)
restore_windows_settings() {
  reg_set "$MOUSE_KEY" MouseSensitivity "${SAVED_SPEED:-10}"
  reg_set "$DESKTOP_KEY" WheelScrollLines "${SAVED_LINES:-3}"
}

profile_value() {  # profile_value FOLDER KEY
  sed -n "s/^$2=//p" "$E2E_DIR/$1/Profile1.ini" | tr -d '\r' | head -1
}
log_since() { e2e_log | tail -n +$(( $1 + 1 )); }  # report lines after the first N
zeros() { printf ' 00%.0s' $(seq "$1"); }           # N zero bytes as they follow in a log line

# A switch image of the page, by its place on the page: on or off as the skin draws it.
switch_shows() {  # switch_shows SHOT on|off PAGE_X PAGE_Y
  local state=0; [[ "$2" == on ]] && state=1
  e2e_shot_shows "$1" $(( 108 + $3 )) $(( 54 + $4 )) "syset/radiobt$state.bmp"
}

# Takes the screenshot again until COMMAND says it shows what is expected, for up to SECONDS: under
# Wine with no window manager, the main dialog may wait a second for a closed dialog's window to
# be withdrawn before it paints again.
screenshot_until() {  # screenshot_until NAME SECONDS COMMAND...
  local name=$1 limit=$(( $2 * 4 )); shift 2
  for _ in $(seq "$limit"); do
    e2e_screenshot "$name" >/dev/null && "$@" && break
    sleep 0.25
  done
  echo "      screenshot $E2E_SHOTS/$E2E_NAME-$name.png"
}

open_page() {
  e2e_click $E2E_NAV_SYSSET
  e2e_check "the settings button opens the page" e2e_wait_diag '^IndexDlg: page opened 1006$'
}

open_restore_dialog() {
  local opened; opened=$(e2e_diag_count '^FactoryResetDlg: open$')
  e2e_click $E2E_RESTORE
  e2e_check "the restore-defaults button opens the dialog" e2e_wait_diag_more '^FactoryResetDlg: open$' "$opened"
  sleep 0.5
}

case "$SCENARIO" in
  page-zh)
    e2e_config 0 0
    e2e_sim devices=cable
    reg_set "$MOUSE_KEY" MouseSensitivity 4
    reg_set "$DESKTOP_KEY" WheelScrollLines -1
    trap 'restore_windows_settings; e2e_end' EXIT
    e2e_start
    open_page
    e2e_check "one-screen scrolling shows ticked" e2e_wait_diag '^SystemSettingsDlg: scroll-by-screen on$'
    e2e_screenshot page
    e2e_check "the page shows its Chinese background (pixels)" e2e_shot_shows page 108 54 zh/sysetdlgbg.bmp 0 0 240 95
    e2e_check "the scroll check image is on (pixels)" switch_shows page on 12 421
    e2e_check "the second lift-off choice is off (pixels)" switch_shows page off 83 129

    before=$(e2e_log_lines)
    e2e_click $P_LIFT2
    e2e_check "lift-off choice 2 is sent" e2e_wait_log "^SET 51 42 02 01 01 01$(zeros 15)$"
    e2e_check "and stored" test "$(profile_value Profile_zh liftvalue)" = 1
    e2e_click $P_SENSOR2
    e2e_check "sensor 2 off is sent" e2e_wait_log "^SET 51 42 02 01 02 01$(zeros 15)$"
    e2e_check "and stored" test "$(profile_value Profile_zh sensor2)" = 0
    e2e_click $P_SENSOR2
    sleep 0.3
    e2e_check "sensor 2 on again: byte 4 = 2, then 1, and nothing else" \
      test "$(log_since "$before" | cut -d' ' -f4-7 | tr '\n' '|')" = "02 01 01 01|02 01 02 01|02 01 01 01|"
    e2e_check "and stored" test "$(profile_value Profile_zh sensor2)" = 1
    e2e_screenshot switches
    e2e_check "the second lift-off choice is on (pixels)" switch_shows switches on 83 129
    e2e_check "and the first off (pixels)" switch_shows switches off 11 129
    e2e_check "sensor 2 is on again (pixels)" switch_shows switches on 85 210

    e2e_click $P_APPLY
    e2e_check "apply runs its three steps" e2e_wait_diag '^SystemSettingsDlg: apply step 3$'
    sleep 0.5
    # One screen per notch is the value 0xFFFFFFFF; Wine writes it unsigned, Windows signed.
    lines=$(reg_value "$DESKTOP_KEY" WheelScrollLines)
    e2e_check "apply keeps one-screen scrolling ($lines)" test "$lines" = -1 -o "$lines" = 4294967295
    e2e_check "the scroll check image stays on" test "$(e2e_last 'SystemSettingsDlg: scroll-by-screen')" = \
      "SystemSettingsDlg: scroll-by-screen on"

    e2e_click $P_HELP2
    e2e_check "the help button shows the sensor picture" e2e_wait_diag '^SystemSettingsDlg: picture sensors shown$'
    e2e_screenshot help
    e2e_check "the Chinese sensor picture shows at its place (pixels)" e2e_shot_shows help 371 187 zh/prompt2.bmp
    e2e_click $P_PAGE_EMPTY
    e2e_check "a click on the page hides it" e2e_wait_diag '^SystemSettingsDlg: picture sensors hidden$'
    e2e_click $P_HELP1
    e2e_check "the other help button shows the lift-off picture" e2e_wait_diag '^SystemSettingsDlg: picture lift-off shown$'
    e2e_screenshot help-lift-off
    e2e_check "the Chinese lift-off picture shows at its place (pixels)" e2e_shot_shows help-lift-off 371 138 zh/prompt1.bmp
    e2e_click $P_HELP1
    e2e_check "and hides it again" e2e_wait_diag '^SystemSettingsDlg: picture lift-off hidden$'

    diag_before=$(e2e_diagnostics | grep -c 'apply step 3')
    e2e_click $P_DEFAULT
    e2e_check "default unticks one-screen scrolling" test "$(e2e_last 'SystemSettingsDlg: scroll-by-screen')" = \
      "SystemSettingsDlg: scroll-by-screen off"
    e2e_check "and applies" e2e_wait_diag_more "apply step 3" "$diag_before" 5
    for _ in $(seq 30); do [[ "$(reg_value "$MOUSE_KEY" MouseSensitivity)" == 10 ]] && break; sleep 0.1; done
    e2e_check "Wine's registry holds pointer speed 10 ($(reg_value "$MOUSE_KEY" MouseSensitivity))" \
      test "$(reg_value "$MOUSE_KEY" MouseSensitivity)" = 10
    e2e_check "and 3 wheel lines ($(reg_value "$DESKTOP_KEY" WheelScrollLines))" \
      test "$(reg_value "$DESKTOP_KEY" WheelScrollLines)" = 3
    e2e_check "the mouse heard nothing of Windows' settings" test "$(log_since "$before" | grep -vc '^SET 51 42')" -eq 0

    files_before=$(cd "$E2E_DIR" && find Profile_zh Profile_en config.ini -type f -exec md5sum {} + | sort)
    before=$(e2e_log_lines)
    open_restore_dialog
    e2e_screenshot restore-dialog
    e2e_check "the dialog shows its Chinese prompt at +850+450 (pixels)" e2e_shot_shows restore-dialog 850 450 zh/factorybg.bmp 0 0 328 120
    e2e_check "and its confirm button's face (pixels)" e2e_shot_shows restore-dialog 944 581 factory/bt0.bmp 0 0 8 18
    e2e_click $P_CANCEL
    e2e_check "cancel closes it" e2e_wait_diag '^FactoryResetDlg: cancelled$'
    sleep 0.3
    e2e_check "cancel sends nothing" test "$(log_since "$before" | grep -c .)" -eq 0
    e2e_check "cancel leaves every file as it was" \
      test "$(cd "$E2E_DIR" && find Profile_zh Profile_en config.ini -type f -exec md5sum {} + | sort)" = "$files_before"
    ;;

  restore-en)
    e2e_config 1 0
    mkdir -p "$E2E_DIR/Profile_en"
    # A profile changed everywhere the restore reaches, and in the lighting it must not.
    {
      for k in 1 2 3 4 5 6 7; do
        printf '%s\n' "key$k=Volume Up" "key${k}FuncType=1" "key${k}FuncIndex=0" "key${k}MacroNo=" \
          "key${k}Firetime=1" "key${k}Firecycle=9999" "key${k}MacrocycleMode=0"
      done | sed '1i [KeyFunc]'
      printf '%s\n' 'keyreply=3' '[reportRate]' 'reportRate1=125' 'reportRate2=500' 'reportRate3=1000' \
        'reportRateChoice=0' '[DPI]' 'DPI1Value=1000' 'DPI2Value=2000' 'DPI3Value=3000' 'DPI4Value=9000' \
        'DPI5Value=12000' 'DPINum=3' '[Light]' 'LightMode=2' 'ColorIndex=5' 'LightLevel=77' 'SpeedLevel=9' \
        'RGBR=10' 'RGBG=20' 'RGBB=30' '[lift]' 'liftvalue=1' 'sensor1=0' 'sensor2=0' 'sensor3=1'
    } | sed 's/$/\r/' > "$E2E_DIR/Profile_en/Profile1.ini"
    light_before=$(sed -n '/^\[Light\]/,/^\[/p' "$E2E_DIR/Profile_en/Profile1.ini" | grep -v '^\[')
    e2e_sim devices=receiver linked=1 battery=80
    e2e_start
    e2e_check "the mouse is online" e2e_wait_diag '^IndexDlg: background main$'

    open_page
    e2e_screenshot page
    e2e_check "the page shows its English background (pixels)" e2e_shot_shows page 108 54 en/sysetdlgbg.bmp 0 0 240 95
    e2e_check "the profile's second lift-off choice is on (pixels)" switch_shows page on 83 129
    e2e_check "and its first sensor off (pixels)" switch_shows page off 11 210
    e2e_click $P_HELP2
    e2e_check "the sensor picture shows" e2e_wait_diag '^SystemSettingsDlg: picture sensors shown$'
    e2e_screenshot help
    e2e_check "the English sensor picture shows at its place (pixels)" e2e_shot_shows help 371 187 en/prompt2.bmp
    e2e_click $P_PAGE_EMPTY

    files_before=$(cd "$E2E_DIR" && find Profile_zh Profile_en config.ini -type f -exec md5sum {} + | sort)
    before=$(e2e_log_lines)
    open_restore_dialog
    e2e_screenshot restore-dialog
    e2e_check "the dialog shows its English prompt at +850+450 (pixels)" e2e_shot_shows restore-dialog 850 450 en/factorybg.bmp 0 0 328 120
    e2e_click $P_CANCEL
    e2e_check "cancel closes it" e2e_wait_diag '^FactoryResetDlg: cancelled$'
    sleep 0.3
    e2e_check "cancel sends nothing" test "$(log_since "$before" | grep -c .)" -eq 0
    e2e_check "cancel leaves every file byte for byte" \
      test "$(cd "$E2E_DIR" && find Profile_zh Profile_en config.ini -type f -exec md5sum {} + | sort)" = "$files_before"

    open_restore_dialog
    e2e_click $P_CONFIRM
    e2e_check "confirm closes it" e2e_wait_diag '^FactoryResetDlg: confirmed$'
    e2e_check "the factory reset reaches the mouse" e2e_wait_log '^SET 51 0B AA'
    sleep 0.5
    e2e_check "exactly one new report, 51 0B AA and zeros" \
      test "$(log_since "$before")" = "SET 51 0B AA$(zeros 18)"
    defaults=""
    for k in 1 2 3 4 5 6 7; do
      defaults+="$(profile_value Profile_en key$k)/$(profile_value Profile_en key${k}FuncType)/$(profile_value Profile_en key${k}FuncIndex) "
    done
    expected=""
    for k in 1 2 3 4 5 6 7; do expected+="$(e2e_word en IDS_MD_word$k)/0/$((k - 1)) "; done
    e2e_check "the buttons hold their defaults ($defaults)" test "$defaults" = "$expected"
    e2e_check "the key response is 8" test "$(profile_value Profile_en keyreply)" = 8
    e2e_check "the DPI table and count are the defaults" \
      test "$(for k in 1 2 3 4 5; do profile_value Profile_en DPI${k}Value; done | tr '\n' ' ')$(profile_value Profile_en DPINum)" = \
      "400 800 1600 3200 4800 5"
    e2e_check "lift-off 0 and every sensor on" \
      test "$(for k in liftvalue sensor1 sensor2 sensor3; do profile_value Profile_en $k; done | tr '\n' ' ')" = "0 1 1 1 "
    e2e_check "the lighting keys are unchanged" \
      test "$(sed -n '/^\[Light\]/,/^\[/p' "$E2E_DIR/Profile_en/Profile1.ini" | grep -v '^\[')" = "$light_before"
    e2e_check "the report-rate choice is unchanged" test "$(profile_value Profile_en reportRateChoice)" = 0
    e2e_check "the page shows lift-off 1 on" test "$(e2e_last 'SystemSettingsDlg: lift-off 1')" = "SystemSettingsDlg: lift-off 1 on"
    e2e_check "and sensor 2 on" test "$(e2e_last 'SystemSettingsDlg: sensor 2')" = "SystemSettingsDlg: sensor 2 on"
    screenshot_until restored 5 switch_shows restored on 11 129
    e2e_check "the first lift-off choice is on again (pixels)" switch_shows restored on 11 129
    e2e_check "and every sensor (pixels)" \
      eval 'switch_shows restored on 11 210 && switch_shows restored on 85 210 && switch_shows restored on 161 210'
    # The key page shows the restored buttons and key response (kept for a person to look at).
    e2e_click $E2E_NAV_KEY
    e2e_check "the key page opens" e2e_wait_diag '^IndexDlg: page opened 1002$'
    e2e_screenshot key-page-restored
    ;;

  unlinked)
    e2e_config 1 0
    e2e_sim devices=receiver linked=0
    e2e_start
    e2e_check "the link status is asked" e2e_wait_log '^SET 51 0C'
    before=$(e2e_log_lines)
    e2e_click $E2E_NAV_SYSSET
    e2e_click $E2E_RESTORE
    sleep 0.5
    e2e_check "the page does not open" bash -c "! grep -aq 'page opened 1006' '$E2E_DIR/diagnostics.txt'"
    e2e_check "the dialog does not open" bash -c "! grep -aq 'FactoryResetDlg: open' '$E2E_DIR/diagnostics.txt'"
    e2e_check "nothing is sent" test "$(log_since "$before" | grep -c .)" -eq 0
    e2e_screenshot refused
    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
