#!/usr/bin/env bash
# The macro page end to end, one scenario per run:
#   macro_page_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# record-zh  Chinese: a new macro named through its dialog, recorded from the keyboard with fixed
#            delays and saved; a delay and a move inserted after a selected event; the unsaved new
#            name deleted; a recording dropped by a click into the list. Judged by macroInfo.json,
#            macroname.ini, the diagnostic lines and the screen.
# switch-en  English, then Chinese: the list shows each language's own library; the page, the
#            insert-type panel kept as screenshots with skin pixels checked, and the new-macro dialog
source "$(dirname "$0")/lib/harness.sh"
SCENARIO=$1
e2e_begin "macro-page-$SCENARIO" "$2" "${3:-}"

# Places on the main dialog (client pixels); the page sits at 108, 54.
macro_line() { echo "182 $(( 196 + 20 * $1 ))"; }   # line i of the macro list
event_line() { echo "353 $(( 196 + 20 * $1 ))"; }   # line i of the event list
M_NEW="153 403"; M_DELETE="222 403"; M_SAVE="575 467"; M_RECORD="497 194"
M_DELAY_FIXED="458 254"; M_TYPE_CHOOSER="498 389"; M_INSERT_BOX="474 416"; M_OK="569 419"
M_X_STEP="508 431"
insert_type() { echo "683 $(( 372 + 21 * $1 ))"; }  # button n of the insert-type panel
# The new-macro dialog opens 350, 250 from the page's corner: its name box and confirm button.
N_NAME="588 373"; N_CONFIRM="583 413"

library() {  # library FOLDER NAME…: one macro per name with two key events, A down and up
  local folder=$1; shift
  local k=0 names="" name
  {
    echo '{ "macroinfo": {'
    for name in "$@"; do
      k=$((k + 1))
      echo "\"$k\": { \"1\": {\"flag\": \"1\", \"ix\": 0, \"iy\": 0, \"keycode\": \"4\", \"keyname\": \"A\"},"
      echo "       \"2\": {\"flag\": \"2\", \"ix\": 0, \"iy\": 0, \"keycode\": \"4\", \"keyname\": \"A\"},"
      echo "       \"bytenum\": \"0\", \"cyclemode\": 0, \"cyclenum\": 1, \"delaymode\": 0, \"delaytime\": 0,"
      echo "       \"macrokeynum\": 2, \"strno\": \"E2eMacro00000000000$k\" },"
      names+="${names:+#}$name"
    done
    echo "\"number\": $k } }"
  } > "$E2E_DIR/$folder/macroInfo.json"
  printf '[Macro]\r\nmacroname=%s\r\nmacrosn=3\r\n' "$names" > "$E2E_DIR/$folder/macroname.ini"
}

macro_file() { cat "$E2E_DIR/Profile_$1/macroInfo.json"; }
# A query on the macro file of a language, in Python: `m` is "macroinfo".
macro_query() {  # macro_query LANGUAGE EXPRESSION
  /usr/bin/python3 -c "import json,sys; m=json.load(open(sys.argv[1]))['macroinfo']; print($2)" \
    "$E2E_DIR/Profile_$1/macroInfo.json"
}
# The events of macro K as "keyname keycode flag" joined by commas.
macro_events() {  # macro_events LANGUAGE K
  macro_query "$1" "','.join(' '.join([e['keyname'], e['keycode'], e['flag']]) for e in [m['$2'][str(i)] for i in range(1, m['$2']['macrokeynum'] + 1)])"
}
names_line() { sed -n 's/^macroname=//p' "$E2E_DIR/Profile_$1/macroname.ini" | tr -d '\r'; }
stamp() { date -r "$1" +%s%N; }
# Checks that ACTUAL is EXPECTED, and shows what it was when not.
expect_eq() {  # expect_eq DESCRIPTION ACTUAL EXPECTED
  e2e_check "$1" test "$2" = "$3"
  [[ "$2" == "$3" ]] || echo "      was: $2"
}

