#!/usr/bin/env bash
# The macro page end to end, one scenario per run:
#   macro_page_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# record-zh  Chinese: a new macro named through its dialog, recorded from the keyboard with fixed
#            delays and saved; a delay and a move inserted after a selected event; the unsaved new
#            name deleted; a recording dropped by a click into the list. Judged by macroInfo.json,
#            macroname.ini, the diagnostic lines and the screen.
# switch-en  English, then Chinese: a macro named and recorded in English; the new-macro dialog,
#            the page with the recorded macro and the insert-type panel kept as screenshots with
#            skin pixels checked; after the language switch the list shows the Chinese library.
# identity-en  English: a new macro, a look at the stored macro, the new one again, recorded and
#            saved: it keeps its own identity and repeat settings, and the stored macro assigned on
#            the key page uploads its own events. Judged by macroInfo.json and the uploaded bytes.
# leave-en   English: a key recorded, the page left, other keys typed, the page opened again and the
#            macro saved: it holds only the first key.
# full-en    English: a stored macro of 253 events takes an inserted press with room for its
#            release, refuses a press that could not be released (the page says why, kept as a
#            screenshot), takes the release as the 255th event; the 255 events upload whole.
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
# The new-macro dialog opens 350, 250 from the page's corner: its corner, name box and confirm button.
N_LEFT=458; N_TOP=304; N_NAME="588 373"; N_CONFIRM="583 413"
EVENTS_LEFT=303; EVENTS_TOP=186  # the event list's corner; its lines are 20 high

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

