#!/usr/bin/env bash
# The profile and language switches over every page, end to end, one scenario per run:
#   switches_test.sh SCENARIO DIST_DIR [BUILD_DIR]
# profile    Chinese, on the cable: Profile2 differs from Profile1 in a key, the DPI levels and the
#            lift-off and sensor switches. After the switch from Profile1 nothing was sent, and the
#            key, pointer and system pages look exactly as they do in a program started on Profile2.
# language   Chinese, on the cable: after the switch to English every page (the macro page with its
#            library among them) looks exactly as it does in a program started in English, and
#            not as it did in Chinese.
# Each page is judged by its pixels: the page area of a screenshot after the switch against the
# same page of a fresh start on the new profile or language.
source "$(dirname "$0")/lib/harness.sh"
SCENARIO=$1
e2e_begin "switches-$SCENARIO" "$2" "${3:-}"

PAGE_AREA="1091x625+108+54"    # where every page sits in the main dialog
PROFILE2_CHOICE="83 617"       # the profile picker at 27, 576; its second button at 0, 28, 112 × 26
ENGLISH_CHOICE="942 82"        # the language picker opens 2 pixels under the language button

# Pixels that differ between the page areas of two screenshots of this scenario.
page_difference() {  # page_difference SHOT-A SHOT-B
  local shot
  for shot in "$1" "$2"; do
    convert "$E2E_SHOTS/$E2E_NAME-$shot.png" -crop "$PAGE_AREA" +repage "$E2E_DIR/page-$shot.png" 2>/dev/null
  done
  compare -metric AE -fuzz 2% "$E2E_DIR/page-$1.png" "$E2E_DIR/page-$2.png" null: 2>&1 | cut -d' ' -f1
}
same_page() {  # same_page SHOT-A SHOT-B: at most a few pixels apart (a caret, an edge)
  local d; d=$(page_difference "$1" "$2")
  echo "      $1 vs $2: $d pixels differ"
  [[ "$d" =~ ^[0-9]+$ ]] && (( d <= 20 ))
}
other_page() {  # other_page SHOT-A SHOT-B: visibly different
  local d; d=$(page_difference "$1" "$2")
  echo "      $1 vs $2: $d pixels differ"
  [[ "$d" =~ ^[0-9]+$ ]] && (( d > 100 ))
}

# Opens each page in turn and takes its screenshot: PREFIX-key, PREFIX-pointer, …
shoot_pages() {  # shoot_pages PREFIX PAGE...
  local prefix=$1 page; shift
  for page in "$@"; do
    case $page in
      key) e2e_click $E2E_NAV_KEY ;;
      pointer) e2e_click $E2E_NAV_POINTER; e2e_wait_log '^GET 51 07' >/dev/null ;;
      macro) e2e_click $E2E_NAV_MACRO ;;
      system) e2e_click $E2E_NAV_SYSSET ;;
    esac
    sleep 0.5
    e2e_screenshot "$prefix-$page"
  done
}

close_program() {
  e2e_click $E2E_CLOSE
  e2e_wait_exit 5 || e2e_kill
}

case $SCENARIO in
  profile)
    # Profile2: another key 1, other DPI levels and count, the second lift-off and sensor 1 off.
    sed -e 's/^key1=.*/key1=后退/' -e 's/^key1FuncIndex=.*/key1FuncIndex=3/' \
        -e 's/^DPI1Value=.*/DPI1Value=1200/' -e 's/^DPI2Value=.*/DPI2Value=2400/' -e 's/^DPINum=.*/DPINum=3/' \
        -e 's/^liftvalue=.*/liftvalue=1/' -e 's/^sensor1=.*/sensor1=0/' \
        "$E2E_DIR/Profile_zh/Profile1.ini" > "$E2E_DIR/Profile_zh/Profile2.ini"
    e2e_sim devices=cable firmware=V1.0.0
    e2e_config 0 0
    e2e_start
    shoot_pages first key pointer system
    e2e_wait_log '^GET 51 06' >/dev/null
    sent=$(e2e_log_lines)
    e2e_click $E2E_PROFILE
    e2e_click $PROFILE2_CHOICE
    e2e_check "Profile2 is chosen" e2e_wait_diag '^IndexDlg: profile 1$'
    sleep 0.5
    e2e_check "nothing is sent to the mouse by the switch" test "$(e2e_log_lines)" -eq "$sent"
    shoot_pages switched key pointer system
    close_program

    e2e_config 0 1
    e2e_start
    shoot_pages fresh key pointer system
    for page in key pointer system; do
      e2e_check "the $page page shows Profile2 after the switch" same_page "switched-$page" "fresh-$page"
      e2e_check "and not Profile1" other_page "switched-$page" "first-$page"
    done
    ;;

  language)
    e2e_sim devices=cable firmware=V1.0.0
    e2e_config 0 0
    e2e_start
    shoot_pages chinese key pointer macro system
    e2e_click $E2E_LANGUAGE
    e2e_click $ENGLISH_CHOICE
    e2e_check "English is chosen" e2e_wait_diag '^IndexDlg: language 1$'
    shoot_pages switched key pointer macro system
    close_program

    e2e_config 1 0
    e2e_start
    shoot_pages fresh key pointer macro system
    for page in key pointer macro system; do
      e2e_check "the $page page is in English after the switch" same_page "switched-$page" "fresh-$page"
      e2e_check "and no longer in Chinese" other_page "switched-$page" "chinese-$page"
    done
    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
