#!/usr/bin/env bash
# The maker's web link in the title strip: the program asks the desktop's shell to open it (so the
# browser runs with the user's rights, not the elevated program's) and says on the debugger
# channel which way it went; only without a desktop shell does it open the link itself.
#   web_link_test.sh DIST_DIR [BUILD_DIR]
source "$(dirname "$0")/lib/harness.sh"
e2e_begin web-link "$1" "${2:-}"
e2e_config 1 0
e2e_start
e2e_click 600 49  # the link, 563..637 × 43..55
e2e_check "the link is opened, and the line says which way" \
  e2e_wait_diag '^IndexDlg: (web link opened by the desktop shell|no desktop shell to ask: web link opened by this program)' 10
echo "      $(e2e_last 'web link')"
if pgrep -x explorer.exe >/dev/null; then
  # Wine's desktop (explorer.exe) offers the shell windows list: the desktop shell takes it.
  e2e_check "with a desktop shell running, it is the desktop shell that opens it" \
    e2e_wait_diag '^IndexDlg: web link opened by the desktop shell' 1
fi
e2e_finish
