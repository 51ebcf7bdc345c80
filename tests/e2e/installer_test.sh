#!/usr/bin/env bash
# The setup program end to end, in a Wine prefix of its own (made afresh each run):
#   installer_test.sh SCENARIO SETUP_EXE VERSION DIST_DIR [BUILD_DIR]
# lifecycle  installs silently; finds the files, the shortcuts, the uninstall entry and the start-up
#            task; starts the installed program and sees its window; installs again over the running
#            program with changed user files and finds them kept and the rest replaced; starts it
#            with --tray, turns "Start with Windows" off and on from the tray menu; uninstalls
#            silently and finds the program gone and the user's settings kept
# pages      the setup's pages in English and in Chinese (welcome, folder, options, finish), as
#            screenshots
source "$(dirname "$0")/lib/harness.sh"
source "$E2E_ROOT/scripts/lib/wine-session.sh"
SCENARIO=$1 SETUP=$(realpath "$2") VERSION=$3 DIST=$(realpath "$4")
BUILD=$(realpath -m "${5:-$E2E_ROOT/build}")

# A prefix of this test's own, never the one the other tests share; its own wineserver too.
export WINEPREFIX="$BUILD/wineprefix-installer"
WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null; WINEPREFIX="$WINEPREFIX" wineserver -w 2>/dev/null
rm -rf "$WINEPREFIX"
wine_session_start "$BUILD"
e2e_begin "installer-$SCENARIO" "$4" "$BUILD"
trap 'e2e_end; wine_session_stop' EXIT

APP_WIN='C:\Program Files\Velmora Driver'
APP="$WINEPREFIX/drive_c/Program Files/Velmora Driver"
MENU_LINK="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora Driver.lnk"
DESKTOP_LINK="$WINEPREFIX/drive_c/users/Public/Desktop/Velmora Driver.lnk"
TASK="$WINEPREFIX/drive_c/windows/system32/tasks/Velmora Driver"
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora Driver'