# Whether event line I of a screenshot is drawn selected (filled white) or not (grey): judged right
# of where its text ends.
event_line_fill() {  # event_line_fill SHOT I
  e2e_shot_pixel "$1" $(( EVENTS_LEFT + 100 )) $(( EVENTS_TOP + 20 * $2 + 2 ))
}
# Whether event line I of a screenshot shows text: some of its text area is near white.
event_line_has_text() {  # event_line_has_text SHOT I
  local lit
  lit=$(convert "$E2E_SHOTS/$E2E_NAME-$1.png" -crop "60x16+$(( EVENTS_LEFT + 30 ))+$(( EVENTS_TOP + 20 * $2 + 2 ))" \
    -format '%[fx:maxima>0.9]' info: 2>/dev/null)
  [[ $lit == 1 ]]
}
# Whether the event list of a screenshot shows exactly N lines of text (N below 10, what it holds
# without scrolling).
event_lines_shown() {  # event_lines_shown SHOT N
  event_line_has_text "$1" $(( $2 - 1 )) && ! event_line_has_text "$1" "$2"
}
# The new-macro dialog of a screenshot shows its skin: the background above and below the
# controls, and the confirm button's face in its top and bottom rows, which its caption leaves
# alone (the caption fills the rest: the English one its whole width, the Chinese one its height).
new_macro_dialog_shown() {  # new_macro_dialog_shown SHOT
  e2e_shot_shows "$1" $N_LEFT $N_TOP newmacro/newmarcrobg.bmp 0 0 328 25 &&
    e2e_shot_shows "$1" $N_LEFT $(( N_TOP + 125 )) newmacro/newmarcrobg.bmp 0 125 328 25 &&
    e2e_shot_shows "$1" $(( N_LEFT + 94 )) $(( N_TOP + 100 )) newmacro/bt0.bmp 0 0 63 1 &&
    e2e_shot_shows "$1" $(( N_LEFT + 94 )) $(( N_TOP + 117 )) newmacro/bt0.bmp 0 17 63 1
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

new_macro() {  # new_macro TYPED [SHOT]: with SHOT, the dialog is kept and its skin checked
  local shown closed
  shown=$(e2e_diag_count '^MacroDlg: new-macro dialog shown$')
  closed=$(e2e_diag_count '^MacroDlg: new-macro dialog closed$')
  e2e_click $M_NEW
  e2e_check "the new-macro dialog opens" e2e_wait_diag_more '^MacroDlg: new-macro dialog shown$' "$shown"
  e2e_click $N_NAME
  xdotool type --delay 80 "$1"
  sleep 0.4
  if [[ -n "${2:-}" ]]; then
    e2e_screenshot "$2"
    e2e_check "the screen shows the new-macro dialog in its skin" new_macro_dialog_shown "$2"
  fi
  e2e_click $N_CONFIRM
  # The page takes clicks again once the modal dialog is gone (a Wine that expects a window
  # manager holds the hide for two seconds).
  e2e_check "confirm closes the dialog" e2e_wait_diag_more '^MacroDlg: new-macro dialog closed$' "$closed"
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
    new_macro 'Test#1' new-macro
    expect_eq "the name box shows Test1" "$(e2e_last 'MacroDlg: name box')" "MacroDlg: name box Test1"
    e2e_check "Test1 is added at the end of the list" test "$(e2e_last 'MacroDlg: macro name')" = "MacroDlg: macro name Test1"

    # Delay mode 1, then A and B typed while recording.
    e2e_click $M_DELAY_FIXED
    mark=$(e2e_diag_mark)
    e2e_click $M_RECORD
    e2e_check "recording holds the keyboard" e2e_wait_diag_after "$mark" '^KeyCaptureHook: installed$'
    type_keys a b
    e2e_screenshot recording
    e2e_check "the record button wears its recording image" e2e_same_pixel recording 458 184 macro/recordbt1.bmp 5 3
    e2e_click $M_RECORD
    e2e_check "stopping lets the keyboard go" test "$(e2e_last 'KeyCaptureHook:')" = "KeyCaptureHook: removed"
    e2e_click $M_SAVE
    e2e_check "the macro file holds A down, Time 10, A up, Time 10, B down, Time 10, B up" \
      test "$(macro_events zh 2)" = "A 4 1,Time 10 9,A 4 2,Time 10 9,B 5 1,Time 10 9,B 5 2"
    expect_eq "with delay mode 1" "$(macro_query zh "m['2']['delaymode'], m['2']['delaytime'], m['number']")" "1 10 2"
    e2e_check "members in the store's order" test "$(macro_query zh "list(m['2'].keys()) == sorted(m['2'].keys()) and list(m.keys()) == sorted(m.keys())")" = True
    e2e_check "the name file has both names" test "$(names_line zh)" = "Seed#Test1"
    e2e_screenshot recorded
    e2e_check "the screen shows the seven recorded lines" event_lines_shown recorded 7

    # A delay typed as 5000 after the second line (Time 10).
    e2e_click $(event_line 1)
    mark=$(e2e_diag_mark)
    e2e_click $M_TYPE_CHOOSER
    e2e_check "the insert-type panel opens" e2e_wait_diag_after "$mark" '^MacroDlg: insert-type panel shown$'
    e2e_screenshot insert-panel
    e2e_check "the insert-type panel is skinned" e2e_same_pixel insert-panel 683 363 macro_insertype/btt0.bmp 50 1
    e2e_click $(insert_type 2)
    type_keys 5 0 0 0
    e2e_click $M_OK
    e2e_check "the delay's line follows the selected line" test "$(e2e_last 'MacroDlg: event line')" = "MacroDlg: event line 2 1000ms"
    # A move 128 to the left after the new delay.
    e2e_click $M_TYPE_CHOOSER
    e2e_click $(insert_type 9)
    e2e_click $M_X_STEP
    xdotool key --delay 80 ctrl+a BackSpace 1 2 8
    sleep 0.3
    e2e_screenshot move
    e2e_click $M_OK
    e2e_check "the move's line follows the delay's" test "$(e2e_last 'MacroDlg: event line')" = "MacroDlg: event line 3 L: 128 Up: 1"
    e2e_screenshot inserted
    e2e_check "the screen shows the move's line selected, right under the delay's" \
      test "$(event_line_fill inserted 3) $(event_line_fill inserted 2)" = "srgb(255,255,255) srgb(109,109,109)"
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
    e2e_screenshot recorded-again
    e2e_check "the screen shows the new recording's three lines" event_lines_shown recorded-again 3
    e2e_click $(macro_line 1)
    e2e_screenshot after-drop
    e2e_check "a click into the list shows the macro as stored, all nine lines" event_lines_shown after-drop 9
    e2e_click $M_SAVE
    e2e_check "the macro is saved as it was stored" \
      test "$(macro_events zh 2)" = "A 4 1,Time 10 9,Time 1000 9,L: 128 Up: 1 5 10,A 4 2,Time 10 9,B 5 1,Time 10 9,B 5 2"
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

    # A macro named in the English dialog, recorded and saved.
    e2e_click $(macro_line 1)
    new_macro 'Name#2' new-macro
    e2e_check "the name is added" test "$(e2e_last 'MacroDlg: macro name')" = "MacroDlg: macro name Name2"
    mark=$(e2e_diag_mark)
    e2e_click $M_RECORD
    e2e_check "recording holds the keyboard" e2e_wait_diag_after "$mark" '^KeyCaptureHook: installed$'
    type_keys a b
    e2e_click $M_RECORD
    e2e_click $M_SAVE
    # Measured delays: their lengths vary with the machine.
    expect_eq "the recording reaches the English macro file" \
      "$(macro_events en 3 | sed -E 's/Time [0-9]+ 9/Time/g')" "A 4 1,Time,A 4 2,Time,B 5 1,Time,B 5 2"
    e2e_check "the name file has the three names" test "$(names_line en)" = "EnglishOne#EnglishTwo#Name2"
    xdotool mousemove --window "$E2E_WID" 700 600  # off the save button, which wears its hover face
    e2e_screenshot recorded
    e2e_check "the page background is the English skin" e2e_same_pixel recorded 700 600 en/macrodlgbg.bmp 592 546
    e2e_check "the save button is skinned" e2e_same_pixel recorded 550 456 macro/bt0.bmp 2 2
    e2e_check "the screen shows the seven recorded lines" event_lines_shown recorded 7
    e2e_click $M_TYPE_CHOOSER
    e2e_screenshot insert-panel
    e2e_check "the delay and move buttons are skinned" e2e_same_pixel insert-panel 683 405 macro_insertype/bt0.bmp 50 1
    e2e_click 700 600  # the page's own surface closes the panel

    e2e_click $E2E_LANGUAGE
    sleep 0.5
    e2e_click 942 56   # "中文": the picker opens 2 pixels under the language button
    e2e_check "Chinese is chosen" e2e_wait_diag '^IndexDlg: language 0$'
    e2e_check "the list shows the Chinese library" \
      test "$(e2e_diagnostics | sed -n '/MacroDlg: macro list emptied/h; /MacroDlg: macro list emptied/!H; ${x;p}' | grep -F 'macro name' | tr '\n' ' ')" = "MacroDlg: macro name ChineseOne "
    e2e_screenshot chinese
    e2e_check "the page background is the Chinese skin" e2e_same_pixel chinese 700 600 zh/macrodlgbg.bmp 592 546
    ;;

  identity-en)
    e2e_config 1 0
    library Profile_en Stored
    # The stored macro repeats 7 times: settings a new macro must not take over.
    sed -i 's/"cyclemode": 0, "cyclenum": 1/"cyclemode": 2, "cyclenum": 7/' "$E2E_DIR/Profile_en/macroInfo.json"
    e2e_sim devices=cable
    e2e_start
    open_page

    e2e_click $(macro_line 0)
    new_macro C
    e2e_click $(macro_line 0)  # a look at the stored macro
    e2e_click $(macro_line 1)  # and back to the new one
    mark=$(e2e_diag_mark)
    e2e_click $M_RECORD
    e2e_check "recording holds the keyboard" e2e_wait_diag_after "$mark" '^KeyCaptureHook: installed$'
    type_keys b
    e2e_click $M_RECORD
    e2e_click $M_SAVE
    e2e_check "the library holds two macros" test "$(macro_query en "m['number']")" = 2
    expect_eq "the new macro has an identity of its own" \
      "$(macro_query en "m['2']['strno'] != m['1']['strno'] and len(m['2']['strno']) == 20")" True
    expect_eq "and its own repeat settings" "$(macro_query en "m['2']['cyclemode'], m['2']['cyclenum']")" "0 1"
    expect_eq "it holds what was recorded into it" \
      "$(macro_events en 2 | sed -E 's/Time [0-9]+ 9/Time/g')" "B 5 1,Time,B 5 2"
    expect_eq "the stored macro is as it was" "$(macro_events en 1) $(macro_query en "m['1']['strno'], m['1']['cyclemode'], m['1']['cyclenum']")" \
      "A 4 1,A 4 2 E2eMacro000000000001 2 7"
    e2e_check "the name file has both names" test "$(names_line en)" = "Stored#C"

    # The stored macro on key index 4: the mouse gets its own two events, repeated 7 times.
    e2e_click $E2E_NAV_KEY
    e2e_check "the key page opens" e2e_wait_diag '^IndexDlg: page opened 1002$'
    sleep 0.3
    e2e_click 217 297  # the function button of key index 4
    e2e_wait_diag '^KeyDlg: key 4 selected$' 5 >/dev/null
    e2e_click 445 322  # the macro category
    e2e_check "the macro list opens" e2e_wait_diag '^KeyDlg: choice panel 167 shown$'
    before=$(e2e_log_lines)
    e2e_click 628 298  # its first entry: the stored macro
    sleep 0.5
    expect_eq "the upload is the stored macro's" "$(e2e_log | tail -n +$(( before + 1 )) | cut -c1-66)" \
      "SET 52 55 04 00 00 00 0E 01 07 00 00 00 02 00 81 04 00 00 01 04 00"
    ;;

  leave-en)
    e2e_config 1 0
    library Profile_en One
    e2e_sim devices=cable
    e2e_start
    open_page

    e2e_click $(macro_line 0)
    mark=$(e2e_diag_mark)
    e2e_click $M_RECORD
    e2e_check "recording holds the keyboard" e2e_wait_diag_after "$mark" '^KeyCaptureHook: installed$'
    type_keys a
    e2e_click $E2E_NAV_KEY
    e2e_check "the key page opens" e2e_wait_diag '^IndexDlg: page opened 1002$'
    e2e_check "leaving the page lets the keyboard go" \
      test "$(e2e_last 'KeyCaptureHook:')" = "KeyCaptureHook: removed"
    type_keys x y z  # typed for another program
    open_page
    e2e_check "its last state was not recording" \
      test "$(e2e_diagnostics | grep -E '^MacroDlg: (not )?recording$' | tail -1)" = "MacroDlg: not recording"
    e2e_click $M_SAVE
    expect_eq "the macro holds only the key typed on the page" \
      "$(macro_events en 1 | sed -E 's/Time [0-9]+ 9/Time/g')" "A 4 1,Time,A 4 2"
    ;;

  full-en)
    e2e_config 1 0
    # One macro of 253 events: A down and up, 126 times, and a wait.
    /usr/bin/python3 - "$E2E_DIR/Profile_en/macroInfo.json" <<'PY'
