# The end-to-end harness, sourced by each scenario script:
#   source "$(dirname "$0")/lib/harness.sh"; e2e_begin NAME DIST_DIR [BUILD_DIR]
# It uses the caller's Wine session when there is one (ctest under scripts/test.sh), otherwise
# starts its own; runs the sim program from a private copy of the product folder; drives it with
# xdotool at positions relative to the main dialog's top-left corner; and judges by the report log
# (sim-reports.log), the program's diagnostic lines (stderr, "IndexDlg: …"), the files and the
# process list. It ends only the processes it started and keeps a screenshot of each scenario step.
#
# With VELMORA_E2E_EMULATED_MOUSE set to the emulated mouse's folder (build/win/emulated_mouse) the
# same scenarios run the real program, Velmora_driver.exe, through Wine's HID stack: the device
# program (emulated_mouse.exe) answers for the HID driver with the same simulated mouse, steered by
# the same files, and writes the same log; a change of `devices` plugs and unplugs its root devices.
#
# With VELMORA_SCALE set to a display scale in percent (125, 150, 200) the scenario runs on a
# display of that scale, in a Wine session of its own (a screen large enough for the window): every
# position a scenario gives stays in client pixels at 100%, and the harness's one scaling step
# (e2e_px) turns it into the pixels of that scale for each click, drag and pixel check.
set -uo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
E2E_EMULATED=${VELMORA_E2E_EMULATED_MOUSE:-}
E2E_PROGRAM=Velmora_driver_sim.exe
[[ -n "$E2E_EMULATED" ]] && E2E_PROGRAM=Velmora_driver.exe
E2E_DEVICE_PID=""
E2E_SCALE=${VELMORA_SCALE:-100}
E2E_SKIN=UI1
[[ "$E2E_SCALE" != 100 ]] && E2E_SKIN=UI1_$E2E_SCALE
E2E_TITLE='^Velmora_driver$'
E2E_PID=""
E2E_WID=""
E2E_FAILURES=0

e2e_begin() {  # e2e_begin NAME DIST_DIR [BUILD_DIR]
  E2E_NAME=$1
  [[ -n "$E2E_EMULATED" ]] && E2E_NAME="real-$1"
  [[ "$E2E_SCALE" != 100 ]] && E2E_NAME="$E2E_NAME-$E2E_SCALE"
  local dist; dist=$(cd "$2" && pwd)
  local build; build=$(realpath -m "${3:-$E2E_ROOT/build}")
  E2E_SHOTS="$build/e2e-screenshots"
  mkdir -p "$E2E_SHOTS"
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e-$E2E_NAME.XXXXXX")
  cp -r "$dist/." "$E2E_DIR/"
  rm -f "$E2E_DIR"/sim-*.ini "$E2E_DIR"/sim-*.txt "$E2E_DIR"/sim-*.log
  [[ -n "$E2E_EMULATED" ]] && cp "$E2E_EMULATED"/emulated_mouse.exe "$E2E_EMULATED"/velmora_emulated_hid.* "$E2E_DIR/"
  trap e2e_end EXIT
  if [[ "$E2E_SCALE" != 100 ]]; then
    # Wine reads the scale when a process starts: never in a session another scale shares.
    unset WINEPREFIX DISPLAY
    export VELMORA_SCREEN=${VELMORA_SCREEN:-$(( $(e2e_px 1200) + 120 > 1280 ? $(e2e_px 1200) + 120 : 1280 ))x$((
      $(e2e_px 728) + 120 > 1024 ? $(e2e_px 728) + 120 : 1024 ))}
  fi
  if [[ -z "${WINEPREFIX:-}" || -z "${DISPLAY:-}" ]]; then
    source "$E2E_ROOT/scripts/lib/wine-session.sh"
    E2E_OWN_SESSION=1
    wine_session_start "$build"
  fi
}

