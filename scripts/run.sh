#!/usr/bin/env bash
# Builds the product folder (dist/) and starts Velmora_driver_sim.exe — the program on the simulated
# mouse — under Wine. Without a display it runs on a private Xvfb for a few seconds, saves a
# screenshot and stops; with a display it saves the screenshot and keeps running until you close it.
#   VELMORA_RUN_SECONDS   how long to wait before the screenshot (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${VELMORA_BUILD_ROOT:-$ROOT/build}
WAIT=${VELMORA_RUN_SECONDS:-5}

scripts/setup.sh
cmake -S "$ROOT" -B "$BUILD/win" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/toolchain-i686-mingw.cmake" -DVELMORA_DIST_DIR="$ROOT/dist" >/dev/null
cmake --build "$BUILD/win" -j 2 --target velmora_dist

had_display=${DISPLAY:-}
source scripts/lib/wine-session.sh
PROGRAM_PID=""
finish() {
  if [[ -n "$PROGRAM_PID" ]] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
  fi
  wine_session_stop
}
trap finish EXIT
wine_session_start "$BUILD"

cd "$ROOT/dist"
wine Velmora_driver_sim.exe </dev/null >/dev/null 2>&1 &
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