import json, sys
events = {str(i): {"flag": "1" if i % 2 else "2", "ix": 0, "iy": 0, "keycode": "4", "keyname": "A"} for i in range(1, 253)}
events["253"] = {"flag": "9", "ix": 0, "iy": 0, "keycode": "10", "keyname": "Time"}
macro = dict(events, bytenum="0", cyclemode=0, cyclenum=1, delaymode=0, delaytime=0, macrokeynum=253,
             strno="E2eMacro000000000253")
json.dump({"macroinfo": {"1": macro, "number": 1}}, open(sys.argv[1], "w"), indent=4, sort_keys=True)
PY
    printf '[Macro]\r\nmacroname=Long\r\nmacrosn=1\r\n' > "$E2E_DIR/Profile_en/macroname.ini"
    e2e_sim devices=cable
    e2e_start
    open_page

    e2e_click $(macro_line 0)
    insert() {  # insert TYPE: one event of the insert-type panel's row TYPE, after the last one
      local shown; shown=$(e2e_diag_count '^MacroDlg: insert-type panel shown$')
      e2e_click $M_TYPE_CHOOSER
      e2e_check "the insert-type panel opens" e2e_wait_diag_more '^MacroDlg: insert-type panel shown$' "$shown"
      e2e_click $(insert_type "$1")
      e2e_click $M_OK
      sleep 0.3
    }
    refusal="MacroDlg: notice $(e2e_word en IDS_Macro_word9)"
    refusals() { e2e_diagnostics | grep -c -x -F "$refusal"; }
    insert 3  # left button down: the 254th event, with room for its release
    e2e_check "a press with room for its release is taken, without a word" \
      test "$(refusals)" -eq 0
    insert 7  # right button down: no room for both releases
    e2e_check "a press that could not be released is refused, and the page says why" \
      test "$(refusals)" -eq 1
    xdotool mousemove --window "$E2E_WID" 700 600
    e2e_screenshot refused
    insert 4  # left button up: the 255th event
    e2e_check "the release is taken" test "$(refusals)" -eq 1
    e2e_click $M_SAVE
    expect_eq "the macro holds 255 events: the press, then its release, nothing left held" \
      "$(macro_query en "m['1']['macrokeynum'], m['1']['254']['flag'], m['1']['255']['flag']")" "255 3 4"

    # On key index 4: 20 chunks, the first telling the mouse 255 events.
    e2e_click $E2E_NAV_KEY
    e2e_check "the key page opens" e2e_wait_diag '^IndexDlg: page opened 1002$'
    sleep 0.3
    mark=$(e2e_diag_mark)
    e2e_click 217 297
    e2e_wait_diag_after "$mark" '^KeyDlg: key 4 selected$' 5 >/dev/null
    e2e_click 445 322
    e2e_check "the macro list opens" e2e_wait_diag '^KeyDlg: choice panel 167 shown$'
    before=$(e2e_log_lines)
    e2e_click 628 298
    sleep 1
    mapfile -t sent < <(e2e_log | tail -n +$(( before + 1 )))
    expect_eq "twenty chunks" "${#sent[@]}" 20
    expect_eq "the first counts 255 events" "${sent[0]:0:42}" "SET 52 55 04 01 00 00 3A 01 01 20 00 00 FF"
    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
