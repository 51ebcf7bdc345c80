#!/usr/bin/env bash
# Runs the language-switch soak from a private copy of the product folder, in the caller's Wine
# session (scripts/test.sh, scripts/prove-language-switches.sh).
#   language_switch_soak.sh PROOF_EXE DIST_DIR SWITCHES
set -uo pipefail
exe=$1 dist=$2 switches=$3
dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-language-soak.XXXXXX")
trap 'rm -rf "$dir"' EXIT
cp -r "$dist/." "$dir/"
cp "$exe" "$dir/"
# wine keeps its output pipe open through the wineserver: write to a file, then show it.
(cd "$dir" && WINEDEBUG=-all wine "./$(basename "$exe")" "$switches" >"$dir/out.txt" 2>&1 </dev/null)
code=$?
cat "$dir/out.txt"
exit $code