e2e_end() {
  e2e_kill
  e2e_unplug_emulated
  [[ -n "${E2E_OWN_SESSION:-}" ]] && wine_session_stop
  [[ -n "${E2E_DIR:-}" && -d "$E2E_DIR" ]] && rm -rf "$E2E_DIR"
}

e2e_check() {  # e2e_check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok    $what"; else echo "FAIL  $what"; E2E_FAILURES=$((E2E_FAILURES + 1)); fi
}

e2e_finish() {
  if (( E2E_FAILURES == 0 )); then echo "$E2E_NAME: all checks passed"; exit 0; fi
  echo "$E2E_NAME: $E2E_FAILURES check(s) failed"
  echo "--- diagnostics"; e2e_diagnostics | tail -30
  echo "--- report log"; tail -20 "$E2E_DIR/sim-reports.log" 2>/dev/null
  [[ -n "$E2E_EMULATED" ]] && { echo "--- emulated mouse"; tail -20 "$E2E_DIR/emulated-mouse.txt" 2>/dev/null; }
  exit 1
}

# sim-mouse.ini with the given key=value lines, e.g. e2e_sim devices=receiver linked=0
e2e_sim() {
  { echo "[Sim]"; printf '%s\n' "$@"; } > "$E2E_DIR/sim-mouse.ini.new"
  mv "$E2E_DIR/sim-mouse.ini.new" "$E2E_DIR/sim-mouse.ini"
}

# config.ini of the copied product folder: language and profile.
e2e_config() {  # e2e_config LANGUAGE PROFILE
  printf '[Setting]\r\nlanguage=%s\r\nui=0\r\nclose=0\r\nautorun=0\r\ncurrprofile=%s\r\n' "$1" "$2" > "$E2E_DIR/config.ini"
}

# With the emulated mouse: the program opened the configuration collection of the unit with the
# given product id (ff10, ff11) through the HID stack, by the path Windows gives it.
e2e_opened_through_hid() {  # e2e_opened_through_hid PRODUCT
  [[ -n "$E2E_EMULATED" ]] || return 0
  e2e_check "the channel is hid#vid_248a&pid_$1&mi_00&col03, opened through the HID stack" \
    e2e_wait_diag "^Win32HidTransport: opened .*hid#vid_248a&pid_$1&mi_00&col03#"
}

# Appends one input report to the inbox.
e2e_inbox() { echo "$*" >> "$E2E_DIR/sim-inbox.txt"; }

e2e_start() {  # e2e_start [WORKING_FOLDER]: the program's copy, started in its own folder or another
  [[ -n "$E2E_EMULATED" ]] && e2e_start_emulated
  : > "$E2E_DIR/diagnostics.txt"
  (cd "${1:-$E2E_DIR}" &&
    exec env WINEDEBUG=-all,warn+seh wine "$E2E_DIR/$E2E_PROGRAM" </dev/null >/dev/null 2>"$E2E_DIR/diagnostics.txt") &
  E2E_PID=$!
  E2E_WID=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --name "$E2E_TITLE")
  [[ -n "$E2E_WID" ]] || { echo "FAIL  the main dialog did not appear"; exit 1; }
  e2e_wait_diag 'IndexDlg: tray icon' 30 >/dev/null
  sleep 0.5
}

e2e_kill() {
  if [[ -n "$E2E_PID" ]] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill "$E2E_PID" 2>/dev/null; wait "$E2E_PID" 2>/dev/null
  fi
  E2E_PID=""
}

