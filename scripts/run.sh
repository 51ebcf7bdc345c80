#!/usr/bin/env bash
# Builds the product folder (dist/) and starts Velmora_driver_sim.exe — the program on the simulated
# mouse — under Wine. Without a display it runs on a private Xvfb for a few seconds, saves a
# screenshot and stops; with a display it saves the screenshot and keeps running until you close it.
#   scripts/run.sh --real   starts Velmora_driver.exe instead, through Wine's HID stack, on the
#                           emulated mouse (build/win/emulated_mouse): the device program plugs in
#                           what dist/sim-mouse.ini asks for and answers with the simulated mouse
#   VELMORA_RUN_SECONDS   how long to wait before the screenshot (default 5)
set -euo pipefail
PROGRAM=Velmora_driver_sim.exe
REAL=""
if [[ "${1:-}" == --real ]]; then PROGRAM=Velmora_driver.exe; REAL=1; fi
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
WAIT=${VELMORA_RUN_SECONDS:-5}

scripts/setup.sh
cmake -S "$ROOT" -B "$BUILD/win" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" -DVELMORA_DIST_DIR="$ROOT/dist" >/dev/null
cmake --build "$BUILD/win" -j 2 --target velmora_dist ${REAL:+emulated_mouse}

had_display=${DISPLAY:-}
source scripts/lib/wine-session.sh
PROGRAM_PID=""
DEVICE_PID=""
EMULATED="$BUILD/win/emulated_mouse"
finish() {
  local pid
  for pid in "$PROGRAM_PID" "$DEVICE_PID"; do
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  # The emulated mouse's root devices leave the prefix with it.
  if [[ -n "$DEVICE_PID" ]]; then
    (cd "$ROOT/dist" && wine "$EMULATED/emulated_mouse.exe" --unplug </dev/null >/dev/null 2>&1 || true)
    rm -f "$ROOT/dist/emulated-mouse-state.txt"
  fi
  wine_session_stop
}
trap finish EXIT
wine_session_start "$BUILD"

cd "$ROOT/dist"
if [[ -n "$REAL" ]]; then
  # The steering files live in the product folder, as for the sim program.
  rm -f emulated-mouse-state.txt
  wine "$EMULATED/emulated_mouse.exe" </dev/null >/dev/null 2>&1 &
  DEVICE_PID=$!
  for _ in $(seq 300); do [[ -s emulated-mouse-state.txt ]] && break; sleep 0.1; done
  echo "run: the emulated mouse plugged in: $(cat emulated-mouse-state.txt 2>/dev/null || echo nothing)"
fi
wine "$PROGRAM" </dev/null >/dev/null 2>&1 &
PROGRAM_PID=$!
if ! timeout 60 xdotool search --sync --onlyvisible --limit 1 --name '^Velmora_driver$' >/dev/null; then
  echo "run: the main window did not appear" >&2
  exit 1
fi
sleep "$WAIT"

mkdir -p "$BUILD/screenshots"
shot="$BUILD/screenshots/run-$(date +%Y%m%d-%H%M%S).png"
import -window root "png:$shot"  # the screen's own pixels (xwd -root loses windows lying inside others)
echo "screenshot: $shot"

if [[ -n "$had_display" ]]; then
  echo "run: the program is running; close it to end this script"
  wait "$PROGRAM_PID" || true
  PROGRAM_PID=""
fi