# A screenshot of the main dialog's area of the screen, with the windows over it (the new-macro
# dialog and the pickers are windows of their own, which a capture of the main window leaves out).
screen_shot() {  # screen_shot NAME
  local shot="$E2E_SHOTS/$E2E_NAME-$1.png" X Y WIDTH HEIGHT SCREEN WINDOW
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
  xwd -root -silent 2>/dev/null | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "png:$shot" 2>/dev/null &&
    echo "      screenshot $shot"
}

shot_pixel() { convert "$E2E_SHOTS/$E2E_NAME-$1.png" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }
skin_pixel() { convert "$E2E_DIR/UI1/$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null; }
same_pixel() {  # same_pixel SHOT X Y SKIN-FILE SX SY
  local a b; a=$(shot_pixel "$1" "$2" "$3"); b=$(skin_pixel "$4" "$5" "$6")
  [[ -n "$a" && "$a" == "$b" ]]
}

open_page() {
  e2e_click $E2E_NAV_MACRO
  e2e_check "the macro button opens the page" e2e_wait_diag '^IndexDlg: page opened 1004$'
  sleep 0.3
}

type_keys() {  # type_keys KEY…: typed on the keyboard into the main window
  xdotool windowfocus --sync "$E2E_WID" 2>/dev/null; sleep 0.3
  xdotool key --delay 120 "$@"
  sleep 0.4
}

new_macro() {  # new_macro TYPED [SHOT]
  e2e_click $M_NEW
  e2e_check "the new-macro dialog opens" e2e_wait_diag '^MacroDlg: new-macro dialog shown$'
  e2e_click $N_NAME
  xdotool type --delay 80 "$1"
  sleep 0.4
  [[ -n "${2:-}" ]] && screen_shot "$2"
  e2e_click $N_CONFIRM
}

case "$SCENARIO" in
  record-zh)
    e2e_config 0 0
    library Profile_zh Seed
    e2e_sim devices=cable
    e2e_start
    open_page

    # A new macro while a macro with events is selected.
    e2e_click $(macro_line 0)
    new_macro 'Test#1'
    expect_eq "the name box shows Test1" "$(e2e_last 'MacroDlg: name box')" "MacroDlg: name box Test1"
    e2e_check "Test1 is added at the end of the list" test "$(e2e_last 'MacroDlg: macro name')" = "MacroDlg: macro name Test1"

    # Delay mode 1, then A and B typed while recording.
    e2e_click $M_DELAY_FIXED
    e2e_click $M_RECORD
    e2e_check "recording holds the keyboard" e2e_wait_diag '^KeyCaptureHook: installed$'
    type_keys a b
    e2e_screenshot recording
    e2e_check "the record button wears its recording image" same_pixel recording 458 184 macro/recordbt1.bmp 5 3
    e2e_click $M_RECORD
    e2e_check "stopping lets the keyboard go" test "$(e2e_last 'KeyCaptureHook:')" = "KeyCaptureHook: removed"
    e2e_click $M_SAVE
    e2e_check "the macro file holds A down, Time 10, A up, Time 10, B down, Time 10, B up" \
      test "$(macro_events zh 2)" = "A 4 1,Time 10 9,A 4 2,Time 10 9,B 5 1,Time 10 9,B 5 2"
    expect_eq "with delay mode 1" "$(macro_query zh "m['2']['delaymode'], m['2']['delaytime'], m['number']")" "1 10 2"
    e2e_check "members in the store's order" test "$(macro_query zh "list(m['2'].keys()) == sorted(m['2'].keys()) and list(m.keys()) == sorted(m.keys())")" = True
    e2e_check "the name file has both names" test "$(names_line zh)" = "Seed#Test1"
    e2e_screenshot recorded

    # A delay typed as 5000 after the second line (Time 10).
    e2e_click $(event_line 1)
    e2e_click $M_TYPE_CHOOSER
    e2e_check "the insert-type panel opens" e2e_wait_diag '^MacroDlg: insert-type panel shown$'
    e2e_screenshot insert-panel
    e2e_check "the insert-type panel is skinned" same_pixel insert-panel 683 363 macro_insertype/btt0.bmp 50 1
    e2e_click $(insert_type 2)
    type_keys 5 0 0 0
    e2e_click $M_OK
    # A move 128 to the left after the new delay.
    e2e_click $M_TYPE_CHOOSER
    e2e_click $(insert_type 9)
    e2e_click $M_X_STEP
    xdotool key --delay 80 ctrl+a BackSpace 1 2 8
    sleep 0.3
    e2e_screenshot move
    e2e_click $M_OK
    e2e_click $M_SAVE
    e2e_check "the delay stores 1000 and the move ix 128, right after the selected event" \
      test "$(macro_events zh 2)" = "A 4 1,Time 10 9,Time 1000 9,L: 128 Up: 1 5 10,A 4 2,Time 10 9,B 5 1,Time 10 9,B 5 2"
    expect_eq "the move's steps" "$(macro_query zh "m['2']['4']['ix'], m['2']['4']['iy']")" "128 255"

    # The unsaved new name deleted: both files written again, unchanged.
    sum=$(md5sum "$E2E_DIR"/Profile_zh/macro{Info.json,name.ini})
    before_info=$(stamp "$E2E_DIR/Profile_zh/macroInfo.json")
    new_macro Temp
    e2e_check "Temp waits in the list" test "$(e2e_last 'MacroDlg: macro name')" = "MacroDlg: macro name Temp"
    sleep 1
    e2e_click $M_DELETE
    # The name file's store leaves a file alone when nothing in it changes.
    e2e_check "the macro file was written again" bash -c \
      "for _ in \$(seq 50); do [[ \$(date -r '$E2E_DIR/Profile_zh/macroInfo.json' +%s%N) -gt $before_info ]] && exit 0; sleep 0.1; done; exit 1"
    e2e_check "both files keep their content" test "$(md5sum "$E2E_DIR"/Profile_zh/macro{Info.json,name.ini})" = "$sum"

    # A recording dropped by a click into the list before saving.
    e2e_click $(macro_line 1)
    e2e_click $M_RECORD
    type_keys c
    e2e_click $M_RECORD
    e2e_click $(macro_line 1)
    e2e_click $M_SAVE
    e2e_check "the macro is saved as it was stored" \
      test "$(macro_events zh 2)" = "A 4 1,Time 10 9,Time 1000 9,L: 128 Up: 1 5 10,A 4 2,Time 10 9,B 5 1,Time 10 9,B 5 2"
    e2e_screenshot after-drop
    ;;

  switch-en)
    e2e_config 1 0
    library Profile_en EnglishOne EnglishTwo
    library Profile_zh ChineseOne
    e2e_sim devices=cable
    e2e_start
    open_page
    e2e_check "the English library is listed" \
      test "$(e2e_diagnostics | grep -F 'MacroDlg: macro name' | tail -2 | tr '\n' ' ')" = "MacroDlg: macro name EnglishOne MacroDlg: macro name EnglishTwo "
    e2e_click $(macro_line 1)
    e2e_screenshot page
    e2e_check "the page background is the English skin" same_pixel page 700 600 en/macrodlgbg.bmp 592 546
    e2e_check "the save button is skinned" same_pixel page 550 456 macro/bt0.bmp 2 2
    e2e_click $M_TYPE_CHOOSER
    e2e_screenshot insert-panel
    e2e_check "the delay and move buttons are skinned" same_pixel insert-panel 683 405 macro_insertype/bt0.bmp 50 1
    e2e_click 700 600  # the page's own surface closes the panel
    e2e_click $E2E_LANGUAGE
    sleep 0.5
    e2e_click 942 56   # "中文": the picker opens 2 pixels under the language button
    e2e_check "Chinese is chosen" e2e_wait_diag '^IndexDlg: language 0$'
    e2e_check "the list shows the Chinese library" \
      test "$(e2e_diagnostics | sed -n '/MacroDlg: macro list emptied/h; /MacroDlg: macro list emptied/!H; ${x;p}' | grep -F 'macro name' | tr '\n' ' ')" = "MacroDlg: macro name ChineseOne "
    screen_shot chinese
    e2e_check "the page background is the Chinese skin" same_pixel chinese 700 600 zh/macrodlgbg.bmp 592 546
    e2e_click $(macro_line 0)
    new_macro 'Name#2' new-macro
    e2e_check "the name is added" test "$(e2e_last 'MacroDlg: macro name')" = "MacroDlg: macro name Name2"

    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