# The emulated mouse: its device program runs from the test folder (where the steering files are)
# until the scenario ends, across restarts of the program; it has plugged in what sim-mouse.ini
# asks for before the program starts.
e2e_start_emulated() {
  [[ -n "$E2E_DEVICE_PID" ]] && return 0
  local want; want=$(sed -n 's/^devices=//p' "$E2E_DIR/sim-mouse.ini" 2>/dev/null | tail -1)
  rm -f "$E2E_DIR/emulated-mouse-state.txt"
  (cd "$E2E_DIR" && exec env WINEDEBUG=-all wine emulated_mouse.exe </dev/null >/dev/null 2>"$E2E_DIR/emulated-mouse.txt") &
  E2E_DEVICE_PID=$!
  for _ in $(seq 300); do
    [[ "$(cat "$E2E_DIR/emulated-mouse-state.txt" 2>/dev/null)" == "${want:-cable}" ]] && return 0
    sleep 0.1
  done
  echo "FAIL  the emulated mouse did not plug in ${want:-cable}"; cat "$E2E_DIR/emulated-mouse.txt"; exit 1
}

# Ends the device program and takes its root devices out of the prefix, so that no later test
# finds a mouse nobody answers for.
e2e_unplug_emulated() {
  [[ -n "$E2E_DEVICE_PID" ]] || return 0
  kill "$E2E_DEVICE_PID" 2>/dev/null; wait "$E2E_DEVICE_PID" 2>/dev/null
  E2E_DEVICE_PID=""
  (cd "$E2E_DIR" && wine emulated_mouse.exe --unplug </dev/null >/dev/null 2>>"$E2E_DIR/emulated-mouse.txt")
}

e2e_running() { [[ -n "$E2E_PID" ]] && kill -0 "$E2E_PID" 2>/dev/null; }

# Waits up to SECONDS for the program to end; true when it did.
e2e_wait_exit() {
  local limit=$(( ${1:-15} * 10 ))
  for _ in $(seq "$limit"); do e2e_running || { wait "$E2E_PID" 2>/dev/null; E2E_EXIT=$?; E2E_PID=""; return 0; }; sleep 0.1; done
  return 1
}

# Waits up to MILLISECONDS for the screen to show nothing (black, the bare root window) at X, Y
# (screen pixels, inside where the main dialog was); true when it did.
e2e_wait_off_screen() {  # e2e_wait_off_screen MILLISECONDS X Y
  local until=$(( $(date +%s%N) + $1 * 1000000 ))
  while (( $(date +%s%N) < until )); do
    [[ $(import -window root -crop "1x1+$2+$3" txt:- 2>/dev/null | tail -1 | awk '{print $3}') == "#000000000000" ]] && return 0
  done
  return 1
}

# A client position or length at 100% in the pixels of the display's scale (as the program scales
# its layout: rounded half away from zero).
e2e_px() {  # e2e_px PIXELS
  local v=$1
  if (( v < 0 )); then echo $(( -((-v * E2E_SCALE + 50) / 100) )); else echo $(( (v * E2E_SCALE + 50) / 100 )); fi
}

# Clicks at client coordinates of the main dialog.
e2e_click() {  # e2e_click X Y
  xdotool mousemove --window "$E2E_WID" "$(e2e_px "$1")" "$(e2e_px "$2")" click 1
  sleep 0.4
}

# Drags with the left button held, in client coordinates of the main dialog.
e2e_drag() {  # e2e_drag X1 Y1 X2 Y2 [STEPS]
  local steps=${5:-8} i
  xdotool mousemove --window "$E2E_WID" "$(e2e_px "$1")" "$(e2e_px "$2")" mousedown 1
  for i in $(seq 1 "$steps"); do
    xdotool mousemove --window "$E2E_WID" "$(e2e_px $(( $1 + ($3 - $1) * i / steps )))" \
      "$(e2e_px $(( $2 + ($4 - $2) * i / steps )))"
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.4
}

# The program's diagnostic lines (what it wrote to the debugger channel), oldest first.
e2e_diagnostics() {
  grep -a 'OutputDebugStringA "' "$E2E_DIR/diagnostics.txt" |
    sed 's/^.*OutputDebugStringA "//; s/\\n"$//; s/\\"/"/g'
}

e2e_log() { cat "$E2E_DIR/sim-reports.log" 2>/dev/null; }
e2e_log_lines() { e2e_log | grep -c . ; }