setup_silently() { wine "$SETUP" /S </dev/null >/dev/null 2>&1; }
# A value of the uninstall entry, as "TYPE VALUE".
entry() { wine reg query "$UNINSTALL_KEY" /v "$1" </dev/null 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n { $1 = ""; sub(/^ +/, ""); print }'; }
entry_is() { [[ "$(entry "$1")" == "$2" ]]; }
has_line() { grep -q -F "$2" "$1" 2>/dev/null; }
wait_gone() { for _ in $(seq 50); do [[ ! -e "$1" ]] && return 0; sleep 0.1; done; return 1; }
wait_there() { for _ in $(seq 50); do [[ -e "$1" ]] && return 0; sleep 0.1; done; return 1; }

# The installed program, with the debugger channel in E2E_DIR/diagnostics.txt.
start_installed() {  # start_installed [ARGUMENT...]
  : > "$E2E_DIR/diagnostics.txt"
  (cd "$APP" && exec env WINEDEBUG=-all,warn+seh wine "$APP_WIN\\Velmora_driver.exe" "$@" </dev/null >/dev/null \
     2>"$E2E_DIR/diagnostics.txt") &
  E2E_PID=$!
}
window_shown() { E2E_WID=$(timeout "${1:-60}" xdotool search --sync --onlyvisible --limit 1 --name "$E2E_TITLE" 2>/dev/null); [[ -n "$E2E_WID" ]]; }
no_window_for() { ! window_shown "$1"; }

case "$SCENARIO" in
  lifecycle)
    e2e_check "the setup program was built" test -s "$SETUP"
    setup_silently
    e2e_check "a silent install puts the program in Program Files" test -f "$APP/Velmora_driver.exe"
    e2e_check "with its skin, languages, settings and profiles" \
      test -f "$APP/UI1/index/backgroud.bmp" -a -f "$APP/lang/Lang_zh.ini" -a -f "$APP/config.ini" -a -f "$APP/Profile_en/Profile5.ini"
    e2e_check "but not the simulated mouse's program" test ! -e "$APP/Velmora_driver_sim.exe"
    # The product folder and the installed program carry the same skin and language files.
    program_files() { (cd "$1" && find UI1* lang -type f | sort); }
    e2e_check "the installed skin and language files are the product folder's, name for name" \
      diff <(program_files "$APP") <(program_files "$DIST")
    installed_kb=$(du -sk "$APP" | cut -f1)
    e2e_check "the installed folder takes under 45 MB ($((installed_kb / 1024)) MB)" test "$installed_kb" -lt $((45 * 1024))
    e2e_check "and its uninstaller" test -f "$APP/uninstall.exe"
    e2e_check "a Start-menu shortcut" test -f "$MENU_LINK"
    e2e_check "a desktop shortcut (on by default)" test -f "$DESKTOP_LINK"
    e2e_check "the uninstall entry names the product" entry_is DisplayName "REG_SZ Velmora Driver"
    e2e_check "with the build's version $VERSION" entry_is DisplayVersion "REG_SZ $VERSION"
    e2e_check "the publisher" entry_is Publisher "REG_SZ Velmora"
    e2e_check "the program's icon" entry_is DisplayIcon "REG_SZ $APP_WIN\\Velmora_driver.exe,0"
    e2e_check "the uninstaller" entry_is UninstallString "REG_SZ \"$APP_WIN\\uninstall.exe\""
    size=$(entry EstimatedSize | awk '{print $2}')
    e2e_check "and a size in KB (${size:-none}) close to what is on disk" \
      test $(( size )) -gt 0 -a $(( size )) -ge $(( $(du -sk "$APP" | cut -f1) * 8 / 10 ))
    e2e_check "Start with Windows (on by default) registered the task" test -f "$TASK"

    start_installed
    e2e_check "the installed program shows its window" window_shown 60
    e2e_screenshot installed-window screen

    # The user's files change while it runs; an earlier version left a skin file behind.
    printf '; mine\r\n' >> "$APP/config.ini"
    printf '; my profile\r\n' >> "$APP/Profile_en/Profile1.ini"
    echo '{"mine": 1}' > "$APP/Profile_en/macroInfo.json"
    printf '[Apps]\r\nmine=1\r\n' > "$APP/apps.ini"
    echo stale > "$APP/UI1/index/old_version.bmp"
    printf '; edited\r\n' >> "$APP/lang/Lang_en.ini"
    setup_silently
    e2e_check "installing again closes the running program first" e2e_wait_exit 20
    e2e_check "config.ini is kept" has_line "$APP/config.ini" '; mine'
    e2e_check "the profile is kept" has_line "$APP/Profile_en/Profile1.ini" '; my profile'
    e2e_check "the macro file is kept" has_line "$APP/Profile_en/macroInfo.json" '"mine"'
    e2e_check "apps.ini is kept" has_line "$APP/apps.ini" 'mine=1'
    e2e_check "the program's own files are replaced" bash -c "! grep -q -F '; edited' '$APP/lang/Lang_en.ini'"
    e2e_check "and nothing of the earlier skin stays" test ! -e "$APP/UI1/index/old_version.bmp"

    start_installed --tray
    e2e_check "with --tray the tray icon comes" e2e_wait_diag '^IndexDlg: tray icon added$' 30
    e2e_check "and no window" no_window_for 3
    e2e_tray_menu $E2E_TRAY_START_WITH_WINDOWS tray-menu
    e2e_check "the tray menu showed Start with Windows checked" e2e_wait_diag '^IndexDlg: tray start with Windows checked$'
    e2e_check "turning it off removes the task" wait_gone "$TASK"
    e2e_check "the mark follows" e2e_wait_diag '^IndexDlg: tray start with Windows unchecked$'
    e2e_tray_menu $E2E_TRAY_START_WITH_WINDOWS
    e2e_check "turning it on registers the task again" wait_there "$TASK"
    e2e_check "and the mark follows" e2e_wait_diag_more '^IndexDlg: tray start with Windows checked$' 1
    # Wine keeps what it understands of the definition: its description and settings, but no
    # trigger, principal or command.
    e2e_check "the stored task is the program's definition (no time limit, batteries allowed)" \
      bash -c "grep -q 'Starts Velmora Driver in the notification area' '$TASK' && grep -q '<ExecutionTimeLimit>PT0S<' '$TASK' && grep -q '<StopIfGoingOnBatteries>false<' '$TASK'"
    e2e_tray_click 1 2
    e2e_check "a double click on the tray icon shows the window" window_shown 10
    e2e_screenshot tray-window screen

    # NSIS runs its uninstaller from a copy in TEMP and returns at once, unless told its folder with
    # "_?=" (last and unquoted): then it runs in place and cannot delete itself. Only a command line
    # written by hand keeps "_?=" unquoted; a batch file waits for the program it starts.
    printf '@"%s\\uninstall.exe" /S _?=%s\r\n' "$APP_WIN" "$APP_WIN" > "$WINEPREFIX/drive_c/uninstall-velmora.bat"
    wine cmd /c 'C:\uninstall-velmora.bat' </dev/null >/dev/null 2>&1
    e2e_check "the silent uninstall closes the program" e2e_wait_exit 20
    e2e_check "and has removed the program when it returns" test ! -e "$APP/Velmora_driver.exe"
    e2e_check "its skin and languages" test ! -e "$APP/UI1" -a ! -e "$APP/lang"
    left=$(cd "$APP" && ls | grep -v -x -e config.ini -e apps.ini -e Profile_en -e Profile_zh | tr '\n' ' ')
    e2e_check "nothing else but the uninstaller that ran in place (${left:-nothing})" test "$left" = "uninstall.exe "
    e2e_check "the shortcuts" test ! -e "$MENU_LINK" -a ! -e "$DESKTOP_LINK"
    e2e_check "the uninstall entry" test -z "$(entry DisplayName)"
    e2e_check "and the start-up task" test ! -e "$TASK"
    e2e_check "the user's settings stay (kept when silent)" \
      bash -c "grep -q -F '; mine' '$APP/config.ini' && grep -q -F '; my profile' '$APP/Profile_en/Profile1.ini' && test -f '$APP/apps.ini' -a -f '$APP/Profile_en/macroInfo.json'"
    ;;

  pages)
    # The setup speaks the system's language, which Wine takes from the locale. Debian ships no
    # Chinese locale: it is compiled once into the build folder.
    LOCALES="$BUILD/locales"
    if [[ ! -d "$LOCALES/zh_CN.UTF-8" ]]; then
      mkdir -p "$LOCALES"; localedef -i zh_CN -f UTF-8 "$LOCALES/zh_CN.UTF-8" 2>/dev/null
    fi
    for language in en_US zh_CN; do
      (exec env LOCPATH="$LOCALES" LANG=$language.UTF-8 LC_ALL=$language.UTF-8 wine "$SETUP" </dev/null >/dev/null 2>&1) &
      E2E_PID=$!
      E2E_WID=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Velmora Driver ' 2>/dev/null)
      e2e_check "$language: the setup's window appears" test -n "$E2E_WID"
      title=$(xdotool getwindowname "$E2E_WID" 2>/dev/null)
      case $language in
        en_US) e2e_check "in English ($title)" test "$title" = 'Velmora Driver Setup' ;;
        zh_CN) e2e_check "in Chinese ($title)" test "$title" = 'Velmora Driver 安装' ;;
      esac
      sleep 1
      for page in welcome folder options; do
        e2e_screenshot "$language-$page"
        xdotool mousemove --window "$E2E_WID" 250 5 click 1 sleep 0.3 key Return
        sleep 1.5
      done
      # Return on the options page installed; the last page follows the last step.
      for _ in $(seq 150); do [[ -n "$(entry EstimatedSize)" ]] && break; sleep 0.2; done
      sleep 1.5
      e2e_screenshot "$language-finish"
      e2e_kill
      for _ in $(seq 50); do [[ -z "$(xdotool search --name '^Velmora Driver ' 2>/dev/null)" ]] && break; sleep 0.2; done
      wine reg delete "$UNINSTALL_KEY" /v EstimatedSize /f </dev/null >/dev/null 2>&1
    done
    ;;

  *) echo "unknown scenario $SCENARIO"; exit 2 ;;
esac
e2e_finish
