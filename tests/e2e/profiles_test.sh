#!/usr/bin/env bash
# Profiles that reach the mouse, end to end, one scenario per run:
#   profiles_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# button         on the cable, in both languages: the "Write to mouse" button beside the profile
#                button (the skin's image, seen on the screen) writes the current profile, the whole
#                of it the first time and nothing the second; the picker switches without writing.
# tray           the tray menu's second profile: the program switches to it and writes it.
# cli-running    --profile N handed to the running copy; the second copy exits with 0 and its line.
# cli-alone      --profile N with no copy running: done without a window; without the mouse the
#                switch still happens and the exit code is 2; a second command and a normal start
#                that come while it runs wait their turn.
# files          export then import round trip through the running copy; a bad file changes
#                nothing and ends with 1 and a line naming the file, the line, the key and the rule;
#                a typed DPI of 1650 comes back from its backup; an image is refused.
source "$(dirname "$0")/lib/harness.sh"
SCENARIO=$1
e2e_begin "profiles-$SCENARIO" "$2" "${3:-}"

E2E_WRITE="207 702"            # "Write to mouse" at 150, 689, 115 × 26
PROFILE2_CHOICE="83 617"       # the profile picker at 27, 576; its second button at 0, 28, 112 × 26
LEVEL3_BOX="150 237"           # the pointer page at 108, 54; the third value box at 20, 175, 45 × 16

# Runs a second copy of the program with the given arguments in the product folder; its exit code
# in CLI_CODE, its output lines in CLI_OUT and CLI_ERR.
cli() {
  (cd "$E2E_DIR" && WINEDEBUG=-all timeout 60 wine "$E2E_PROGRAM" "$@" </dev/null >"$E2E_DIR/cli-out.txt" 2>"$E2E_DIR/cli-err.txt")
  CLI_CODE=$?
  CLI_OUT=$(tr -d '\r' < "$E2E_DIR/cli-out.txt")
  CLI_ERR=$(tr -d '\r' < "$E2E_DIR/cli-err.txt")
  echo "      exit $CLI_CODE: ${CLI_OUT}${CLI_ERR}"
}
profile_value() {  # profile_value FILE KEY
  sed -n "s/^$2=//p" "$E2E_DIR/$1" | tr -d '\r' | head -1
}
current_profile() { sed -n 's/^currprofile=//p' "$E2E_DIR/config.ini" | tr -d '\r'; }