# Waits until the report log holds a line matching the extended regex; true when it does.
e2e_wait_log() {  # e2e_wait_log REGEX [SECONDS]
  local limit=$(( ${2:-10} * 10 ))
  for _ in $(seq "$limit"); do e2e_log | grep -q -E "$1" && return 0; sleep 0.1; done
  return 1
}

# Waits until a diagnostic line matches the regex (fixed strings are fine too).
e2e_wait_diag() {  # e2e_wait_diag REGEX [SECONDS]
  local limit=$(( ${2:-10} * 10 ))
  for _ in $(seq "$limit"); do e2e_diagnostics | grep -q -E "$1" && return 0; sleep 0.1; done
  return 1
}

e2e_diag_count() { e2e_diagnostics | grep -c -E "$1"; }

# The checks of an event look only at what came after it: take a mark before the event, then wait
# for (or read) the diagnostic lines after the mark.
e2e_diag_mark() { e2e_diagnostics | grep -c '' ; }
e2e_diag_after() { e2e_diagnostics | tail -n +$(( $1 + 1 )); }  # e2e_diag_after MARK
e2e_wait_diag_after() {  # e2e_wait_diag_after MARK REGEX [SECONDS]
  local limit=$(( ${3:-10} * 10 ))
  for _ in $(seq "$limit"); do e2e_diag_after "$1" | grep -q -E "$2" && return 0; sleep 0.1; done
  return 1
}
# The last line with the given prefix after the mark (empty when none came).
e2e_last_after() { e2e_diag_after "$1" | grep -F "$2" | tail -1; }  # e2e_last_after MARK PREFIX
# Report-log lines after the first N: what an event sent.
e2e_log_after() { e2e_log | tail -n +$(( $1 + 1 )); }  # e2e_log_after LINES
e2e_wait_log_after() {  # e2e_wait_log_after LINES REGEX [SECONDS]
  local limit=$(( ${3:-10} * 10 ))
  for _ in $(seq "$limit"); do e2e_log_after "$1" | grep -q -E "$2" && return 0; sleep 0.1; done
  return 1
}
# Waits until more diagnostic lines than COUNT match the regex (a window opened once more).
e2e_wait_diag_more() {  # e2e_wait_diag_more REGEX COUNT [SECONDS]
  local limit=$(( ${3:-10} * 10 ))
  for _ in $(seq "$limit"); do (( $(e2e_diag_count "$1") > $2 )) && return 0; sleep 0.1; done
  return 1
}

# The last diagnostic line with the given prefix, e.g. e2e_last 'IndexDlg: status'.
e2e_last() { e2e_diagnostics | grep -F "$1" | tail -1; }

# What the screen shows, as a PNG in the screenshot folder: the main dialog's rectangle (with every
# window over it, as the user sees it), or with "screen" the whole screen. It is read from the root
# window with import, which gets the screen's own pixels. Not with `xwd -root`: Wine gives its
# windows a colormap other than the screen's, xwd then reads the screen window by window, and for a
# top-level window lying inside another (a picker, a modal dialog) it takes the lower window's own
# pixels, black where the popup covers it, although the screen (Xvfb's frame buffer) shows it.
e2e_screenshot() {  # e2e_screenshot NAME [screen]
  local shot="$E2E_SHOTS/$E2E_NAME-$1.png" crop=() X Y WIDTH HEIGHT SCREEN WINDOW
  sleep 0.3
  if [[ "${2:-}" != screen ]]; then
    eval "$(xdotool getwindowgeometry --shell "$E2E_WID")"
    crop=(-crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage)
  fi
  import -window root "${crop[@]}" "png:$shot" 2>/dev/null || return 1
  echo "      screenshot $shot"
}

