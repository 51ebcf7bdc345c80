#!/usr/bin/env bash
# The key page end to end, one scenario per run:
#   key_page_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# assign-zh  the mouse on its cable, Chinese: a media key, disable, a fire key, a combination typed
#            on the keyboard, the key response and reset all, restore one button, a macro upload;
#            each panel is kept as a screenshot
# panels-en  English: the key-function panel and every choice panel, as screenshots with their
#            skin pixels checked, and the wider English fire-key popup
# functions-en  English: mouse functions, system keys and a DPI function from their lists, each
#            one report with its bytes, and the profile's types and indexes
# locked-en  English with the profile shown as "Standard": no click sends or saves anything
source "$(dirname "$0")/lib/harness.sh"
SCENARIO=$1
e2e_begin "key-page-$SCENARIO" "$2" "${3:-}"

# Places on the main dialog (client pixels); the page sits at 108, 54 and its key-function panel
# at 232, 83 of the page.
function_button() { echo "217 $(( 185 + 28 * $1 ))"; }           # key index 0..6
K_NAME_1023="1075 229"                                             # name button of key index 2
K_REPLY_UP="257 419"
K_RESET_ALL="303 155"
K_CAT_MOUSE="445 206"; K_CAT_MEDIA="445 260"; K_CAT_MACRO="445 322"; K_CAT_SYSTEM="445 382"
K_CAT_SENSITIVITY="445 446"; K_CAT_COMBO="445 508"; K_CAT_FIRE="445 576"
K_DISABLE="444 642"; K_RESTORE="521 154"; K_CLOSE="542 154"
list_entry() { echo "662 $(( ${2:-286} + 26 * $1 ))"; }          # entry i of a list panel (top y of entry 0)
K_MEDIA_TOP=286
K_MACRO_FIRST="628 298"
K_FIRE_CHOICE="722 577"; K_FIRE_CONFIRM="782 568"
fire_target() { echo "852 $(( 564 + 21 * $1 ))"; }
K_COMBO_CTRL="599 547"; K_COMBO_CONFIRM="812 508"