case "$SCENARIO" in
  button)
    for language in 1 0; do
      e2e_config $language 0
      e2e_sim devices=cable
      e2e_start
      e2e_screenshot "strip-$language"
      dir=$([[ $language == 1 ]] && echo en || echo zh)
      e2e_check "the window shows the skin's write button ($dir) beside the profile button" \
        e2e_shot_shows "strip-$language" 150 689 "$dir/writebt0.bmp"
      [[ $language == 0 ]] && { e2e_kill; continue; }

      before=$(e2e_log_lines)
      e2e_click $E2E_WRITE
      e2e_check "the first write sends the whole profile" e2e_wait_diag '^IndexDlg: profile written: 11 settings, 13 reports'
      e2e_check "the DPI table goes first, after the level was read" \
        bash -c "tail -n +$((before + 1)) '$E2E_DIR/sim-reports.log' | sed -n 3p | grep -q '^SET 51 40 00 00 00 90 01 20 03 40 06 80 0C C0 12 05'"
      e2e_check "lift-off and sensors go last" bash -c "tail -1 '$E2E_DIR/sim-reports.log' | grep -q '^SET 51 42 01 01 01 01'"
      e2e_check "and no lighting" bash -c "! tail -n +$((before + 1)) '$E2E_DIR/sim-reports.log' | grep -q '^SET 51 2[2-7]'"
      echo "      $(e2e_last 'IndexDlg: profile written')"

      before=$(e2e_log_lines)
      e2e_click $E2E_WRITE
      e2e_check "the second write sends nothing" e2e_wait_diag '^IndexDlg: profile written: 0 settings, 0 reports'
      e2e_check "the log did not grow" test "$(e2e_log_lines)" -eq "$before"

      # One DPI value of the current profile changes (imported from a file): one table goes.
      printf '[DPI]\r\nDPI3Value=2000\r\n' > "$E2E_DIR/one.ini"
      cli --import-profile 1 one.ini
      e2e_check "a changed DPI value is imported into the current profile" test "$CLI_CODE" -eq 0
      e2e_click $E2E_WRITE
      e2e_check "then a write sends that one table" e2e_wait_diag '^IndexDlg: profile written: 1 settings, 1 reports'
      e2e_check "with the new value" bash -c "tail -1 '$E2E_DIR/sim-reports.log' | grep -q '^SET 51 40 00 00 00 90 01 20 03 D0 07 80 0C C0 12 05'"
      echo "      $(e2e_last 'IndexDlg: profile written')"
      before=$(e2e_log_lines)

      e2e_click $E2E_PROFILE
      e2e_click $PROFILE2_CHOICE
      e2e_check "the picker switches" e2e_wait_diag '^IndexDlg: profile 1$'
      sleep 0.5
      e2e_check "without writing" test "$(e2e_log_lines)" -eq "$before"
      e2e_screenshot "after-switch"
      e2e_kill
    done
    ;;

  tray)
    e2e_config 1 0
    e2e_sim devices=cable
    sed -i 's/^keyreply=.*/keyreply=3\r/' "$E2E_DIR/Profile_en/Profile2.ini"
    e2e_start
    e2e_tray_menu $E2E_TRAY_PROFILE2 menu
    e2e_check "the tray's choice switches to the second profile" e2e_wait_diag '^IndexDlg: profile 1$'
    e2e_check "and writes it" e2e_wait_log '^SET 51 43 03'
    e2e_check "config.ini keeps the choice" test "$(current_profile)" = 1
    ;;

  cli-running)
    e2e_config 1 0
    e2e_sim devices=cable
    sed -i 's/^keyreply=.*/keyreply=5\r/' "$E2E_DIR/Profile_en/Profile3.ini"
    e2e_start
    cli --profile 3
    e2e_check "the second copy ends with 0" test "$CLI_CODE" -eq 0
    e2e_check "and leaves its line on the console" test "$CLI_OUT" = "profile 3 written to the mouse (11 settings changed)"
    e2e_check "the running copy did the work" e2e_wait_diag '^IndexDlg: command from another copy: profile 3 written'
    e2e_check "the mouse has profile 3" e2e_wait_log '^SET 51 43 05'
    e2e_check "the running copy shows profile 3" e2e_wait_diag '^IndexDlg: profile 2$'
    e2e_check "the second copy is gone, the running one runs on" e2e_running
    cli --profile 7
    e2e_check "a bad number ends with 1 before anything is sent" test "$CLI_CODE" -eq 1
    e2e_check "naming the problem" grep -q 'not a profile number from 1 to 5' <<< "$CLI_ERR"
    cli --help
    e2e_check "help lists the options" test "$(grep -o -- '^--[a-z-]*' <<< "$CLI_OUT" | tr '\n' ' ')" = \
      "--profile --export-profile --import-profile --tray --start-with-windows --help "
    ;;

  cli-alone)
    e2e_config 1 0
    e2e_sim devices=cable
    cli --profile 2
    e2e_check "without a running copy it ends with 0" test "$CLI_CODE" -eq 0
    e2e_check "its line" test "$CLI_OUT" = "profile 2 written to the mouse (11 settings changed)"
    e2e_check "the mouse got the profile" e2e_wait_log '^SET 51 40'
    e2e_check "the choice is kept" test "$(current_profile)" = 1
    e2e_check "no window was shown" test -z "$(xdotool search --name "$E2E_TITLE" 2>/dev/null)"
    e2e_sim devices=none
    cli --profile 4
    e2e_check "without the mouse it ends with 2" test "$CLI_CODE" -eq 2
    e2e_check "saying so" test "$CLI_ERR" = "switched to profile 4; the mouse cannot be reached"
    e2e_check "and the switch still happened" test "$(current_profile)" = 3

    # Copies that come while a command copy runs (it waits for a link the receiver never gives):
    # a second command waits its turn, and a start from the Start menu comes up once it is done.
    e2e_sim devices=receiver linked=0
    command_copy() {  # command_copy NAME ARGS...: in the background, its exit code in NAME-code.txt
      local name=$1; shift
      (cd "$E2E_DIR" && WINEDEBUG=-all timeout 60 wine "$E2E_PROGRAM" "$@" </dev/null >/dev/null 2>&1
       echo $? > "$E2E_DIR/$name-code.txt") &
      COPY_PID=$!
      sleep 0.3  # it starts first; its wait for the link lasts longer than the next copy's start
    }
    command_copy first --profile 1
    cli --profile 3
    wait "$COPY_PID"
    e2e_check "the first command ended as it should (2: no mouse linked)" test "$(cat "$E2E_DIR/first-code.txt")" -eq 2
    e2e_check "a command given meanwhile waited its turn (2, not 1: not refused)" test "$CLI_CODE" -eq 2
    e2e_check "  and was done after it" test "$(current_profile)" = 2
    command_copy second --profile 2
    e2e_start
    e2e_check "a normal start meanwhile comes up" e2e_running
    wait "$COPY_PID"
    e2e_check "  after the command was done" test "$(cat "$E2E_DIR/second-code.txt")" -eq 2
    e2e_check "  whose profile it keeps" test "$(current_profile)" = 1
    ;;

  files)
    e2e_config 1 0
    e2e_sim devices=cable
    e2e_start
    cli --export-profile 1 exported.ini
    e2e_check "the export ends with 0" test "$CLI_CODE" -eq 0
    e2e_check "the file holds profile 1" test "$(profile_value exported.ini DPI3Value)" = 1600
    sed -i 's/^DPI3Value=.*/DPI3Value=2500\r/; s/^keyreply=.*/keyreply=11\r/' "$E2E_DIR/exported.ini"
    cli --import-profile 2 exported.ini
    e2e_check "the import ends with 0" test "$CLI_CODE" -eq 0
    e2e_check "profile 2 holds the file's values" \
      test "$(profile_value Profile_en/Profile2.ini DPI3Value) $(profile_value Profile_en/Profile2.ini keyreply)" = "2500 11"
    cli --export-profile 2 again.ini
    e2e_check "and exports the same again" cmp -s "$E2E_DIR/exported.ini" "$E2E_DIR/again.ini"

    before=$(md5sum < "$E2E_DIR/Profile_en/Profile2.ini")
    printf '[DPI]\r\nDPI1Value=800\r\nDPI2Value=26100\r\n' > "$E2E_DIR/bad.ini"
    cli --import-profile 2 bad.ini
    e2e_check "a bad file ends with 1" test "$CLI_CODE" -eq 1
    e2e_check "naming the file, the line, the key and the rule" \
      grep -q 'bad.ini, line 3, DPI2Value: a whole number from 0 to 26000' <<< "$CLI_ERR"
    e2e_check "and profile 2 is unchanged" test "$(md5sum < "$E2E_DIR/Profile_en/Profile2.ini")" = "$before"

    # A backup of what the pointer page stores: a typed 1650 (no slider step) comes back whole.
    e2e_click $E2E_NAV_POINTER
    e2e_wait_diag '^IndexDlg: page opened 1003$' >/dev/null
    type_dpi3() {  # type_dpi3 VALUE: the third level's value box, emptied and typed into
      e2e_click $LEVEL3_BOX
      xdotool key --delay 30 End BackSpace BackSpace BackSpace BackSpace BackSpace
      xdotool type --delay 60 "$1"
      for _ in $(seq 50); do [[ "$(profile_value Profile_en/Profile1.ini DPI3Value)" == "$1" ]] && break; sleep 0.1; done
    }
    type_dpi3 1650
    e2e_check "the typed 1650 is in profile 1" test "$(profile_value Profile_en/Profile1.ini DPI3Value)" = 1650
    typed=$(md5sum < "$E2E_DIR/Profile_en/Profile1.ini")
    cli --export-profile 1 backup.ini
    e2e_check "its backup ends with 0" test "$CLI_CODE" -eq 0
    type_dpi3 2000
    e2e_check "then 2000 is typed over it" test "$(profile_value Profile_en/Profile1.ini DPI3Value)" = 2000
    cli --import-profile 1 backup.ini
    e2e_check "the backup comes back with 0" test "$CLI_CODE" -eq 0
    e2e_check "and profile 1 is again the file it was" test "$(md5sum < "$E2E_DIR/Profile_en/Profile1.ini")" = "$typed"

    # An image given for a profile: refused as such, with 1, and the profile untouched.
    convert -size 8x8 xc:red "$E2E_DIR/picture.png"
    cp "$E2E_DIR/picture.png" "$E2E_DIR/picture.ini"
    cli --import-profile 1 picture.ini
    e2e_check "an image ends with 1" test "$CLI_CODE" -eq 1
    e2e_check "saying it is not a text file" grep -q 'picture.ini: not a text file' <<< "$CLI_ERR"
    e2e_check "and profile 1 is untouched" test "$(md5sum < "$E2E_DIR/Profile_en/Profile1.ini")" = "$typed"
    e2e_check "the running copy still runs" e2e_running
    ;;
esac
e2e_finish