# How many pixels of a screenshot's rectangle are light (text drawn light on a dark skin):
# e2e_light_pixels NAME X Y WIDTH HEIGHT.
e2e_light_pixels() {
  convert "$E2E_SHOTS/$E2E_NAME-$1.png" -crop "$(e2e_px "$4")x$(e2e_px "$5")+$(e2e_px "$2")+$(e2e_px "$3")" +repage \
    -colorspace Gray -threshold 60% \
    -format "%[fx:round(mean*w*h)]" info: 2>/dev/null
}

# The colour of one pixel: of a screenshot (client pixels of the main dialog), or of a skin file of
# the product folder (as drawn at the display's scale).
e2e_shot_pixel() {
  convert "$E2E_SHOTS/$E2E_NAME-$1.png" -format "%[pixel:p{$(e2e_px "$2"),$(e2e_px "$3")}]" info: 2>/dev/null
}
# A skin image named as the program names it ("key/keybt0.bmp") is the file the program reads: the
# BMP when there is one, else the PNG of the same name (the larger scales ship PNG).
e2e_skin_file() {
  local file="$E2E_DIR/$E2E_SKIN/$1"
  [[ -f "$file" ]] || file="${file%.bmp}.png"
  echo "$file"
}
e2e_skin_pixel() {
  convert "$(e2e_skin_file "$1")" -format "%[pixel:p{$(e2e_px "$2"),$(e2e_px "$3")}]" info: 2>/dev/null
}
# Where client pixel X of the main dialog falls in an image drawn there from its pixel SX (the
# image's control starts at X - SX): at another scale the control's scaled corner, not SX scaled.
e2e_in_image() {  # e2e_in_image X SX
  echo $(( $(e2e_px "$1") - $(e2e_px $(( $1 - $2 ))) ))
}
e2e_same_pixel() {  # e2e_same_pixel SHOT X Y SKIN-FILE SX SY
  local a b
  a=$(e2e_shot_pixel "$1" "$2" "$3")
  b=$(convert "$(e2e_skin_file "$4")" -format "%[pixel:p{$(e2e_in_image "$2" "$5"),$(e2e_in_image "$3" "$6")}]" info: 2>/dev/null)
  [[ -n "$a" && "$a" == "$b" ]]
}

# Whether a screenshot shows a skin image (or the part of it at SX, SY, W x H) at client pixels
# X, Y of the main dialog: every pixel as the image has it, give or take rounding.
e2e_shot_shows() {  # e2e_shot_shows SHOT X Y SKIN_FILE [SX SY W H]
  local shot="$E2E_SHOTS/$E2E_NAME-$1.png" skin; skin=$(e2e_skin_file "$4")
  local sx; sx=$(e2e_in_image "$2" "${5:-0}"); local sy; sy=$(e2e_in_image "$3" "${6:-0}")
  local w=${7:-} h=${8:-}
  [[ -f "$shot" && -f "$skin" ]] || return 1
  if [[ -n "$w" ]]; then w=$(e2e_px "$w"); h=$(e2e_px "$h"); else read -r w h < <(identify -format '%w %h' "$skin"); fi
  convert "$shot" -crop "${w}x${h}+$(e2e_px "$2")+$(e2e_px "$3")" +repage "$E2E_DIR/shot-part.png" &&
    convert "$skin" -crop "${w}x${h}+$sx+$sy" +repage "$E2E_DIR/skin-part.png" || return 1
  local differing
  differing=$(compare -metric AE -fuzz 2% "$E2E_DIR/shot-part.png" "$E2E_DIR/skin-part.png" null: 2>&1)
  [[ "$differing" == 0 ]]
}

# A word of the copied language file: e2e_word en IDS_Index_word3 (quotes around the value removed).
e2e_word() {
  local file="$E2E_DIR/lang/Lang_$1.ini"
  sed -n "s/^$2=//p" "$file" | tr -d '\r' | sed 's/^"\(.*\)"$/\1/' | head -1
}

