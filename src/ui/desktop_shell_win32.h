#pragma once
// The desktop's own shell, asked to open something for the user: its shell window's dispatch
// object (found through the shell windows list) leads to the desktop folder view, whose
// Application object opens a file or address in the shell's own process, with the user's normal
// rights rather than this elevated program's.
#include <string>

#include "ui/user_rights_open.h"

// Opens `address` in the desktop shell's process. NotThere when no desktop shell can be reached
// (no shell windows list, no desktop window, or one that offers no view); Refused when it was
// reached but would not take the request. Call on a thread that may enter a single-threaded COM
// apartment (the UI thread).
user_rights_open::DesktopShellAnswer OpenThroughDesktopShell(const std::wstring& address);