log_since() { e2e_log | tail -n +$(( $1 + 1 )); }
profile_value() {  # profile_value FOLDER KEY
  sed -n "s/^$2=//p" "$E2E_DIR/$1/Profile1.ini" | tr -d '\r' | head -1
}
# A report line: "SET " and the leading bytes, zero-filled to LENGTH.
report() {  # report LENGTH BYTES...
  local length=$1; shift
  local bytes=("$@")
  while (( ${#bytes[@]} < length )); do bytes+=(00); done
  echo "SET ${bytes[*]}"
}
# Clicks and checks that exactly these report lines followed.
click_sends() {  # click_sends DESCRIPTION X Y EXPECTED-LINES
  local before; before=$(e2e_log_lines)
  e2e_click "$2" "$3"
  sleep 0.4
  e2e_check "$1" test "$(log_since "$before")" = "$4"
}

open_page() {
  local before; before=$(e2e_log_lines)
  e2e_click $E2E_NAV_KEY
  e2e_check "the key button opens the page" e2e_wait_diag '^IndexDlg: page opened 1002$'
  sleep 0.3
  e2e_check "opening sends nothing" test "$(log_since "$before" | grep -c .)" -eq 0
}

select_key() {  # select_key INDEX
  local mark; mark=$(e2e_diag_mark)
  e2e_click $(function_button "$1")
  e2e_wait_diag_after "$mark" "^KeyDlg: key $1 selected$" 5 >/dev/null
}

# Every choice panel opened in turn on key index 1, kept as screenshots; the selected function
# button, a category face and the list entries must be the skin's own pixels.
screenshot_panels() {
  select_key 1
  e2e_check "the key-function panel opens" e2e_wait_diag '^KeyDlg: key-function panel shown$'
  e2e_screenshot keyfunc
  # Function buttons start at 127, 172 (one row of 28 per key), categories at 356, 193.
  e2e_check "the selected function button wears its selected image" e2e_same_pixel keyfunc 227 201 key/keyfunc1.bmp 100 1
  e2e_check "the others their normal image" e2e_same_pixel keyfunc 227 173 key/keyfunc0.bmp 100 1
  e2e_check "the key-function panel's categories are skinned" e2e_same_pixel keyfunc 456 194 keyfunc/func_choice0.bmp 100 1
  local panel
  for panel in "MOUSE 152 mouse" "MEDIA 157 media" "SYSTEM 158 system" "SENSITIVITY 159 sensitivity" \
               "COMBO 161 combo" "FIRE 164 fire"; do
    set -- $panel
    local place="K_CAT_$1"
    e2e_click ${!place}
    e2e_check "the $3 panel opens" e2e_wait_diag "^KeyDlg: choice panel $2 shown$"
    e2e_screenshot "$3"
  done
  # The sensitivity list's first entry starts at 572, 458.
  e2e_check "the sensitivity entries are skinned" e2e_same_pixel sensitivity 672 459 sensiti/bt0.bmp 100 1
  # The first side name's callout runs through 736, 318 (the page starts at 108, 54): drawn while
  # its name shows, gone with it while a wide list hides the name.
  e2e_check "a shown name has its callout" e2e_same_pixel keyfunc 736 318 key/callout_side1.bmp 10 7
  e2e_check "a hidden name leaves no callout behind" \
    test "$(e2e_shot_pixel system 736 318)" != "$(e2e_shot_pixel keyfunc 736 318)"
  e2e_click $K_FIRE_CHOICE
  e2e_screenshot fire-popup
  # Closed while the combination panel captures: the close button itself must end the capture.
  local installs removals
  installs=$(e2e_diag_count '^KeyCaptureHook: installed$')
  e2e_click $K_CAT_COMBO
  e2e_check "the combination panel captures again" e2e_wait_diag_more '^KeyCaptureHook: installed$' "$installs" 5
  e2e_check "the hook is in place before the close" test "$(e2e_last 'KeyCaptureHook:')" = "KeyCaptureHook: installed"
  removals=$(e2e_diag_count '^KeyCaptureHook: removed$')
  e2e_click $K_CLOSE
  e2e_check "closing the panel ends any capture" e2e_wait_diag_more '^KeyCaptureHook: removed$' "$removals" 5
}

case "$SCENARIO" in
  assign-zh)
    e2e_config 0 0
    # A 14-event macro in the Chinese library.
    {
      echo '{ "macroinfo": { "1": {'
      for i in $(seq 1 14); do
        flag=$(( i % 2 ? 1 : 2 )); echo "\"$i\": {\"flag\": \"$flag\", \"ix\": 0, \"iy\": 0, \"keycode\": \"4\", \"keyname\": \"A\"},"
      done
      echo '"bytenum": "0", "cyclemode": 0, "cyclenum": 1, "delaymode": 0, "delaytime": 0, "macrokeynum": 14,'
      echo '"strno": "E2eMacro000000000014" }, "number": 1 } }'
    } > "$E2E_DIR/Profile_zh/macroInfo.json"
    printf '[Macro]\r\nmacroname=Fourteen\r\nmacrosn=1\r\n' > "$E2E_DIR/Profile_zh/macroname.ini"
    e2e_sim devices=cable
    e2e_start
    open_page
    e2e_screenshot page

    # Media key 5 (index 4) on key index 1.
    select_key 1
    e2e_click $K_CAT_MEDIA
    e2e_check "the media list opens" e2e_wait_diag '^KeyDlg: choice panel 157 shown$'
    e2e_screenshot media-list
    click_sends "media key 5 on key index 1: one report with button code 2 and Play/Pause" \
      $(list_entry 4 $K_MEDIA_TOP) "$(report 65 52 52 02 00 03 CD 00)"
    e2e_check "the profile stores type 1, index 4" \
      test "$(profile_value Profile_zh key2FuncType) $(profile_value Profile_zh key2FuncIndex)" = "1 4"
    e2e_check "the panels close" test "$(e2e_last 'KeyDlg: key-function panel')" = "KeyDlg: key-function panel hidden"

    # Disable on key index 0.
    select_key 0
    click_sends "disable on key index 0" $K_DISABLE "$(report 65 52 52 00 00 09)"

    # Fire key: the defaults 9999 times, 1 ms, the third target, on key index 2 (picked by its
    # name button, 1023).
    e2e_click $K_NAME_1023
    e2e_check "name button 1023 picks key index 2" e2e_wait_diag '^KeyDlg: key 2 selected$'
    e2e_click $K_CAT_FIRE
    e2e_click $K_FIRE_CHOICE
    e2e_screenshot fire-targets
    e2e_click $(fire_target 2)
    click_sends "the fire key on the third target" $K_FIRE_CONFIRM "$(report 65 52 52 01 00 07 01 04 01 00 0F 27 00)"
    e2e_check "the profile stores the fire key" \
      test "$(profile_value Profile_zh key3FuncType) $(profile_value Profile_zh key3FuncIndex) $(profile_value Profile_zh key3Firecycle) $(profile_value Profile_zh key3Firetime)" = "7 2 9999 1"

    # Ctrl and the key A typed on the keyboard, on key index 3.
    select_key 3
    e2e_click $K_CAT_COMBO
    e2e_check "the combination panel captures the keyboard" e2e_wait_diag '^KeyCaptureHook: installed$'
    e2e_click $K_COMBO_CTRL
    xdotool windowfocus --sync "$E2E_WID" 2>/dev/null; sleep 0.3
    xdotool key --delay 80 a
    sleep 0.4
    e2e_screenshot combo-typed
    click_sends "Ctrl+A on key index 3" $K_COMBO_CONFIRM "$(report 65 52 52 03 00 02 01 04 00)"
    e2e_check "the profile stores Ctrl+A with type 6" \
      test "$(profile_value Profile_zh key4)/$(profile_value Profile_zh key4FuncType)" = "Ctrl+A/6"
    e2e_check "after confirm no hook is installed" test "$(e2e_last 'KeyCaptureHook:')" = "KeyCaptureHook: removed"

    # Key response up once, then reset all.
    before=$(e2e_log_lines)
    e2e_click $K_REPLY_UP
    e2e_click $K_RESET_ALL
    sleep 0.4
    e2e_check "key response 9, then the buttons' reset" \
      test "$(log_since "$before")" = "$(report 21 51 43 09)
$(report 21 51 0B 01 01)"
    e2e_check "keyreply 9 is saved" test "$(profile_value Profile_zh keyreply)" = 9
    e2e_check "the buttons are back to their factory functions" \
      test "$(profile_value Profile_zh key4FuncType) $(profile_value Profile_zh key4FuncIndex)" = "0 3"

    # Restore this button, on key index 2.
    select_key 2
    click_sends "restore this button on key index 2" $K_RESTORE "$(report 65 52 52 01 00 00)"
    e2e_check "the profile stores type 0, index 2 and the default label" \
      test "$(profile_value Profile_zh key3FuncType) $(profile_value Profile_zh key3FuncIndex) $(profile_value Profile_zh key3)" = "0 2 $(e2e_word zh IDS_MD_word3)"

    # The macro from the list, on key index 4: two chunks and no assignment report.
    select_key 4
    e2e_click $K_CAT_MACRO
    e2e_check "the macro list opens" e2e_wait_diag '^KeyDlg: choice panel 167 shown$'
    e2e_screenshot macro-list
    before=$(e2e_log_lines)
    e2e_click $K_MACRO_FIRST
    sleep 0.5
    mapfile -t sent < <(log_since "$before")
    e2e_check "two chunks (${#sent[@]} reports)" test "${#sent[@]}" -eq 2
    e2e_check "the first with 13 events and more to come" test "${sent[0]:0:27}" = "SET 52 55 04 01 00 00 3A 01"
    e2e_check "the second at offset 58 with one event" test "${sent[1]:0:27}" = "SET 52 55 04 00 3A 00 04 00"
    e2e_check "no assignment report" test "$(log_since "$before" | grep -c '^SET 52 52')" -eq 0
    e2e_check "the profile stores the macro" \
      test "$(profile_value Profile_zh key5FuncType) $(profile_value Profile_zh key5MacroNo)" = "2 E2eMacro000000000014"

    screenshot_panels
    ;;

  functions-en)
    e2e_config 1 0
    e2e_sim devices=cable
    e2e_start
    open_page
    # Each list's entries: one row of 26 under its title; the page sits at 108, 54.
    K_MOUSE_TOP=232; K_SYSTEM_TOP=408; K_SENSITIVITY_TOP=471
    assign() {  # assign KEY CATEGORY PANEL ENTRY TOP DESCRIPTION EXPECTED-LINE
      select_key "$1"
      local mark; mark=$(e2e_diag_mark)
      local place="K_CAT_$2"
      e2e_click ${!place}
      e2e_check "the list $3 opens" e2e_wait_diag_after "$mark" "^KeyDlg: choice panel $3 shown$"
      click_sends "$6" $(list_entry "$4" "$5") "$7"
    }
    assign 4 MOUSE 152 9 $K_MOUSE_TOP "the last mouse function (a wheel step right) on key index 4" \
      "$(report 65 52 52 04 00 01 00 00 02)"
    assign 6 MOUSE 152 0 $K_MOUSE_TOP "a left click on key index 6" "$(report 65 52 52 06 00 01 01)"
    assign 1 SYSTEM 158 6 $K_SYSTEM_TOP "F5 on key index 1 (button code 2)" "$(report 65 52 52 02 00 08 07 00 3E)"
    assign 3 SYSTEM 158 2 $K_SYSTEM_TOP "the calculator on key index 3" "$(report 65 52 52 03 00 08 0C 92 01)"
    assign 5 SENSITIVITY 159 2 $K_SENSITIVITY_TOP "the third DPI function on key index 5" "$(report 65 52 52 05 00 05 03)"
    e2e_check "the profile stores each type and index" \
      test "$(for k in 5 7 2 4 6; do echo -n "$(profile_value Profile_en key${k}FuncType)/$(profile_value Profile_en key${k}FuncIndex) "; done)" \
        = "0/9 0/0 3/6 3/2 4/2 "
    e2e_screenshot assigned
    ;;

  panels-en)
    e2e_config 1 0
    e2e_sim devices=cable
    e2e_start
    open_page
    screenshot_panels
    # The English target words need the wider popup: 160 pixels from 802, 554.
    e2e_check "the English fire-key popup is 160 wide" e2e_same_pixel fire-popup 952 565 firekey_choice/bt0.bmp 150 11
    ;;

  locked-en)
    e2e_config 1 4
    e2e_sim devices=cable
    e2e_start
    open_page
    sum_before=$(md5sum "$E2E_DIR/Profile_en/Profile5.ini" | cut -d' ' -f1)
    before=$(e2e_log_lines)
    for k in 0 1 2 3; do e2e_click $(function_button "$k"); done
    e2e_click $K_NAME_1023
    e2e_click $K_CAT_MEDIA
    e2e_click $(list_entry 4 $K_MEDIA_TOP)
    e2e_click $K_DISABLE
    e2e_click $K_REPLY_UP
    e2e_click $K_RESET_ALL
    sleep 0.5
    e2e_check "nothing is sent" test "$(log_since "$before" | grep -c .)" -eq 0
    e2e_check "the profile file is unchanged" test "$(md5sum "$E2E_DIR/Profile_en/Profile5.ini" | cut -d' ' -f1)" = "$sum_before"
    e2e_check "no key is selected" test -z "$(e2e_last 'KeyDlg: key ')"
    e2e_screenshot locked
    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