# Pixel positions of the main dialog's controls (centres, client coordinates).
E2E_NAV_KEY="57 110"; E2E_NAV_POINTER="57 170"; E2E_NAV_MACRO="57 230"; E2E_NAV_SYSSET="57 290"
E2E_PROFILE="84 702"; E2E_LANGUAGE="942 28"; E2E_RESTORE="1142 701"
E2E_MINIMIZE="1134 24"; E2E_CLOSE="1164 26"

# The program's icon in Wine's own notification area (a small window when there is no desktop tray).
e2e_tray_window() { xdotool search --name '^Wine System Tray$' 2>/dev/null | head -1; }
e2e_tray_click() {  # e2e_tray_click BUTTON [REPEAT]
  local tray; tray=$(e2e_tray_window)
  [[ -n "$tray" ]] || return 1
  # Without a window manager Wine draws the tray window's own caption above the icons: the
  # first icon is near the bottom-left corner.
  local HEIGHT; eval "$(xdotool getwindowgeometry --shell "$tray" | grep HEIGHT)"
  xdotool mousemove --window "$tray" 10 $(( HEIGHT - 10 )); sleep 0.3
  xdotool click --repeat "${2:-1}" --delay 80 "$1"
  sleep 0.6
}

# The tray menu opens below and right of the pointer: "Profile1" to "Profile4", a separator,
# "Export profile…", "Import profile…", "Application profiles…", a separator, "Show DPI changes",
# "Start with Windows", a separator, "Exit" (rows 17 pixels high, separators 9). Offsets of each
# item from the pointer.
E2E_TRAY_PROFILE2="20 27"; E2E_TRAY_APP_RULES="20 121"; E2E_TRAY_DPI_INDICATOR="20 147"
E2E_TRAY_START_WITH_WINDOWS="20 164"; E2E_TRAY_EXIT="20 190"
# The menu opens once the program has asked the Task Scheduler whether its task is there (under
# Wine the first question starts the scheduler's service, which takes seconds). Without a window
# manager, Wine sometimes hands the X focus back to its tray window just after the menu opened,
# and the menu closes at once: the menu is opened again until it stays on the screen.
e2e_tray_menu() {  # e2e_tray_menu DX DY [SCREENSHOT]: opens the tray menu and clicks the item there
  local attempt opened
  for attempt in 1 2 3 4; do
    opened=$(e2e_diag_count '^IndexDlg: tray start with Windows')
    e2e_tray_click 3 || return 1
    e2e_wait_diag_more '^IndexDlg: tray start with Windows' "$opened" 20 || return 1
    e2e_menu_stays_at "$1" "$2" && break
    (( attempt == 4 )) && { echo "      the tray menu did not stay open"; return 1; }
  done
  [[ -n "${3:-}" ]] && e2e_screenshot "$3" screen
  xdotool mousemove_relative "$1" "$2" click 1
  sleep 0.5
}

# Whether, within 2 s, a pop-up menu reaches from the pointer's row down to the point DX, DY from
# the pointer, and is still there 0.3 s later.
e2e_menu_stays_at() {  # e2e_menu_stays_at DX DY
  local X Y at_x top bottom _
  eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
  at_x=$(( X + $1 )); top=$(( Y + 1 )); bottom=$(( Y + $2 ))
  for _ in $(seq 20); do
    e2e_nameless_window_over "$at_x" "$top" "$bottom" &&
      { sleep 0.3; e2e_nameless_window_over "$at_x" "$top" "$bottom"; return; }
    sleep 0.1
  done
  return 1
}

# Whether a visible window without a title (a menu; not the screen's root, not the tray icon's
# tip, which opens below the pointer) covers the column X from row TOP to row BOTTOM.
e2e_nameless_window_over() {  # e2e_nameless_window_over X TOP BOTTOM
  local w X Y WIDTH HEIGHT SCREEN WINDOW screen_width
  screen_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
  for w in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
    (( WIDTH < screen_width && $1 >= X && $1 < X + WIDTH && $2 >= Y && $3 < Y + HEIGHT )) && return 0
  done
  return 1
}
