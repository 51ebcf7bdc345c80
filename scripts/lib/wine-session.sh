# Sourced by the scripts that run Windows programs: a display (Xvfb when there is none), a 32-bit
# Wine prefix of the project's own with the CJK font mapping, and one persistent wineserver.
# Call wine_session_start; wine_session_stop runs from the caller's EXIT trap.
#   VELMORA_SCALE=150       the display's scale in percent (its LogPixels; default 100). Wine reads
#                           it when a process starts, so a scale other than 100 has a prefix of its
#                           own (wineprefix-150), never the one a running session shares.
#   VELMORA_SCREEN=2560x1600  the size of the Xvfb screen (default 1280x1024); a 200% main window
#                           is 2400 x 1456.

WINE_SESSION_XVFB_PID=""

wine_session_start() {
  local root="$1"            # the build folder that holds the prefix
  local scale=${VELMORA_SCALE:-100}
  local prefix="$root/wineprefix"
  [[ "$scale" != 100 ]] && prefix="$root/wineprefix-$scale"
  export WINEPREFIX="${WINEPREFIX:-$prefix}"
  export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8

  if [[ -z "${DISPLAY:-}" ]]; then
    # -displayfd lets Xvfb pick a free display, so parallel runs do not collide.
    local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${VELMORA_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    WINE_SESSION_XVFB_PID=$!
    local num; read -r num <"$fifo"; rm -f "$fifo"
    export DISPLAY=":$num"
    until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done
  fi

  if [[ ! -f "$WINEPREFIX/.velmora-ready" ]]; then
    rm -rf "$WINEPREFIX"; mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i </dev/null >/dev/null 2>&1
    wineserver -w
    local face
    for face in '微软雅黑' 'Microsoft YaHei' 'Tahoma' 'MS Shell Dlg' 'MS Shell Dlg 2'; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /t REG_SZ /d 'WenQuanYi Micro Hei' /f </dev/null >/dev/null 2>&1
    done
    wineserver -w
    touch "$WINEPREFIX/.velmora-ready"
  fi
  # On our own Xvfb there is no window manager. Wine, left to expect one, waits about 2 s for it
  # at each hide of a managed window (a pop-up picked from, a dialog ended). A display of the
  # user's keeps its window manager.
  local managed=Y
  [[ -n "$WINE_SESSION_XVFB_PID" ]] && managed=N
  if [[ "$(cat "$WINEPREFIX/.velmora-managed" 2>/dev/null)" != "$managed" ]]; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$managed" /f </dev/null >/dev/null 2>&1
    wineserver -w
    echo "$managed" > "$WINEPREFIX/.velmora-managed"
  fi
  # The display's scale: Wine tells every process the LogPixels it finds at its start (with no
  # DpiScalingVer value, which must stay unset, every process is per-monitor aware).
  local dpi=$(( 96 * scale / 100 ))
  if [[ "$(cat "$WINEPREFIX/.velmora-logpixels" 2>/dev/null || echo 96)" != "$dpi" ]]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
    wineserver -w
    echo "$dpi" > "$WINEPREFIX/.velmora-logpixels"
  fi
  wineserver -w
  wineserver -p
  # Wine's background services must not inherit a test runner's output pipe.
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

wine_session_stop() {
  if [[ -n "${WINEPREFIX:-}" ]]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  if [[ -n "$WINE_SESSION_XVFB_PID" ]]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    WINE_SESSION_XVFB_PID=""
  fi
}
